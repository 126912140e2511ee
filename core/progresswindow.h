#pragma once

#include "core/progress.h"
#include "core/progresswindowbar.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <limits>

class QLabel;

namespace core {

// The one progress window of the run: caption, title line and bar. It never
// blocks its opener and handles no input. While it exists it is the data
// code's currentprogress().
//
// A repaint changes what the window shows; drawing it on screen is kept to
// what a display can show, at most once a frame. A repaint within a frame of
// the last drawing is drawn by the first repaint after that frame, or when
// the program next handles events, whichever comes first: a busy caller
// never waits on the window system for every repaint.
class ProgressWindow final : public QWidget, public Progress {
  Q_OBJECT

public:
  explicit ProgressWindow(QWidget* parent = nullptr);
  ~ProgressWindow() override;

  void setcaption(const std::string& text) override;
  void settitle(const std::string& text) override;
  void setmax(std::int16_t max) override;
  void setcurrent(std::int16_t position) override;
  void setupdateinterval(std::int16_t interval) override;
  std::int16_t updateinterval() const override;
  void redraw() override;
  void show() override;
  void hide() override;

  // What the bar shows, how often the window was repainted by the rule above
  // and how often it was drawn on screen (tests and the status of the window).
  int barvalue() const;
  int repaints() const { return repaintcount; }
  int frames() const { return framecount; }

  // The shortest time between two drawings: one frame of a 60 Hz display.
  static constexpr int frameinterval = 16; // milliseconds

  QLabel* Title = nullptr;
  QLabel* Subheader = nullptr;
  ProgressWindowBar* ProgressA = nullptr;

private:
  // Draws what differs from the window on screen, at once when a frame has
  // passed since the last drawing, otherwise when the frame ends.
  void bringuptodate();
  void draw();
  // Takes what the window shows now as drawn on screen.
  void countdrawing();
  // Waits until the window system shows the window.
  void waitexposed();

  std::int16_t current = 0;
  std::int16_t barmax = 100;
  std::int16_t lastupdate = 0;
  std::int16_t interval = 8;
  int repaintcount = 0;
  int framecount = 0;
  // What the screen shows, and when the whole window was last drawn.
  QString showntitle;
  QString shownsubheader;
  int shownfill = std::numeric_limits<int>::min();
  QElapsedTimer wholedrawn;
  QElapsedTimer lastdrawn;
  // Runs out at the end of the frame of a repaint that has not been drawn.
  QTimer framewait;
};

// The shared window, loaded on first use; unloadprogresswindow deletes it (the
// main window's close) and a later use loads a new one.
ProgressWindow& theprogresswindow();
void unloadprogresswindow();

} // namespace core
