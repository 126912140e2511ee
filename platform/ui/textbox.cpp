/*
 * Passes QLineEdit's textChanged on as Change and can put the caret at the end.
 */
#include "platform/ui/textbox.h"

namespace ui {

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::movecarettoend() {
  deselect();
  setCursorPosition(static_cast<int>(text().size()));
}

} // namespace ui
