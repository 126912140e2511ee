/*
 * Checks that the missile graphic editor turns the view flags of a record into up to three stacked
 * panes, keeps its flag bytes and check boxes in step, and writes an untouched item 558 back byte
 * for byte. GraphicNum g names item 316 + g, and the views present take consecutive items from
 * there. Unlike the item panes, a pane here is 2w by h for a recorded width w and height h, again
 * with a border that adds 4.
 */
#include "editors/graphicinfo/missilegraphicinfoeditor.h"

#include "tests/editors/graphicinfo/graphicinfofixture.h"

#include "core/drawscope.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::MissileGraphicInfoEditor;

class MissileGraphicInfoTest : public GraphicInfoTest {
protected:
  // Items 316 + g for g = 4: colours 1, 2, 3.
  std::map<int, fixtures::Img1Sample> solidpictures() const override {
    // With g = 4 the items are 320 to 322, and the colour of a picture is its item number less
    // 319, which the pane test uses to tell which item was drawn.
    return {{320, solidpicture(7, 3, 1)}, {321, solidpicture(2, 2, 2)}, {322, solidpicture(9, 9, 3)}};
  }
  static tables::missilegraphicinfo& live(std::int16_t n) {
    return tables::gametables().f558.missilegraphicinfo(n);
  }
  MissileGraphicInfoEditor& openeditor() { return open<MissileGraphicInfoEditor>("GIMissiles"); }
};

// Bit 0x02 removes the front view and bit 0x10 adds the side view. A missing view leaves no gap in
// the items: with 0x10 the side view is item 322, but with 0x12 it moves up to 321. Bit 0x01 has
// no effect on the panes, as 0x13 gives the same result as 0x12.
TEST_F(MissileGraphicInfoTest, PanesFollowTheViewFlagsInConsecutiveItems) {
  struct Case {
    std::uint8_t byte5;
    int shown[3]; // items of back, front, side; 0 hidden
  };
  const Case cases[] = {{0x00, {320, 321, 0}},
                        {0x02, {320, 0, 0}},
                        {0x12, {320, 0, 321}},
                        {0x10, {320, 321, 322}},
                        {0x13, {320, 0, 321}}};
  const core::graphics& store = core::thegraphics();
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.byte5});
    live(2) = {4, 0, 3, 5, 0, c.byte5};
    MissileGraphicInfoEditor& editor = openeditor();
    // The palette is changed after opening, so the check below covers the drawing done by
    // selecting a row and not the drawing done by opening the window.
    const core::PaletteScope leftover(store.gPALETTE_MAINMENU); // as another window leaves it
    editor.MissileGraphicInfoList->setlistindex(1);
    EXPECT_EQ(store.curPalette, store.gPALETTE_MAINMENU);
    editors::PreviewPane* panes[] = {editor.GraphicA, editor.GraphicB, editor.GraphicC};
    for (int view = 0; view < 3; ++view) {
      if (c.shown[view] == 0) {
        EXPECT_FALSE(panes[view]->isVisibleTo(&editor)) << view;
        continue;
      }
      // Width 3 and height 5 give 6 by 5. Item 321 is expected in colour 321 - 319 = 2.
      expectpane(*panes[view], 6, 5, screencolour(store.gPALETTE_MAIN, c.shown[view] - 319));
      EXPECT_EQ(panes[view]->pos(), QPoint(395, 48 + 72 * view)); // 398 - width
    }
    editor.MissileGraphicInfoList->setlistindex(0);
  }
}

