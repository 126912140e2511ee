/*
 * Passes Qt's toggled signal on as Click, dropping the new state it carries.
 */
#include "platform/ui/checkbox.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent) {
  setObjectName(name);
  connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

} // namespace ui
