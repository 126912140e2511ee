/*
 * Checks the monster graphic editor: up to four panes for the front, side, back and attack views,
 * the two custom colours, the automatic sizes and the nibble boxes. The data comes from two
 * tables, the graphic record from 558 and the flags for the views present from the monster of the
 * same number in 559. GraphicNum g names item 446 + g, and the views present follow one another in
 * the order front, side, back, attack. Edits stay in the editor's own records until Ok writes them
 * to the table.
 */
#include "editors/graphicinfo/monstergraphicinfoeditor.h"

#include "tests/editors/graphicinfo/graphicinfofixture.h"

#include "core/drawscope.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::MonsterGraphicInfoEditor;
using editors::PreviewPane;

// Items 446.. + g of the records' GraphicNum g.
constexpr int flagsg = 0;       // 446..449, colours 1..4
// The striped picture tells the two custom colours apart: one replaces colour 10 in the upper rows
// and the other colour 9 in the lower rows.
constexpr int colourg = 50;     // 496: rows of colour 10 over rows of colour 9
// The widths are chosen for halving: 33 and 35 are odd and fall between two whole numbers, while
// 320 by 200 gives a large result that still fits a byte.
constexpr int autosizeg = 20;   // 466..469: widths 33, 34, 35, 320
constexpr int backattackg = 30; // 476 front, 477 back, 478 attack

class MonsterGraphicInfoTest : public GraphicInfoTest {
protected:
  // The groups use separate item numbers, so a test picks its pictures through GraphicNum alone.
  // In the first group the colour is the item number less 445, which tells the pane test which
  // item was drawn.
  std::map<int, fixtures::Img1Sample> solidpictures() const override {
    std::map<int, fixtures::Img1Sample> made;
    for (int view = 0; view < 4; ++view)
      made[446 + flagsg + view] = solidpicture(6 + view, 5, static_cast<std::uint8_t>(view + 1));
    fixtures::Img1Sample striped;
    striped.width = 4;
    striped.height = 4;
    // Sixteen pixels row by row: two rows of colour 10, then two rows of colour 9.
    striped.pixels = {10, 10, 10, 10, 10, 10, 10, 10, 9, 9, 9, 9, 9, 9, 9, 9};
    striped.item = core::encode_img1(striped.pixels, 4, 4);
    made[446 + colourg] = striped;
    made[446 + autosizeg] = solidpicture(33, 5, 1);
    made[446 + autosizeg + 1] = solidpicture(34, 6, 1);
    made[446 + autosizeg + 2] = solidpicture(35, 7, 1);
    made[446 + autosizeg + 3] = solidpicture(320, 200, 1);
    made[446 + backattackg] = solidpicture(12, 10, 1);
    made[446 + backattackg + 1] = solidpicture(14, 9, 2);
    made[446 + backattackg + 2] = solidpicture(16, 11, 3);
    return made;
  }

  static tables::monstergraphicinfo& live(std::int16_t n) {
    return tables::gametables().f558.monstergraphicinfo(n);
  }
  // These flags belong to the monster and not to its graphic record. They decide which panes show
  // and also which item a later view uses, so the tests set them before opening the editor.
  static void setviews(std::int16_t n, int side, int back, int attack) {
    tables::monster& monster = tables::gametables().f559.monster(n);
    monster.set_w4_sideimage(side);
    monster.set_w4_backimage(back);
    monster.set_w4_attackimage(attack);
  }
  MonsterGraphicInfoEditor& openeditor() { return open<MonsterGraphicInfoEditor>("GIMonsters"); }
};

