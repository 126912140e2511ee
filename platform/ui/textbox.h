#pragma once

#include "platform/ui/textfield.h"

#include <QLineEdit>

namespace ui {

// A one-line text box. Change comes whenever the text changes, by typing or
// by code (never when code sets the same text), synchronously inside the
// setting; a handler may set the box's text again. field() is the box as the
// data code's field clamps see it.
class TextBox : public QLineEdit {
  Q_OBJECT

public:
  TextBox(QWidget* parent, const QString& name);

  ui::TextField& field() { return field_; }

signals:
  void Change();

private:
  class Field final : public ui::TextField {
  public:
    explicit Field(TextBox& box) : box_(box) {}
    std::string text() const override;
    void settext(const std::string& text) override;
    void movecarettoend() override;

  private:
    TextBox& box_;
  };

  Field field_;
};

} // namespace ui
