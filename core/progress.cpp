/*
 * Keeps a pointer to the installed progress display and falls back to a silent object when there
 * is none, so reporting code needs no null test.
 */
#include "core/progress.h"

#include <utility>

namespace core {

namespace {
class SilentProgress final : public Progress {
public:
  void setcaption(const std::string&) override {}
  void settitle(const std::string&) override {}
  void setmax(std::int16_t) override {}
  void setcurrent(std::int16_t) override {}
  void setupdateinterval(std::int16_t interval) override { interval_ = interval; }
  std::int16_t updateinterval() const override { return interval_; }
  void redraw() override {}
  void show() override {}
  void hide() override {}

private:
  std::int16_t interval_ = 8;
};

// The pointer is not owned: an installed Progress must be replaced here before it is destroyed, or
// currentprogress would return a dangling reference.
Progress*& installed() {
  static Progress* progress = nullptr;
  return progress;
}
} // namespace

Progress& currentprogress() {
  static SilentProgress silent;
  return installed() ? *installed() : silent;
}

Progress* setprogress(Progress* progress) {
  return std::exchange(installed(), progress);
}

} // namespace core
