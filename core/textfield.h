#pragma once

#include <string>

namespace core {

// What the field clamps need of a text box, without Qt, so that the data code
// can use it; the editors adapt their text boxes to it. Text is UTF-8.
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

} // namespace core
