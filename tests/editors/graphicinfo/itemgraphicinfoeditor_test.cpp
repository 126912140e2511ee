/*
 * Drives the item graphic editor and checks what its two panes draw, how text boxes, check boxes
 * and record bytes stay in step, and what Ok writes to item 558. A test that needs a special
 * record writes it to the shared table first, then opens the editor, changes controls and reads
 * back panes or the editor's records. Records count from 1 and list rows from 0. A record of width
 * w and height h gives a pane of 4w by 2h inside a border that adds 4 to both sizes.
 */
#include "editors/graphicinfo/itemgraphicinfoeditor.h"

#include "tests/editors/graphicinfo/graphicinfofixture.h"

#include "core/drawscope.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::ItemGraphicInfoEditor;

class ItemGraphicInfoTest : public GraphicInfoTest {
protected:
  // Items 360 + g: 370 front (colour 3), 371 niche (colour 4).
  std::map<int, fixtures::Img1Sample> solidpictures() const override {
    // Neither picture has the recorded size the tests use (3 by 5), so a pane of 12 by 10 can only
    // come from the record, not from the picture.
    return {{370, solidpicture(8, 6, 3)}, {371, solidpicture(5, 9, 4)}};
  }
  // The reference points into the shared table, so the tests write through it before they open the
  // editor.
  static tables::itemgraphicinfo& live(std::int16_t n) {
    return tables::gametables().f558.itemgraphicinfo(n);
  }
  ItemGraphicInfoEditor& openeditor() { return open<ItemGraphicInfoEditor>("GIItems"); }
};

// Width 3 and height 5 give 4 * 3 = 12 by 2 * 5 = 10. GraphicNum 10 means item 370 in front and
// the next one, 371, in the niche, which is why the two panes are expected in colours 3 and 4.
TEST_F(ItemGraphicInfoTest, TheFrontAndNichePanesShowTheirItemsAtTwiceTheRecordedSize) {
  live(1) = {10, 0, 3, 5, 0x10, 0}; // GraphicNum, offset, width, height, Byte4 (niche), group
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_CREDITS); // as another window leaves it
  ItemGraphicInfoEditor& editor = openeditor();
  const core::graphics& store = core::thegraphics();
  EXPECT_EQ(editor.windowTitle(), "Item Graphic Info Editor");
  EXPECT_EQ(store.curPalette, store.gPALETTE_CREDITS); // drawn in the main palette, the credits one put back
  EXPECT_EQ(editor.CBNicheView->value(), 1);
  EXPECT_EQ(editor.CBMirrored->value(), 0);
  expectpane(*editor.GraphicA, 12, 10, screencolour(store.gPALETTE_MAIN, 3));
  expectpane(*editor.GraphicB, 12, 10, screencolour(store.gPALETTE_MAIN, 4)); // the front size
  EXPECT_EQ(editor.GraphicA->pos(), QPoint(408, 48));                         // 414 - 2w
  EXPECT_EQ(editor.GraphicB->pos(), QPoint(408, 136));

  // Clearing the box takes 0x10 out of Byte4 and hides the niche pane at once. Numbers appear in
  // the boxes with a leading space, hence " 0".
  editor.CBNicheView->setvalue(0);
  EXPECT_FALSE(editor.GraphicB->isVisibleTo(&editor));
  EXPECT_EQ(editor.Byte4->text(), " 0");

  // The largest width gives 4 * 255 + 4 = 1024, and the left edge 414 - 510 = -96 is expected as
  // it is, not held at 0.
  editor.GWidth->setText("255");
  EXPECT_EQ(editor.GraphicA->outerwidth(), 1024);
  EXPECT_EQ(editor.GraphicA->pos(), QPoint(-96, 48));
  editor.GHeight->setText("0");
  EXPECT_EQ(editor.GraphicA->outerheight(), 4);
}

// Width 24 gives a pane 100 wide that starts at 414 - 48 = 366; width 51 gives one 208 wide that
// starts at 312. Panes grow to both sides about a fixed centre, so a control moved near them can
// break this test at one width and pass at another.
TEST_F(ItemGraphicInfoTest, WidePanesStayInTheWindowClearOfEveryOtherControl) {
  for (const std::uint8_t width : {24, 25, 32, 40, 48, 51}) {
    SCOPED_TRACE(int{width});
    live(1) = {10, 0, width, 20, 0x10, 0}; // GraphicNum, offset, width, height, Byte4 (niche), group
    ItemGraphicInfoEditor& editor = openeditor();
    for (const editors::PreviewPane* pane : {editor.GraphicA, editor.GraphicB}) {
      ASSERT_TRUE(pane->isVisibleTo(&editor));
      EXPECT_EQ(pane->width(), 4 * width + 4);
      EXPECT_TRUE(editor.rect().contains(pane->geometry())) << pane->objectName().toStdString();
      for (const QWidget* control : editor.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls are left out, since they may share space with a pane. isVisibleTo asks
        // whether a control would show together with the editor, so the answer does not depend on
        // the window being on screen.
        if (control != pane && control->isVisibleTo(&editor)) {
          EXPECT_FALSE(pane->geometry().intersects(control->geometry()))
              << pane->objectName().toStdString() << " over " << control->objectName().toStdString();
        }
      }
    }
  }
}