TEST_F(MonsterGraphicInfoTest, ThePanesShowTheViewsTheMonsterHasInConsecutiveItems) {
  tables::monstergraphicinfo& record = live(1);
  record.GraphicNum = flagsg;
  record.WidthFront = 3;
  record.HeightFront = 4;
  record.WidthSide = 2;
  record.HeightSide = 5;
  record.WidthAttack = 4;
  record.HeightAttack = 6;
  struct Case {
    int side, back, attack;
    int shown[4]; // items of front, side, back, attack; 0 hidden
  };
  // The front view is present in all cases and takes item 446. A missing view leaves no gap:
  // without a side view the back view is 447, with one it moves on to 448.
  const Case cases[] = {{0, 0, 0, {446, 0, 0, 0}},
                        {0, 1, 1, {446, 0, 447, 448}},
                        {1, 1, 1, {446, 447, 448, 449}},
                        {1, 0, 1, {446, 447, 0, 448}},
                        {0, 1, 0, {446, 0, 447, 0}}};
  for (const Case& c : cases) {
    setviews(1, c.side, c.back, c.attack);
    // A different palette is set before the editor opens, so that the check below can tell a
    // palette put back from one left as the drawing used it.
    const core::PaletteScope leftover(core::thegraphics().gPALETTE_TITLE); // as another window leaves it
    MonsterGraphicInfoEditor& editor = openeditor();
    SCOPED_TRACE(testing::Message() << c.side << c.back << c.attack);
    const core::graphics& store = core::thegraphics();
    EXPECT_EQ(store.curPalette, store.gPALETTE_TITLE); // drawn in the custom palette, the title one put back
    PreviewPane* panes[] = {editor.GraphicA, editor.GraphicB, editor.GraphicC, editor.GraphicD};
    // A pane is twice the recorded width and once the recorded height. The back view has no sizes
    // of its own and uses the front's, so the third entry repeats the first: 3 by 4 gives 6 by 4.
    const int sizes[4][2] = {{6, 4}, {4, 5}, {6, 4}, {8, 6}};
    for (int view = 0; view < 4; ++view) {
      if (c.shown[view] == 0) {
        EXPECT_FALSE(panes[view]->isVisibleTo(&editor)) << view;
        continue;
      }
      // For example, the attack view as item 448 is expected in colour 448 - 445 = 3.
      expectpane(*panes[view], sizes[view][0], sizes[view][1],
                 screencolour(store.gPALETTE_CUSTOM, c.shown[view] - 445));
    }
  }
}

TEST_F(MonsterGraphicInfoTest, PanesAreCentredOnTheirAreasAndKeepTheirTops) {
  setviews(1, 1, 1, 1);
  live(1).WidthFront = 3;
  live(1).HeightFront = 4;
  live(1).WidthSide = 5;
  live(1).WidthAttack = 4;
  MonsterGraphicInfoEditor& editor = openeditor();
  // Left = X1 + (X2 - X1) / 2 - w / 2 - 2, halves to the even neighbour.
  EXPECT_EQ(editor.GraphicA->pos(), QPoint(244, 24)); // 248.5 - 3 - 2
  EXPECT_EQ(editor.GraphicB->pos(), QPoint(402, 24)); // 408.5 - 5 - 2
  // The back pane has the front's width and the same horizontal centre, so its left edge is 244 as
  // well.
  EXPECT_EQ(editor.GraphicC->pos(), QPoint(244, 160));
  EXPECT_EQ(editor.GraphicD->pos(), QPoint(402, 160)); // 408.5 - 4 - 2
  EXPECT_EQ(editor.GraphicA->outerwidth(), 10);
  EXPECT_EQ(editor.GraphicA->outerheight(), 8);

  // With width 0 the left edge is 248.5 - 0 - 2 = 246.5, which goes to the even 246.
  editor.WidthFront->setText("0");
  EXPECT_EQ(editor.GraphicA->outerwidth(), 4);
  EXPECT_EQ(editor.GraphicC->outerwidth(), 4); // the back pane follows the front sizes
  EXPECT_EQ(editor.GraphicA->pos(), QPoint(246, 24));
  // The height is first limited to 255 and then drawn undoubled, so the outer height is 255 + 4 =
  // 259.
  editor.HeightAttack->setText("300");
  EXPECT_EQ(editor.HeightAttack->text(), " 255");
  EXPECT_EQ(editor.GraphicD->outerheight(), 259);
}

TEST_F(MonsterGraphicInfoTest, CustomColoursReplaceColoursTenAndNineInThePanes) {
  tables::file558& table = tables::gametables().f558;
  // The colour words hold one hex digit for each of red, green and blue. A digit of 7 is expected
  // as 252 on screen, so 0x0070 becomes RGB(0, 252, 0).
  table.setpallete(5, 1, 0x0070); // green
  table.setpallete(6, 1, 0x0007); // blue
  live(1).GraphicNum = colourg;
  // Width 2 doubles to 4, so the pane is 4 by 4 and point (3, 3) read below is its last pixel.
  live(1).WidthFront = 2;
  live(1).HeightFront = 4;
  live(1).setcolora(5);
  MonsterGraphicInfoEditor& editor = openeditor();
  const core::graphics& store = core::thegraphics();
  // The first point lies in the rows of colour 10, which ColorA replaces, and the second in the
  // rows of colour 9, which ColorB replaces. The lambda reads the pane afresh at each call, so it
  // sees the latest redraw.
  auto rows = [&] { return std::pair{editor.GraphicA->point(0, 0), editor.GraphicA->point(3, 3)}; };
  EXPECT_EQ(rows(), std::pair(RGB(0, 252, 0), screencolour(store.gPALETTE_MAIN, 9)));
  EXPECT_EQ(editor.BColorA->backcolor(), RGB(0, 252, 0));

  // Both colours share byte11, ColorA in the high nibble and ColorB in the low one. Typing 6
  // beside the stored 5 therefore gives 0x56.
  editor.ColorB->setText("6");
  EXPECT_EQ(rows(), std::pair(RGB(0, 252, 0), RGB(0, 0, 252)));
  EXPECT_EQ(editor.BColorB->backcolor(), RGB(0, 0, 252));
  EXPECT_EQ(editor.monstergraphicinfos(1).byte11, 0x56);

  // Colour 0 means no replacement: the upper rows return to colour 10 of the main palette, and the
  // swatch turns black.
  editor.ColorA->setText("0");
  EXPECT_EQ(rows(), std::pair(screencolour(store.gPALETTE_MAIN, 10), RGB(0, 0, 252)));
  EXPECT_EQ(editor.BColorA->backcolor(), RGB(0, 0, 0));

  // Typed colours stop at 13, although the nibble has room for 15.
  editor.ColorA->setText("14");
  EXPECT_EQ(editor.ColorA->text(), " 13");
  EXPECT_EQ(editor.monstergraphicinfos(1).ColorA(), 13);
  EXPECT_EQ(rows().first, RGB(0, 0, 0)); // colour 13 of the table is still 0
}

