#include "platform/ui/textbox.h"

namespace ui {

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent), field_(*this) {
  setObjectName(name);
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

std::string TextBox::Field::text() const {
  return box_.text().toStdString();
}

void TextBox::Field::settext(const std::string& text) {
  box_.setText(QString::fromStdString(text));
}

void TextBox::Field::movecarettoend() {
  box_.deselect();
  box_.setCursorPosition(static_cast<int>(box_.text().size()));
}

} // namespace ui