TEST_F(ItemGraphicInfoTest, TheFlagByteAndItsCheckBoxesFollowEachOther) {
  ItemGraphicInfoEditor& editor = openeditor();
  // 16 is 0x10, the niche bit alone. Typing the byte moves the check boxes but does not redraw, so
  // the niche pane stays hidden until the graphic number changes below.
  editor.Byte4->setText("16");
  EXPECT_EQ(editor.CBNicheView->value(), 1);
  EXPECT_EQ(editor.CBMirrored->value(), 0);
  EXPECT_FALSE(editor.GraphicB->isVisibleTo(&editor)); // until the next redraw
  editor.GraphicNum->setText("10");
  EXPECT_TRUE(editor.GraphicB->isVisibleTo(&editor));

  editor.Byte4->setText("0");
  // The mirror box stands for bit 0x01, so from 0 the byte becomes 1 in both the box and the
  // editor's record.
  editor.CBMirrored->setvalue(1);
  EXPECT_EQ(editor.Byte4->text(), " 1");
  EXPECT_EQ(editor.itemgraphicinfos(1).Byte4, 1);
  editor.Byte4->setText("0xEE"); // a leading 0 only
  EXPECT_EQ(editor.Byte4->text(), " 0");
  editor.Byte4->setText("238"); // bits the boxes do not show stay
  editor.CBNicheView->setvalue(0);
  EXPECT_EQ(editor.itemgraphicinfos(1).Byte4, 0xEE & ~0x10);
}

TEST_F(ItemGraphicInfoTest, BoxesClampToAByteAndOnlyTheDrawnOnesRedraw) {
  ItemGraphicInfoEditor& editor = openeditor();
  struct Case {
    ui::TextBox* box;
    const char* typed;
    const char* shown;
    std::uint8_t stored;
  };
  // Typed numbers are held within 0 to 255: 300 becomes 255 and -4 becomes 0. Text that is no
  // number counts as 0.
  const Case cases[] = {{editor.GraphicOffset, "300", " 255", 255},
                        {editor.GraphicOffset, "abc", " 0", 0},
                        {editor.FloorItemGroup, "7", " 7", 7},
                        {editor.FloorItemGroup, "-4", " 0", 0}};
  for (const Case& c : cases) {
    c.box->setText(c.typed);
    EXPECT_EQ(c.box->text(), c.shown) << c.typed;
  }
  // Two different values show that neither box writes into the other's field.
  editor.GraphicOffset->setText("12");
  editor.FloorItemGroup->setText("3");
  EXPECT_EQ(editor.itemgraphicinfos(1).GraphicOffset, 12);
  EXPECT_EQ(editor.itemgraphicinfos(1).FloorItemGroup, 3);

  // Only graphic num, width and height redraw: the offset and group boxes leave
  // a pane that was drawn over alone.
  editor.GWidth->setText("2");
  // Sizes 2 by 2 give a pane of 8 by 4, so the point painted and read below lies inside it.
  editor.GHeight->setText("2");
  // The painted pixel is a marker: a redraw would cover it, so finding it again proves that none
  // took place.
  core::thegraphics().fill(editor.GraphicA->hDC(), 0, 0, 1, 1, RGB(1, 2, 3));
  editor.GraphicOffset->setText("13");
  editor.FloorItemGroup->setText("2");
  EXPECT_EQ(editor.GraphicA->point(0, 0), RGB(1, 2, 3));
  // The width ends at 1, not 0, because a pane with no inside has no point (0, 0) to compare.
  editor.GWidth->setText("0");
  editor.GWidth->setText("1");
  EXPECT_NE(editor.GraphicA->point(0, 0), RGB(1, 2, 3));
}

TEST_F(ItemGraphicInfoTest, BrowsingChangesNoRecordAndOkWritesTheItemUnchanged) {
  tables::file558& table = tables::gametables().f558;
  for (std::int16_t n = 1; n <= 85; ++n)
    table.itemgraphicinfo(n) = {static_cast<std::uint8_t>(n),     static_cast<std::uint8_t>(255 - n),
                                static_cast<std::uint8_t>(n % 7), static_cast<std::uint8_t>(n % 5),
                                static_cast<std::uint8_t>(n * 3), static_cast<std::uint8_t>(n % 4)};
  // The table has to be written to item 558 before the copy is taken; otherwise the copy would
  // lack the records set above and the comparison after Ok would fail.
  table.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  ItemGraphicInfoEditor& editor = openeditor();
  ASSERT_EQ(editor.ItemGraphicInfoList->listcount(), 85);
  EXPECT_EQ(editor.ItemGraphicInfoList->cell(73, 1), "Rabbit's Foot");
  EXPECT_EQ(editor.ItemGraphicInfoList->cell(84, 0), "84");
  EXPECT_EQ(editor.ItemGraphicInfoList->cell(84, 1), "Halter");
  // Walking down to row 0 selects every record once and ends on record 1, whose Byte4 is 1 * 3 =
  // 3, with the mirror bit set.
  for (int row = 84; row >= 0; --row)
    editor.ItemGraphicInfoList->setlistindex(row);
  EXPECT_EQ(editor.Byte4->text(), " 3");
  EXPECT_EQ(editor.CBMirrored->value(), 1);
  // Ok writes the editor's records back. Equal bytes show that filling the boxes during the walk
  // was not taken for typing and changed nothing.
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
} // namespace editortests