TEST_F(MonsterGraphicInfoTest, StoredColoursFourteenAndFifteenChangeNoColour) {
  live(1).GraphicNum = colourg;
  live(1).WidthFront = 2;
  live(1).HeightFront = 4;
  // The limit of 13 applies to typing only. Values already stored above it are shown as they are,
  // and the panes keep their own colours 10 and 9.
  live(1).byte11 = 0xFE; // ColorA 15, ColorB 14
  MonsterGraphicInfoEditor& editor = openeditor();
  const core::graphics& store = core::thegraphics();
  EXPECT_EQ(editor.ColorA->text(), " 15");
  EXPECT_EQ(editor.ColorB->text(), " 14");
  EXPECT_EQ(editor.BColorA->backcolor(), RGB(0, 0, 0));
  EXPECT_EQ(editor.BColorB->backcolor(), RGB(0, 0, 0));
  EXPECT_EQ(editor.GraphicA->point(0, 0), screencolour(store.gPALETTE_MAIN, 10));
  EXPECT_EQ(editor.GraphicA->point(0, 3), screencolour(store.gPALETTE_MAIN, 9));
  editor.BColorA->click();
  ASSERT_NE(shownpicker(), nullptr);
  EXPECT_EQ(shownpicker()->selectedpalette, 0); // no colour of the table to frame
  // Editing another field must leave the stored colours alone, so byte11 is still 0xFE and has not
  // been brought down to 13.
  editor.GraphicNum->setText("1");
  EXPECT_EQ(editor.monstergraphicinfos(1).byte11, 0xFE);
}

// Half widths go to the even neighbour: 33 / 2 = 16.5 gives 16, but 35 / 2 = 17.5 gives 18.
// Heights are taken whole. In the case with back and attack views, the attack size comes from the
// third item, 16 by 11, giving 8 by 11; the 14 by 9 back picture is passed over because the back
// view has no size fields.
TEST_F(MonsterGraphicInfoTest, AutocalculateTakesHalfTheWidthsAndTheHeightsOfTheViewsPresent) {
  struct Case {
    int g;
    int side, back, attack;
    int front[2], sidesize[2], attacksize[2];
  };
  // Views the monster lacks keep their sizes (7, 7).
  const Case cases[] = {{autosizeg, 0, 0, 0, {16, 5}, {7, 7}, {7, 7}},
                        {autosizeg + 1, 0, 0, 0, {17, 6}, {7, 7}, {7, 7}},
                        {autosizeg + 2, 0, 0, 0, {18, 7}, {7, 7}, {7, 7}},
                        {autosizeg + 3, 0, 0, 0, {160, 200}, {7, 7}, {7, 7}},
                        {autosizeg, 1, 0, 1, {16, 5}, {17, 6}, {18, 7}},
                        {backattackg, 0, 1, 1, {6, 10}, {7, 7}, {8, 11}},
                        {200, 1, 1, 1, {0, 0}, {0, 0}, {0, 0}}}; // items beyond the file
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    setviews(1, c.side, c.back, c.attack);
    // The four sizes are set to 7 again for each case, so a view the monster lacks can be seen to
    // keep its size and not one left by the case before.
    for (auto member : {&tables::monstergraphicinfo::WidthSide, &tables::monstergraphicinfo::HeightSide,
                        &tables::monstergraphicinfo::WidthAttack, &tables::monstergraphicinfo::HeightAttack})
      live(1).*member = 7;
    MonsterGraphicInfoEditor& editor = openeditor();
    // The number has to be typed before the click, since the sizes are worked out from the items
    // it names. With 200 these start at 446 + 200 = 646, and the views present get size 0.
    editor.GraphicNum->setText(QString::number(c.g));
    editor.AutoCalcSizes->click();
    const tables::monstergraphicinfo& record = editor.monstergraphicinfos(1);
    EXPECT_EQ(record.WidthFront, c.front[0]);
    EXPECT_EQ(record.HeightFront, c.front[1]);
    EXPECT_EQ(record.WidthSide, c.sidesize[0]);
    EXPECT_EQ(record.HeightSide, c.sidesize[1]);
    EXPECT_EQ(record.WidthAttack, c.attacksize[0]);
    EXPECT_EQ(record.HeightAttack, c.attacksize[1]);
    // The click must also refresh the text boxes and redraw the panes, not just change the record.
    EXPECT_EQ(editor.WidthFront->text(), QStringLiteral(" %1").arg(c.front[0]));
    EXPECT_EQ(editor.HeightAttack->text(), QStringLiteral(" %1").arg(c.attacksize[1]));
    EXPECT_EQ(editor.GraphicA->outerwidth(), 2 * c.front[0] + 4);
  }
}

