/*
 * Passes Qt's clicked signal on as Click.
 */
#include "platform/ui/commandbutton.h"

namespace ui {

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(name);
  // Otherwise Enter could press the button in a QDialog.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

} // namespace ui
