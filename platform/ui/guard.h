#pragma once

namespace ui {

// Holds a window's re-entrancy flag (its subchange) for one scope. A handler
// that finds the flag already set does nothing:
//   ui::GuardScope guard(subchange);
//   if (!guard) return;
// A load that must hold the flag simply makes one. The flag is cleared at the
// end of the scope only by the guard that set it.
class GuardScope {
public:
  explicit GuardScope(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
  ~GuardScope() {
    if (entered_)
      flag_ = false;
  }
  GuardScope(const GuardScope&) = delete;
  GuardScope& operator=(const GuardScope&) = delete;

  explicit operator bool() const { return entered_; }

private:
  bool& flag_;
  bool entered_;
};

} // namespace ui
