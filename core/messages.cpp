/*
 * Forwards message text to the single installed handler, which a function-local static holds, and
 * drops it silently while none is installed.
 */
#include "core/messages.h"

#include <utility>

namespace core {

namespace {
MessageHandler& current() {
  static MessageHandler handler;
  return handler;
}
} // namespace

void showmessage(const std::string& text, MessageIcon icon) {
  if (current())
    current()(text, icon);
}

MessageHandler setmessagehandler(MessageHandler handler) {
  return std::exchange(current(), std::move(handler));
}

} // namespace core
