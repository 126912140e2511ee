/*
 * Checks that a packed byte, its number box and its two bit boxes stay in step whichever of them
 * is edited, with one box showing its bit inverted.
 */
#include "editors/packedword.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/textbox.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A byte whose bit 1 means "not shown": its box is ticked while the bit is clear.
TEST(PackedWord, AnInvertedBitTicksItsBoxWhileTheBitIsClear) {
  // Declared before its controls so that it is destroyed after them and never deletes objects that
  // live on the stack.
  QWidget form;
  ui::TextBox word(&form, "Byte5");
  ui::CheckBox shown(&form, "CBFrontView", "has front view");
  ui::CheckBox animate(&form, "CBAnimate", "has no animation");
  bool subchange = false;
  std::uint8_t byte = 0;
  editors::PackedWord packed(subchange, [&] { return std::int32_t{byte}; });
  packed.bindword(word, {editors::Clamp::int16, 0, 255},
                  [&](std::int32_t v) { byte = static_cast<std::uint8_t>(v); });
  // The setter gets the box's value, not the bit's: 0 sets the bit with 2, and 1 clears it.
  packed.addclearbit(
      shown, 1, [&](std::int16_t v) { byte = static_cast<std::uint8_t>(v == 0 ? byte | 2 : byte & ~2); });
  packed.addbit(animate, 0,
                [&](std::int16_t v) { byte = static_cast<std::uint8_t>(v == 1 ? byte | 1 : byte & ~1); });

  packed.show();
  EXPECT_EQ(shown.value(), 1);
  EXPECT_EQ(animate.value(), 0);

  word.setText("3");
  EXPECT_EQ(shown.value(), 0);
  EXPECT_EQ(animate.value(), 1);

  // Clears only bit 1: 3 & ~2 = 1, so the animation bit stays.
  shown.setvalue(1);
  EXPECT_EQ(byte, 1);
  EXPECT_EQ(word.text(), " 1");
  shown.setvalue(0);
  EXPECT_EQ(byte, 3);
  EXPECT_EQ(word.text(), " 3");
  EXPECT_FALSE(subchange);
}

} // namespace
