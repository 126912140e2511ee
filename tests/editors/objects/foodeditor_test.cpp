/*
 * Opens the food editor on objects of the live f559 table and checks what typing does to its
 * working value and what Ok or Cancel does to the table. Objects 157 to 164 are foods 1 to 8, so
 * object 159 edits food 3. Typed text reaches foodval at once, but the table waits for Ok.
 */
#include "editors/objects/foodeditor.h"

#include "tests/editors/objects/objecteditorfixture.h"

#include "platform/ui/commandbutton.h"

namespace editortests {
namespace {

using editors::FoodEditor;

class FoodEditorTest : public ObjectEditorTest {};

TEST_F(FoodEditorTest, TheFoodValueBoxHoldsTheWholeWordRange) {
  tables::gametables().f559.setfoodvalue(3, 40000);
  FoodEditor& editor = edit<FoodEditor>(159);
  EXPECT_EQ(editor.windowTitle(), "Food Editor");
  EXPECT_EQ(editor.FoodValue->text(), " 40000");
  EXPECT_EQ(editor.foodval, 40000);
  struct Case {
    const char* typed;
    std::uint16_t stored;
    const char* shown;
  };
  // Values out of range are clamped, a numeric start is enough, and halves round to the even
  // neighbour: 2.5 gives 2 but 3.5 gives 4.
  const Case cases[] = {{"70000", 65535, " 65535"}, {"-5", 0, " 0"},  {"", 0, " 0"},
                        {"12abc", 12, " 12"},       {"2.5", 2, " 2"}, {"3.5", 4, " 4"}};
  for (const Case& c : cases) {
    editor.FoodValue->setText(c.typed);
    EXPECT_EQ(editor.foodval, c.stored) << c.typed;
    EXPECT_EQ(editor.FoodValue->text(), c.shown) << c.typed;
  }
}

TEST_F(FoodEditorTest, OkWritesOnlyTheObjectsFoodValue) {
  tables::file559& live = tables::gametables().f559;
  for (std::int16_t n = 1; n <= 8; ++n)
    live.setfoodvalue(n, 100 * n);
  live.setfoodvalue(8, 40000);
  live.update();
  const core::ItemBytes before = item559();

  // Object 164 is food 8, whose 40000 exceeds a signed 16-bit value, so the untouched Ok also
  // covers the unsigned round trip.
  edit<FoodEditor>(164).Ok->click(); // no edit: the same bytes again
  EXPECT_EQ(item559(), before);

  FoodEditor& cancelled = edit<FoodEditor>(157);
  cancelled.FoodValue->setText("9");
  cancelled.Cancel->click();
  EXPECT_EQ(live.FoodValue(1), 100);
  EXPECT_EQ(item559(), before);

  FoodEditor& editor = edit<FoodEditor>(157);
  editor.FoodValue->setText("1500");
  editor.Ok->click();
  EXPECT_EQ(live.FoodValue(1), 1500);
  for (std::int16_t n = 2; n <= 7; ++n)
    EXPECT_EQ(live.FoodValue(n), 100 * n);
  EXPECT_EQ(live.FoodValue(8), 40000);
  EXPECT_NE(item559(), before);
}

} // namespace
} // namespace editortests
