/*
 * Checks when a text box raises Change and where its caret goes. Signals arrive during the call
 * that alters the text, so counts and logs can be compared straight afterwards.
 */
#include "platform/ui/textbox.h"

#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

TEST(TextBox, ChangeComesForCodeAndTypingButNotForTheSameText) {
  qtapp();
  ui::TextBox box(nullptr, "Weight");
  int changes = 0;
  QObject::connect(&box, &ui::TextBox::Change, [&] { ++changes; });

  box.setText(" 12");
  box.setText(" 12"); // unchanged
  EXPECT_EQ(changes, 1);
  box.setCursorPosition(3);
  box.insert("3"); // as typing does
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.text().toStdString(), " 123");
}

TEST(TextBox, AHandlerMaySetItsOwnBoxAndIsCalledAgainInside) {
  qtapp();
  ui::TextBox box(nullptr, "Damage");
  std::vector<std::string> seen;
  QObject::connect(&box, &ui::TextBox::Change, [&] {
    seen.push_back(box.text().toStdString());
    // The condition ends the nesting: the inner call sees " 255" and sets nothing more. Logging
    // before the change keeps the outer text first in the list.
    if (box.text().toStdString() == "300")
      box.setText(" 255"); // what a clamp does
  });
  box.setText("300");
  EXPECT_EQ(seen, (std::vector<std::string>{"300", " 255"}));
  EXPECT_EQ(box.text(), " 255");
}

TEST(TextBox, CaretGoesToTheEndWithNothingSelected) {
  qtapp();
  ui::TextBox box(nullptr, "Speed");
  box.setText(" 1234");
  box.selectAll();
  box.movecarettoend();
  EXPECT_FALSE(box.hasSelectedText());
  EXPECT_EQ(box.cursorPosition(), 5);
}

} // namespace
