/*
 * Turns a message request into an answer, through an installed provider or through a modal
 * QMessageBox. msgbox builds the request and asks the provider if one is set, otherwise
 * showmessagedialog, which maps icon and buttons to Qt's and the pressed button back. The provider
 * is one process-wide value and stays in force until setmessageprovider swaps it.
 */
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace ui {

namespace {

MessageProvider& currentprovider() {
  // Built on first use, so it does not depend on the order in which files initialise their
  // statics.
  static MessageProvider provider;
  return provider;
}

QMessageBox::Icon qticon(MessageIcon icon) {
  switch (icon) {
  case MessageIcon::critical:
    return QMessageBox::Critical;
  case MessageIcon::question:
    return QMessageBox::Question;
  case MessageIcon::exclamation:
    return QMessageBox::Warning;
  case MessageIcon::information:
    return QMessageBox::Information;
  case MessageIcon::none:
    break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtbuttons(MessageButtons buttons) {
  switch (buttons) {
  case MessageButtons::okcancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MessageButtons::yesno:
    return QMessageBox::Yes | QMessageBox::No;
  case MessageButtons::yesnocancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case MessageButtons::ok:
    break;
  }
  return QMessageBox::Ok;
}

} // namespace

MessageResult showmessagedialog(const MessageRequest& request) {
  QMessageBox box(qticon(request.icon), request.title, request.text, qtbuttons(request.buttons),
                  QApplication::activeWindow());
  switch (box.exec()) {
  case QMessageBox::Ok:
    return MessageResult::ok;
  case QMessageBox::Yes:
    return MessageResult::yes;
  case QMessageBox::No:
    return MessageResult::no;
  // Cancel has no case of its own: it lands here and comes out as cancel in the last line.
  default:
    break;
  }
  // Closed without a button: a box without Cancel can only mean its one answer.
  if (request.buttons == MessageButtons::ok)
    return MessageResult::ok;
  return request.buttons == MessageButtons::yesno ? MessageResult::no : MessageResult::cancel;
}

MessageResult msgbox(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) {
  // An empty title passed explicitly gets the program's title too, not only an omitted one.
  const MessageRequest request{text, icon, buttons, title.isEmpty() ? programtitle : title};
  if (currentprovider())
    return currentprovider()(request);
  return showmessagedialog(request);
}

MessageProvider setmessageprovider(MessageProvider provider) {
  // The old provider is handed back, so a caller can restore it with a second call.
  return std::exchange(currentprovider(), std::move(provider));
}

} // namespace ui
