/*
 * Edits the 24 rune multipliers and 6 difficulty multipliers of item 560 through the rune editor's
 * boxes. Typed text is rounded and clamped to a byte in the editor's copy, and Ok passes that copy
 * to the live table. The control arrays count from 0 and the stored values from 1.
 */
#include "editors/rules/runeeditor.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/commandbutton.h"

#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::RuneEditor;

using RuneEditorTest = EditorTest;

TEST_F(RuneEditorTest, EachBoxEditsItsOwnMultiplier) {
  RuneEditor& editor = open<RuneEditor>("Runes");
  // Index 7 belongs to rune 8, and RuneDifficulty(5) to multiplier 6.
  ui::TextBox* level2column1 = editor.findChild<ui::TextBox*>("ManaMultipliers(7)");
  ui::TextBox* difficulty6 = editor.findChild<ui::TextBox*>("RuneDifficulty(5)");
  ASSERT_TRUE(level2column1 && difficulty6);
  EXPECT_EQ(level2column1->pos(), QPoint(2640 / 15, 1440 / 15));
  EXPECT_EQ(difficulty6->pos(), QPoint(6000 / 15, 360 / 15));

  level2column1->setText("9");
  difficulty6->setText("11");
  editor.Ok->click();
  const tables::file560& live = tables::gametables().f560;
  // Every other multiplier must still be 0, so a box that writes to a neighbour's place fails
  // here.
  for (std::int16_t n = 1; n <= 24; ++n)
    EXPECT_EQ(live.rune(n), n == 8 ? 9 : 0) << n;
  for (std::int16_t n = 1; n <= 6; ++n)
    EXPECT_EQ(live.runemultiplier(n), n == 6 ? 11 : 0) << n;
}

TEST_F(RuneEditorTest, TypedNumbersAreClampedAndRoundedHalvesToEven) {
  RuneEditor& editor = open<RuneEditor>("Runes");
  ui::TextBox& box = *editor.ManaMultipliers[0];
  struct Case {
    const char* typed;
    std::uint8_t stored;
    const char* shown;
  };
  // A half goes to the even neighbour: 7.5 gives 8, but 6.5 gives 6, where plain rounding up would
  // give 7.
  for (const Case& c : {Case{"7.5", 8, " 8"}, Case{"6.5", 6, " 6"}, Case{"300", 255, " 255"},
                        Case{"abc", 0, " 0"}, Case{"", 0, " 0"}, Case{"-4", 0, " 0"}}) {
    box.setText(c.typed);
    EXPECT_EQ(editor.runes[1], c.stored) << c.typed;
    EXPECT_EQ(box.text(), c.shown) << c.typed;
  }
}

TEST_F(RuneEditorTest, OkWithoutEditsLeavesItem560AsItWas) {
  tables::file560& live = tables::gametables().f560;
  // The largest value is 24 * 10 = 240, which still fits a byte.
  for (std::int16_t n = 1; n <= 24; ++n)
    live.setrune(n, static_cast<std::uint8_t>(n * 10));
  // Spells share item 560 with the runes, so Ok here must preserve spell data too.
  live.Spell(3).Difficulty = 5;
  live.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(560);
  RuneEditor& editor = open<RuneEditor>("Runes");
  EXPECT_EQ(editor.ManaMultipliers[23]->text(), " 240");
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
}

} // namespace
} // namespace editortests
