#pragma once

#include <QLineEdit>

namespace ui {

// A one-line text box. Change comes whenever the text changes, by typing or
// by code (never when code sets the same text), synchronously inside the
// setting; a handler may set the box's text again.
class TextBox : public QLineEdit {
  Q_OBJECT

public:
  TextBox(QWidget* parent, const QString& name);

  // Caret after the last character, nothing selected.
  void movecarettoend();

signals:
  void Change();
};

} // namespace ui
