/*
 * Checks which picture and placement the floor decoration editor picks from its lists, how it
 * draws them, and what Ok and Cancel leave in the tables. Canvas coordinates are twice the
 * viewport's, and group n has its placements in record n + 1. The first decoration, 00, is tied to
 * group 1; the decoration in row r after it has its group number in table entry r. Placements,
 * group numbers and offsets are edited in working copies, which Ok writes back and Cancel drops.
 */
#include "editors/placement/floordecorationgraphicinfoeditor.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

#include <QTest>

namespace {

using editors::FloorDecorationGraphicInfoEditor;

// Decoration 1's first picture: 8 x 4, its left half see-through (colour
// 10), its right half colour 5. Its third picture (offset 2) is solid colour
// 6; decoration 2's first picture solid colour 7.
constexpr int halfclear = 241;
constexpr int offset2 = 243;
// Decoration 2 starts six pictures after decoration 1, and the offset is added to that start:
// offset 2 turns 241 into 243 and 247 into 249.
constexpr int decoration2 = 247;

class FloorDecorationEditorTest : public placementtests::PlacementTest {
protected:
  std::map<int, fixtures::Img1Sample> sprites() const override {
    return {{halfclear, fixtures::paintedimg1(8, 4, [](int x, int) { return x < 4 ? 10 : 5; })},
            {offset2, solid(8, 4, 6)},
            {decoration2, solid(8, 4, 7)}};
  }
  // Every placement starts at viewport (20, 20)-(27, 23), drawn at canvas (40, 40), 16 x 8.
  void SetUp() override {
    PlacementTest::SetUp();
    // Records 1 to 3 are groups 0 to 2. They all start out alike, so a test that has to see a
    // change of group or location must first set one record apart.
    for (std::int16_t g = 1; g <= 3; ++g)
      for (std::int16_t l = 1; l <= 9; ++l)
        place(live().floordecorationinfo(g, l), 20, 20, 27, 23);
  }
  // Looks the tables up on each call, so tests can go on using it after saveandreopen() without
  // holding an older reference.
  static tables::file558& live() { return tables::gametables().f558; }
  FloorDecorationGraphicInfoEditor& floordecorations() {
    return open<FloorDecorationGraphicInfoEditor>("GIFloorDecorations");
  }
  static COLORREF at(FloorDecorationGraphicInfoEditor& editor, int x, int y) {
    return editor.preview->Graphic->point(x, y);
  }
  static QString rownumber(ui::ListBox* list) { return list->cell(list->listindex(), 0); }
  // The item that names the list's last row holds bytes above 0x7F.
  std::string mapname(int i) const override { return i == 300 ? "Caf\xE9 \x80" : PlacementTest::mapname(i); }
};

TEST_F(FloorDecorationEditorTest, OpensOnDecoration00InGroup1AtD3LeftWithItsPictureInThePlacement) {
  tables::decorationinfo& set2 = live().floordecorationinfo(2, 1);
  place(set2, 20, 20, 27, 23);
  set2.width = 9;
  set2.height = 11;
  // Record 1 is group 0. Its different corners would show up in the boxes if the group number were
  // used as the record number.
  place(live().floordecorationinfo(1, 1), 60, 60, 70, 70);

  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Foor Decoration Graphic Info Editor");
  // Stops the test here if the count is wrong, before cells of missing rows are read.
  ASSERT_EQ(editor.CGDecorationList->listcount(), 10);
  EXPECT_EQ(editor.CGDecorationList->cell(9, 0), "09");
  // Map names are Windows-1252 bytes: 0xE9 is an e with an acute accent, 0x80 the euro sign.
  EXPECT_EQ(editor.CGDecorationList->cell(9, 1), QString::fromUtf8("[Kind300] Caf\u00E9 \u20AC"));
  ASSERT_EQ(editor.CGLocationList->listcount(), 9);
  EXPECT_EQ(editor.CGLocationList->cell(0, 0), "01");
  EXPECT_EQ(editor.CGLocationList->cell(8, 0), "09");
  EXPECT_EQ(editor.CGLocationList->cell(8, 1), "D1 Right");
  EXPECT_EQ(editor.CGGroupList->cell(2, 1), "Group 2");

  EXPECT_EQ(rownumber(editor.CGDecorationList), "00");
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 1");
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Left");
  // The boxes show a number with a space in front, although tests type it without one.
  const std::pair<ui::TextBox*, const char*> boxes[] = {
      {editor.X1Coord, " 20"}, {editor.Y1Coord, " 20"}, {editor.X2Coord, " 27"}, {editor.Y2Coord, " 23"},
      {editor.GWidth, " 9"},   {editor.GHeight, " 11"}, {editor.GOffset, " 0"}};
  for (const auto& [box, text] : boxes)
    EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
  // A group picked for decoration 00 could never be stored.
  EXPECT_FALSE(editor.CGGroupList->isEnabled());

  EXPECT_EQ(editor.selectedimage, halfclear);
  EXPECT_EQ(at(editor, 40, 40), maincolour(placementtests::ceilingcolour)); // see-through, unmirrored
  // The 8 picture columns fill 16 canvas columns, so the coloured right half starts at 40 + 8.
  EXPECT_EQ(at(editor, 48, 40), maincolour(5));
  EXPECT_EQ(at(editor, 55, 47), maincolour(5));
  // This pixel and the next lie just past the right and the bottom edge of the 16 x 8 drawing.
  EXPECT_EQ(at(editor, 56, 47), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(editor, 55, 48), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(editor.preview->GLocRect[0]->rect(), QRect(40, 40, 16, 8));
  // The select box and the handle sit 16 canvas pixels left of and above the drawing's corner at
  // (40, 40).
  EXPECT_EQ(editor.preview->GSelectBox[0]->rect().topLeft(), QPoint(24, 24));
  EXPECT_EQ(editor.preview->GLocPointer[0]->pos(), QPoint(24, 24));
  EXPECT_TRUE(editor.preview->GLocPointer[0]->isVisible());
}

TEST_F(FloorDecorationEditorTest, OkWithoutEditsLeavesTheThreeTablesAsTheyWere) {
  // Neighbouring entries differ, so numbers or offsets written back one entry off would change the
  // bytes compared below.
  for (std::int16_t k = 1; k <= 10; ++k) {
    live().setfloordecorationoffset(k, static_cast<std::uint8_t>(k + 20));
    live().setfloordecorationnumber(k, static_cast<std::uint8_t>(k % 3));
  }
  // Row 9 uses entry 9, so entry 10 belongs to no row, and Ok has to leave its 7 alone.
  live().setfloordecorationnumber(10, 7);
  live().setfloordecorationnumber(5, 9); // a group without a row
  live().floordecorationinfo(3, 9).width = 44;
  // Puts the changes into item 558 first, so that the bytes taken next already contain them.
  live().update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);

  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  editor.CGDecorationList->setlistindex(5); // decoration 6 takes number 5
  EXPECT_EQ(editor.CGGroupList->listindex(), -1);
  EXPECT_FALSE(editor.X1Coord->isEnabled());
  EXPECT_FALSE(editor.preview->GLocPointer[0]->isVisible());
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
  EXPECT_EQ(live().floordecorationnumber(10), 7);
}

TEST_F(FloorDecorationEditorTest, AGroupClickAssignsTheDecorationAndOkStoresItOneEntryDown) {
  // Record 3 is group 2; its own corners make the switch of group visible in the boxes.
  place(live().floordecorationinfo(3, 1), 30, 31, 32, 33);
  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  editor.CGDecorationList->setlistindex(3); // "03"
  EXPECT_TRUE(editor.CGGroupList->isEnabled());
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  editor.CGGroupList->setlistindex(2);
  // The working copy counts decorations from 1, so row 03 is decoration 4 here, while its table
  // entry is 3.
  EXPECT_EQ(editor.decorationgroups(4), 2);
  EXPECT_EQ(editor.X1Coord->text(), " 30");
  EXPECT_EQ(editor.Y2Coord->text(), " 33");

  editor.CGLocationList->setlistindex(4); // another location keeps the group
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 2");
  // Visiting other rows shows that the assignment reached decoration 4 alone and is still there on
  // return.
  editor.CGDecorationList->setlistindex(1);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  editor.CGDecorationList->setlistindex(0);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 1");
  EXPECT_FALSE(editor.CGGroupList->isEnabled());
  editor.CGDecorationList->setlistindex(3);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 2");
  // The tables still hold the old group, since Ok has not been clicked.
  EXPECT_EQ(live().floordecorationnumber(3), 0);

  editor.Ok->click();
  saveandreopen();
  EXPECT_EQ(live().floordecorationnumber(3), 2);
  // Entry 4 belongs to the next row, 04; a 2 here would mean the number was stored without the
  // shift.
  EXPECT_EQ(live().floordecorationnumber(4), 0);
  FloorDecorationGraphicInfoEditor& reopened = floordecorations();
  reopened.CGDecorationList->setlistindex(3);
  EXPECT_EQ(rowname(reopened.CGGroupList), "Group 2");
}

TEST_F(FloorDecorationEditorTest, TheOffsetBelongsToTheLocationForEveryDecoration) {
  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  editor.CGLocationList->setlistindex(3); // "D2 Left"
  editor.GOffset->setText("2");
  EXPECT_EQ(editor.selectedimage, offset2);
  EXPECT_EQ(at(editor, 40, 40), maincolour(6));
  editor.CGDecorationList->setlistindex(1);
  // The offset stays with the location when the decoration changes: 247 + 2 is 249.
  EXPECT_EQ(editor.selectedimage, decoration2 + 2);
  editor.CGLocationList->setlistindex(0);
  EXPECT_EQ(editor.GOffset->text(), " 0");
  EXPECT_EQ(editor.selectedimage, decoration2);
  EXPECT_EQ(at(editor, 40, 40), maincolour(7));

  editor.GOffset->setText("300");
  // An offset is held to one byte, so 300 becomes 255.
  EXPECT_EQ(editor.GOffset->text(), " 255");
  editor.Cancel->click();
  EXPECT_EQ(live().floordecorationoffset(1), 0);
  // The checks go on through editor, so opening again has to bring back the same window object
  // with freshly loaded values.
  floordecorations().CGLocationList->setlistindex(3);
  EXPECT_EQ(editor.GOffset->text(), " 0"); // Cancel dropped the edit

  editor.GOffset->setText("2");
  editor.Ok->click();
  // Location 4, the fourth row, is the only one edited after the reopening, so all other entries
  // must still be 0.
  for (std::int16_t k = 1; k <= 10; ++k)
    EXPECT_EQ(live().floordecorationoffset(k), k == 4 ? 2 : 0) << k;
}

TEST_F(FloorDecorationEditorTest, TheThreeRightLocationsMirrorThePicture) {
  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  for (int row = 0; row < 9; ++row) {
    editor.CGLocationList->setlistindex(row);
    // The locations come in threes with the right one last, so rows 2, 5 and 8 are mirrored.
    const bool right = row % 3 == 2;
    EXPECT_EQ(at(editor, 40, 40), right ? maincolour(5) : maincolour(placementtests::ceilingcolour)) << row;
    EXPECT_EQ(at(editor, 55, 40), right ? maincolour(placementtests::ceilingcolour) : maincolour(5)) << row;
    // The mirror flag belongs to the shared graphics object and has to be 0 again after each
    // drawing, or it would carry over to later ones.
    EXPECT_EQ(core::thegraphics().gMirrored, 0);
  }
}

TEST_F(FloorDecorationEditorTest, AReversedCornerIsDrawnOnePixelBeyondTheOtherAndStaysAsTyped) {
  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  // The first corner stays at (20, 20). An x2 of 10 is drawn as 21, two viewport columns or 4
  // canvas pixels; an x2 of 20 is not reversed and gives one column or 2 pixels. The same holds
  // for y2.
  const struct {
    const char* x2;
    const char* y2;
    QRect drawn;
  } cases[] = {{"10", "23", QRect(40, 40, 4, 8)},
               {"20", "23", QRect(40, 40, 2, 8)},
               {"27", "5", QRect(40, 40, 16, 4)},
               {"27", "20", QRect(40, 40, 16, 2)}};
  for (const auto& c : cases) {
    editor.X2Coord->setText(c.x2);
    editor.Y2Coord->setText(c.y2);
    EXPECT_EQ(editor.preview->GLocRect[0]->rect(), c.drawn) << c.x2 << "," << c.y2;
    EXPECT_EQ(editor.X2Coord->text(), QString(" ") + c.x2);
    // The working copy gets the typed corner, not the 21 used for drawing.
    EXPECT_EQ(editor.decorationinfos(2, 1).x2, QString(c.x2).toInt());
    EXPECT_EQ(editor.decorationinfos(2, 1).y2, QString(c.y2).toInt());
  }
  // A 4 x 2 drawing of the half see-through picture: two columns each.
  editor.X2Coord->setText("10");
  // Y2 is still 20 from the last case, hence a height of one viewport row, 2 canvas pixels.
  EXPECT_EQ(editor.preview->GLocRect[0]->rect(), QRect(40, 40, 4, 2));
  EXPECT_EQ(at(editor, 41, 40), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(editor, 43, 41), maincolour(5));
  EXPECT_EQ(at(editor, 44, 41), maincolour(placementtests::ceilingcolour));

  editor.GWidth->setText("77");
  editor.GHeight->setText("999");
  EXPECT_EQ(editor.decorationinfos(2, 1).width, 77);
  EXPECT_EQ(editor.decorationinfos(2, 1).height, 255);
  EXPECT_EQ(editor.GHeight->text(), " 255");
}

TEST_F(FloorDecorationEditorTest, TheHandleDragsThePlacementWithItsSizeAndTheBoxesFollow) {
  FloorDecorationGraphicInfoEditor& editor = floordecorations();
  ui::DragHandle& handle = *editor.preview->GLocPointer[0];
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  // From (4, 4) to (24, 14) is 20 by 10 canvas pixels, so the placement moves 10 by 5 in the
  // viewport.
  QTest::mouseMove(&handle, QPoint(24, 14));
  EXPECT_EQ(editor.X1Coord->text(), " 30");
  EXPECT_EQ(editor.Y1Coord->text(), " 25");
  EXPECT_EQ(handle.pos(), QPoint(24, 24)); // stays until the release
  // Mouse points are relative to the handle, which has not moved yet, so the release names the
  // same point as the move and adds no further distance.
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(24, 14));
  EXPECT_EQ(handle.pos(), QPoint(44, 34));
  const tables::decorationinfo& moved = editor.decorationinfos(2, 1);
  // The far corner moves by the same 10 and 5, from (27, 23) to (37, 28).
  EXPECT_EQ(moved.x2, 37);
  EXPECT_EQ(moved.y2, 28);
  EXPECT_EQ(editor.X2Coord->text(), " 37");
  EXPECT_EQ(live().floordecorationinfo(2, 1).x1, 20);
}

} // namespace
