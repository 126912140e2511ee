/*
 * Checks that refilling a drop-down replaces its rows, and that the skill names follow one
 * numbering rule.
 */
#include "editors/skillnames.h"

#include "platform/ui/dropdown.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(SkillNames, FillingTwiceLeavesOneRowPerValue) {
  ui::DropDown chooser(nullptr, "CBSkill");
  editors::fillchooser(chooser, editors::skillnames);
  // If a fill only appended, this second one would leave 40 rows.
  editors::fillchooser(chooser, editors::skillnames);
  ASSERT_EQ(chooser.listcount(), 20);
  EXPECT_EQ(chooser.itemText(16), "16 - Wizard 2");
  editors::fillchooser(chooser, editors::skilllevelnames);
  ASSERT_EQ(chooser.listcount(), 16);
  EXPECT_EQ(chooser.itemText(0), "---");
  EXPECT_EQ(chooser.itemText(8), "expert");
  EXPECT_EQ(chooser.itemText(9), "l1 master");
  // No row is selected after a fill, so a caller has to set the index afterwards.
  EXPECT_EQ(chooser.listindex(), -1);
}

// Skills 4..19: the four classes in order, four levels each from level 2.
TEST(SkillNames, FollowTheClassAndLevelRule) {
  const char* classes[] = {"Fighter", "Ninja", "Priest", "Wizard"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(std::string(editors::skillnames[static_cast<std::size_t>(c)]),
              "0" + std::to_string(c) + " - " + classes[c] + " 1");
    for (int l = 2; l <= 5; ++l) {
      // Ninja (c = 1) at level 3 gives 4 + 4 + 1 = 9, hence "09 - Ninja 3".
      const int skill = 4 + 4 * c + (l - 2);
      char expected[32];
      std::snprintf(expected, sizeof expected, "%02d - %s %d", skill, classes[c], l);
      EXPECT_STREQ(editors::skillnames[static_cast<std::size_t>(skill)], expected);
    }
  }
}

} // namespace
