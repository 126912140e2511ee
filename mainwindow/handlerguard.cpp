#include "mainwindow/handlerguard.h"

#include "platform/ui/messagebox.h"

#include <QString>

namespace mainwindow {

void reportescapedfailure(const char* reason) noexcept {
  try {
    if (!reason)
      ui::msgbox(QStringLiteral("There is not enough memory to finish this action."),
                 ui::MessageIcon::exclamation);
    else
      ui::msgbox(QStringLiteral("This action could not be finished.\r\n%1").arg(QString::fromUtf8(reason)),
                 ui::MessageIcon::exclamation);
  } catch (...) {
    // Not even the message could be shown: the program still goes on.
  }
}

} // namespace mainwindow
