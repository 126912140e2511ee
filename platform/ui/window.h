#pragma once

#include <QWidget>

namespace ui {

enum class Border { fixedsingle, sizable };

// A top-level window of one form: no parent, its caption, its border, its
// client area sized in pixels. Showing is always modeless.
class Window : public QWidget {
  Q_OBJECT

public:
  Window(const QString& name, const QString& caption, Border border, int clientwidth, int clientheight);

  // Shows the window, or brings it to the front when it is shown already.
  void showmodeless();

  // Places the window's frame at the point given in pixels.
  void placeat(int left, int top) { move(left, top); }

  // Fits the captions of check boxes and labels to the window's font (see
  // ui::fitcaptions) and grows the client area to hold them.
  void fitcaptions();
};

} // namespace ui
