#pragma once

#include <exception>
#include <new>
#include <utility>

class QWidget;

namespace mainwindow {

// Shows a failure that escaped a menu or button handler; nullptr stands for
// memory that ran out.
void reportescapedfailure(const char* reason) noexcept;

// Marks a menu or button handler as running. A handler that lets the window
// system's events through (the progress window's appearance) must not lose
// the windows it works with: while one runs, a window that the window system
// asks to close (its close button, Alt+F4) is closed when the outermost
// handler has ended. A modal window that the handler opened answers such
// requests itself, as before.
class RunningHandler {
public:
  RunningHandler() noexcept;
  ~RunningHandler();
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;

  // Whether a close request of the window system waits for the handlers.
  static bool deferscloses() noexcept;

private:
  RunningHandler* outer;
  const QWidget* modalatstart;
};

// Runs a menu or button handler so that no failure leaves it: one that
// escapes, an allocation failure included, is shown and the program goes on.
template <typename Handler> void runguarded(Handler& handler) noexcept {
  const RunningHandler running;
  try {
    handler();
  } catch (const std::bad_alloc&) {
    reportescapedfailure(nullptr);
  } catch (const std::exception& failure) {
    reportescapedfailure(failure.what());
  } catch (...) {
    reportescapedfailure("");
  }
}

// The handler wrapped for a connect.
template <typename Handler> auto guarded(Handler handler) {
  return [handler = std::move(handler)]() mutable { runguarded(handler); };
}

} // namespace mainwindow
