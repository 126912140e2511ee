#pragma once

#include <QPushButton>

namespace ui {

// A command button with its caption; Click on a press by the user or by
// click() from code.
class CommandButton : public QPushButton {
  Q_OBJECT

public:
  CommandButton(QWidget* parent, const QString& name, const QString& caption);

signals:
  void Click();
};

} // namespace ui
