#pragma once

#include <functional>
#include <string>

namespace core {

// How the data code shows a message box (OK button, the program's title):
// the UI installs the real dialog; tests install a recorder. Text is UTF-8.
using MessageHandler = std::function<void(const std::string& text)>;

void showmessage(const std::string& text);

// Installs the handler and returns the one it replaces.
MessageHandler setmessagehandler(MessageHandler handler);

} // namespace core
