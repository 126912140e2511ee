#pragma once

#include <string>

namespace ui {

// What the field clamps of the core need of a text box; no Qt here, so the
// data code can use it. ui::TextBox implements it. Text is UTF-8.
class TextField {
public:
  virtual std::string text() const = 0;
  // Replacing the text raises the box's change handler, as typing does.
  virtual void settext(const std::string& text) = 0;
  // Caret after the last character, nothing selected.
  virtual void movecarettoend() = 0;

protected:
  ~TextField() = default;
};

} // namespace ui