TEST_F(MissileGraphicInfoTest, TheFlagBytesAndTheirCheckBoxesFollowEachOther) {
  MissileGraphicInfoEditor& editor = openeditor();
  EXPECT_EQ(editor.windowTitle(), "Missile Graphic Info Editor");
  EXPECT_EQ(editor.CBFrontView->value(), 1);
  EXPECT_TRUE(editor.GraphicB->isVisibleTo(&editor));

  // This box works the other way round from its bit: clearing it sets 0x02, so Byte5 goes from 0
  // to 2. The front pane hides at once.
  editor.CBFrontView->setvalue(0);
  EXPECT_EQ(editor.missilegraphicinfos(1).Byte5, 2);
  EXPECT_EQ(editor.Byte5->text(), " 2");
  EXPECT_FALSE(editor.GraphicB->isVisibleTo(&editor));

  // 17 is 0x10 + 0x01. Bit 0x02 is now clear, so the front view box is ticked again, but neither
  // pane appears until the height is typed and the panes are redrawn.
  editor.Byte5->setText("17"); // front view again, side view, no animation
  EXPECT_EQ(editor.CBFrontView->value(), 1);
  EXPECT_EQ(editor.CBSideView->value(), 1);
  EXPECT_EQ(editor.CBAnimate->value(), 1);
  EXPECT_FALSE(editor.GraphicB->isVisibleTo(&editor)); // until the next redraw
  EXPECT_FALSE(editor.GraphicC->isVisibleTo(&editor));
  editor.GHeight->setText("2");
  EXPECT_TRUE(editor.GraphicB->isVisibleTo(&editor));
  EXPECT_TRUE(editor.GraphicC->isVisibleTo(&editor));

  // Only the bit of the box changes: 17 - 16 leaves 1, and clearing the animation box then leaves
  // 0.
  editor.CBSideView->setvalue(0);
  EXPECT_EQ(editor.Byte5->text(), " 1");
  EXPECT_FALSE(editor.GraphicC->isVisibleTo(&editor));
  editor.CBAnimate->setvalue(0);
  EXPECT_EQ(editor.Byte5->text(), " 0");

  editor.CBSpell->setvalue(1);
  EXPECT_EQ(editor.Byte4->text(), " 1");
  EXPECT_EQ(editor.missilegraphicinfos(1).Spell, 1);
  // The spell box shows whether the byte is non-zero, so 255 ticks it although ticking it by hand
  // stores 1. An empty text counts as 0 and clears it.
  editor.Byte4->setText("300");
  EXPECT_EQ(editor.Byte4->text(), " 255");
  EXPECT_EQ(editor.CBSpell->value(), 1);
  editor.Byte4->setText("");
  EXPECT_EQ(editor.Byte4->text(), " 0");
  EXPECT_EQ(editor.CBSpell->value(), 0);
}

TEST_F(MissileGraphicInfoTest, ZeroSizesLeaveBorderOnlyPanes) {
  // Width 0 leaves the border alone, 0 + 4 = 4, while height 5 still gives 5 + 4 = 9.
  live(1) = {4, 0, 0, 5, 0, 0};
  MissileGraphicInfoEditor& editor = openeditor();
  EXPECT_EQ(editor.GraphicA->outerwidth(), 4);
  EXPECT_EQ(editor.GraphicA->outerheight(), 9);
  editor.GHeight->setText("0");
  EXPECT_EQ(editor.GraphicB->outerheight(), 4);
  // The number is kept in the record even though 316 + 255 = 571 names no item, and the pane stays
  // visible.
  editor.GraphicNum->setText("255"); // items 571.. lie beyond the file
  EXPECT_EQ(editor.missilegraphicinfos(1).GraphicNum, 255);
  EXPECT_TRUE(editor.GraphicA->isVisibleTo(&editor));
}

TEST_F(MissileGraphicInfoTest, BrowsingChangesNoRecordAndOkWritesTheItemUnchanged) {
  tables::file558& table = tables::gametables().f558;
  // The casts wrap values that exceed a byte: for record 14, 14 * 19 = 266 is stored as 10. Widths
  // of 0 occur too, so the walk below also meets panes with no inside.
  for (std::int16_t n = 1; n <= 14; ++n)
    table.missilegraphicinfo(n) = {static_cast<std::uint8_t>(n * 17),   static_cast<std::uint8_t>(n),
                                   static_cast<std::uint8_t>(n % 3),    static_cast<std::uint8_t>(n % 4),
                                   static_cast<std::uint8_t>(0xF0 | n), static_cast<std::uint8_t>(n * 19)};
  // Item 558 must hold these records before it is copied, or the bytes after Ok would differ from
  // the copy.
  table.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  MissileGraphicInfoEditor& editor = openeditor();
  ASSERT_EQ(editor.MissileGraphicInfoList->listcount(), 14);
  EXPECT_EQ(editor.MissileGraphicInfoList->cell(13, 0), "13");
  EXPECT_EQ(editor.MissileGraphicInfoList->cell(13, 1), "Poison");
  EXPECT_EQ(editor.MissileGraphicInfoList->cell(3, 1), "Lightning Bolt");
  // Every row is selected, which refills the boxes with the values of its record; the comparison
  // after Ok fails if that alters a byte.
  for (int row = 13; row >= 0; --row)
    editor.MissileGraphicInfoList->setlistindex(row);
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
} // namespace editortests
