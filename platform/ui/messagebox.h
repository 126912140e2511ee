#pragma once

#include <QString>

#include <functional>

namespace ui {

enum class MessageIcon { none, critical, question, exclamation, information };
enum class MessageButtons { ok, okcancel, yesno, yesnocancel };
enum class MessageResult { ok, cancel, yes, no };

// One message box as the windows ask for it.
struct MessageRequest {
  QString text;
  MessageIcon icon = MessageIcon::none;
  MessageButtons buttons = MessageButtons::ok;
  QString title;
};

// Shows the box and returns the button pressed. Tests install a recorder in
// place of the real dialog so that nothing ever blocks.
using MessageProvider = std::function<MessageResult(const MessageRequest&)>;

inline const QString programtitle = QStringLiteral("ORVEL");

MessageResult msgbox(const QString& text, MessageIcon icon = MessageIcon::none,
                     MessageButtons buttons = MessageButtons::ok, const QString& title = programtitle);

// Installs the provider (an empty one restores the real dialog) and returns
// the one it replaces.
MessageProvider setmessageprovider(MessageProvider provider);

// The real modal dialog.
MessageResult showmessagedialog(const MessageRequest& request);

} // namespace ui
