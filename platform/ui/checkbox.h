#pragma once

#include <QCheckBox>

namespace ui {

// A check box whose Click comes on every change of its value, by the user or
// by code, synchronously; never when code sets the value it already has.
class CheckBox : public QCheckBox {
  Q_OBJECT

public:
  CheckBox(QWidget* parent, const QString& name, const QString& caption);

  // 1 ticked, 0 clear.
  int value() const { return isChecked() ? 1 : 0; }
  // Any value other than 0 ticks the box.
  void setvalue(int value) { setChecked(value != 0); }

signals:
  void Click();
};

} // namespace ui
