#pragma once

#include <cstdint>
#include <string>

namespace core {

// How long operations of the data code show their phases: the progress
// window implements it, tests install a recorder. Positions and maxima are
// 16-bit numbers.
class Progress {
public:
  virtual void setcaption(const std::string& text) = 0;
  virtual void settitle(const std::string& text) = 0;
  // New maximum; restarts the repaint count, moves nothing.
  virtual void setmax(std::int16_t max) = 0;
  // Moves the bar and repaints only when the position is at least
  // updateinterval beyond the last one shown, or equals the maximum.
  virtual void setcurrent(std::int16_t position) = 0;
  virtual void setupdateinterval(std::int16_t interval) = 0;
  virtual std::int16_t updateinterval() const = 0;
  // Repaints at once, for a title that no position change follows.
  virtual void redraw() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;

protected:
  ~Progress() = default;
};

// The progress that the data code reports to: the one progress window while
// it exists, otherwise one that shows nothing.
Progress& currentprogress();

// Installs the progress (nullptr for none) and returns the one it replaces.
Progress* setprogress(Progress* progress);

} // namespace core
