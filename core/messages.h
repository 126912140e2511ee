#pragma once

#include <functional>
#include <string>

namespace core {

enum class MessageIcon { none, critical, exclamation, information };

// How the data code shows a message box (OK button, the program's title
// "ORVEL"): the UI installs the real dialog; tests install a recorder so that
// nothing blocks and every message can be asserted. Text is UTF-8.
using MessageHandler = std::function<void(const std::string& text, MessageIcon icon)>;

void showmessage(const std::string& text, MessageIcon icon = MessageIcon::none);

// Installs the handler and returns the one it replaces.
MessageHandler setmessagehandler(MessageHandler handler);

} // namespace core