TEST_F(MonsterGraphicInfoTest, BrowsingChangesNoRecordAndOkWritesTheItemUnchanged) {
  tables::file558& table = tables::gametables().f558;
  // The values include ones that typing would not allow. For n = 27, byte11 is 243 = 0xF3, so
  // ColorA is 15, above the limit of 13. Browsing must show such a value without storing a limited
  // one.
  for (std::int16_t n = 1; n <= 27; ++n) {
    tables::monstergraphicinfo& record = table.monstergraphicinfo(n);
    record.Byte0 = static_cast<std::uint8_t>(n);
    record.GraphicNum = static_cast<std::uint8_t>(200 + n);
    record.Byte2 = static_cast<std::uint8_t>(255 - n);
    record.Byte3 = 0x80;
    record.WidthFront = static_cast<std::uint8_t>(3 * n);
    record.HeightSide = 250;
    record.byte10 = static_cast<std::uint8_t>(0xF0 | (n % 16));
    record.byte11 = static_cast<std::uint8_t>(n * 9);
  }
  // This puts the records into item 558 before the copy is taken, so that the copy and the result
  // of Ok can be compared.
  table.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  MonsterGraphicInfoEditor& editor = openeditor();
  EXPECT_EQ(editor.windowTitle(), "Monster Graphic Info");
  ASSERT_EQ(editor.MonsterGraphicInfoList->listcount(), 27);
  EXPECT_EQ(editor.MonsterGraphicInfoList->cell(0, 1), "Scorpion");
  EXPECT_EQ(editor.MonsterGraphicInfoList->cell(26, 0), "26");
  EXPECT_EQ(editor.MonsterGraphicInfoList->cell(26, 1), "Grey Lord");
  for (int row = 26; row >= 0; --row)
    editor.MonsterGraphicInfoList->setlistindex(row);
  // The selection counts from 1, so row 0 is record 1. Its byte10 is 0xF0 | 1 = 0xF1, which gives
  // group 15 and transparent pixel 1 in the boxes below.
  EXPECT_EQ(editor.selectedmonstergraphicinfos, 1);
  EXPECT_EQ(editor.GraphicGroup->text(), " 15");
  EXPECT_EQ(editor.TransparentPixel->text(), " 1");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

TEST_F(MonsterGraphicInfoTest, NibbleBoxesKeepTheOtherNibbleAndShowTheTransparentColour) {
  // The high nibble 3 is the graphic group and the low nibble 5 the transparent pixel.
  live(2).byte10 = 0x35;
  MonsterGraphicInfoEditor& editor = openeditor();
  editor.MonsterGraphicInfoList->setlistindex(1);
  const core::graphics& store = core::thegraphics();
  EXPECT_EQ(editor.BColorTransparent->backcolor(), screencolour(store.gPALETTE_MAIN, 5));
  // 20 is limited to 15, the most a nibble holds, so 0x35 becomes 0x3F. Typing group 2 then
  // changes only the high nibble, giving 0x2F.
  editor.TransparentPixel->setText("20");
  EXPECT_EQ(editor.TransparentPixel->text(), " 15");
  EXPECT_EQ(editor.monstergraphicinfos(2).byte10, 0x3F);
  EXPECT_EQ(editor.BColorTransparent->backcolor(), screencolour(store.gPALETTE_MAIN, 15));
  editor.GraphicGroup->setText("2");
  EXPECT_EQ(editor.monstergraphicinfos(2).byte10, 0x2F);
  EXPECT_EQ(live(2).byte10, 0x35); // until Ok
}

} // namespace
} // namespace editortests
