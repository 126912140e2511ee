/*
 * Turns a core message, with UTF-8 text and core's own icon values, into a call of the platform's
 * message box through one registered handler.
 */
#include "mainwindow/messageadapter.h"

#include "core/messages.h"
#include "platform/ui/messagebox.h"

#include <QString>

namespace mainwindow {

namespace {
ui::MessageIcon uiicon(core::MessageIcon icon) {
  switch (icon) {
  case core::MessageIcon::critical:
    return ui::MessageIcon::critical;
  case core::MessageIcon::exclamation:
    return ui::MessageIcon::exclamation;
  case core::MessageIcon::information:
    return ui::MessageIcon::information;
  // Falls through to the shared return, which also takes a value outside the enumerators.
  case core::MessageIcon::none:
    break;
  }
  return ui::MessageIcon::none;
}
} // namespace

void installmessageadapter() {
  core::setmessagehandler([](const std::string& text, core::MessageIcon icon) {
    // Passing the size keeps text after a zero byte.
    ui::msgbox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), uiicon(icon));
  });
}

} // namespace mainwindow
