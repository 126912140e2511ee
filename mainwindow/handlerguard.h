#pragma once

#include <exception>
#include <new>
#include <utility>

namespace mainwindow {

// Shows a failure that escaped a menu or button handler; nullptr stands for
// memory that ran out.
void reportescapedfailure(const char* reason) noexcept;

// Runs a menu or button handler so that no failure leaves it: one that
// escapes, an allocation failure included, is shown and the program goes on.
template <typename Handler> void runguarded(Handler& handler) noexcept {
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
