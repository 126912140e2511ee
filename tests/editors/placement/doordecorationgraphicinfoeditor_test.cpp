/*
 * Drives the door decoration editor through its lists, boxes and drag handle, and reads the result
 * back from preview pixels, the editor's working copies and the saved tables. Canvas coordinates
 * are twice the viewport's, and a placement counts from the top left corner of the door it sits
 * on. Group n has its placements in record n + 1. Edits stay in the working copies until Ok, while
 * a palette confirmed in its own window goes straight to the tables. Tests that need special table
 * values set them before they open the window.
 */
#include "editors/placement/doordecorationgraphicinfoeditor.h"

#include "platform/ui/draghandle.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tests/editors/placement/decorationtest.h"

#include <QTest>

namespace {

using editors::DoorDecorationGraphicInfoEditor;

constexpr int doorcolour = 7;
constexpr int radoorcolour = 3;

class DoorDecorationTest : public placementtests::DecorationTest {
protected:
  // The keys are picture numbers: decoration n is picture 302 + n, so 307 is decoration 5. Of the
  // doors here only 118 has colour 3, so a single door pixel tells which kind was drawn.
  std::map<int, fixtures::Img1Sample> sprites() const override {
    // Decoration 1: colour 5 left, colour 6 right, its top row see-through (colour 9).
    const auto decoration = fixtures::paintedimg1(10, 10, [](int x, int y) {
      return y == 0 ? 9 : x < 5 ? 5 : 6;
    });
    return {{303, decoration},
            {307, decoration},
            {108, solid(20, 20, doorcolour)},
            {109, solid(20, 20, doorcolour)},
            {110, solid(20, 20, doorcolour)},
            {118, solid(20, 20, radoorcolour)}};
  }
  void SetUp() override {
    DecorationTest::SetUp();
    tables::file558& live = tables::gametables().f558;
    // The closed doors, 20 x 20 each: D3 at viewport (60, 30), D2 at (100, 20), D1 at (20, 10).
    const struct {
      std::int16_t rect;
      int x, y;
    } doors[] = {{71, 60, 30}, {41, 100, 20}, {11, 20, 10}};
    for (const auto& door : doors) {
      tables::graphicrect& rect = live.graphicrect(door.rect);
      rect.x1 = static_cast<std::uint8_t>(door.x);
      rect.y1 = static_cast<std::uint8_t>(door.y);
      // Corners are inclusive: 60 + 19 gives columns 60 to 79, which are 20 viewport pixels or 40
      // on the canvas.
      rect.x2 = static_cast<std::uint8_t>(door.x + 19);
      rect.y2 = static_cast<std::uint8_t>(door.y + 19);
    }
    // Colour c has its palette value at entry c + 1. The value divided by 10, halves rounded to
    // even, is the main colour: 25 gives 2.5 and so 2, 35 gives 3.5 and so 4.
    live.setd3doordecorationpalette(6, 25);             // colour 5 at D3: main colour 2
    live.setd3doordecorationpalette(7, 35);             // colour 6 at D3: main colour 4
    live.setd2doordecorationpalette(6, 155);            // colour 5 at D2: main colour 16, black
    live.setd2doordecorationpalette(7, 45);             // colour 6 at D2: main colour 4 (45 / 10 to even)
    live.setd3doordecorationpalette(doorcolour + 1, 5); // doors would turn colour 0 (D3 colours)
    // Decoration 1 joins group 1, whose placements are in record 2, the record the loop below
    // fills.
    live.setdoordecorationnumber(1, 1);
    for (std::int16_t l = 1; l <= 3; ++l)
      place(live.doordecorationinfo(2, l), 2, 3, 11, 12); // 20 x 20 on the canvas
  }
  DoorDecorationGraphicInfoEditor& dooreditor() {
    return open<DoorDecorationGraphicInfoEditor>("GIDoorDecorations");
  }
};

TEST_F(DoorDecorationTest, OpensOnDecoration1InItsGroupAtD3CenterOnAPorticullasWithThePictureOnTheDoor) {
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Door Decoration Graphic Info Editor");
  EXPECT_EQ(editor.CGDecorationList->listcount(), 12);
  EXPECT_EQ(editor.CGDecorationList->cell(0, 1), "[Kind303] Name 303");
  EXPECT_EQ(editor.CGDecorationList->cell(11, 0), "11");
  EXPECT_EQ(editor.CGDecorationList->cell(11, 1), "[Kind314] Name 314");
  EXPECT_EQ(editor.CGGroupList->cell(3, 1), "Group 3");
  EXPECT_EQ(editor.CGDoorList->cell(3, 1), "Ra");
  EXPECT_EQ(editor.CGDecorationList->listindex(), 0);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 1");
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Center");
  EXPECT_EQ(rowname(editor.CGDoorList), "Porticullas");
  EXPECT_EQ(editor.X1Coord->text(), " 2");
  EXPECT_EQ(editor.selectedimage, 303);
  // Door 108 at canvas (120, 60) in main colours; the decoration at (124, 66), 20 x 20.
  EXPECT_EQ(at(editor, 121, 61), maincolour(doorcolour));
  // The door's last pixel: 20 viewport pixels are 40 on the canvas, so it ends at 120 + 39 and 60
  // + 39.
  EXPECT_EQ(at(editor, 159, 99), maincolour(doorcolour));
  EXPECT_EQ(at(editor, 124, 66), maincolour(doorcolour)); // colour 9 leaves the door
  // Ten picture rows fill 20 canvas rows, so the see-through top row takes 66 and 67, and 68 is
  // the first row with colour.
  EXPECT_EQ(at(editor, 124, 68), maincolour(2));
  EXPECT_EQ(at(editor, 143, 85), maincolour(4));
  EXPECT_EQ(editor.preview->GSelectBox[0]->rect().topLeft(), QPoint(124, 66)); // no offset
  EXPECT_EQ(editor.preview->GLocPointer[0]->pos(), QPoint(124, 66));
  EXPECT_TRUE(editor.preview->GLocRect.empty());
}

TEST_F(DoorDecorationTest, D3AndD2TakeTheirTablesColoursD1TheMainOnesAndEachKindItsDoor) {
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  editor.CGLocationList->setlistindex(1); // D2: door at (200, 40), decoration at (204, 46)
  EXPECT_EQ(at(editor, 201, 41), maincolour(doorcolour));
  EXPECT_EQ(at(editor, 204, 48), maincolour(16));
  EXPECT_EQ(at(editor, 223, 65), maincolour(4));
  EXPECT_EQ(at(editor, 121, 61), maincolour(placementtests::ceilingcolour)); // no D3 door
  editor.CGLocationList->setlistindex(2); // D1: door at (40, 20), decoration at (44, 26)
  EXPECT_EQ(at(editor, 44, 28), maincolour(5));
  EXPECT_EQ(at(editor, 63, 45), maincolour(6));
  // Picture 118 is the door for D2, so the location has to go back there before the kind changes.
  editor.CGLocationList->setlistindex(1);
  editor.CGDoorList->setlistindex(3); // "Ra" at D2 is picture 118
  EXPECT_EQ(editor.selecteddoor, 4);
  EXPECT_EQ(at(editor, 201, 41), maincolour(radoorcolour));
  EXPECT_EQ(editor.selectedlocation, 2);
}

TEST_F(DoorDecorationTest, AGroupClickAssignsTheDecorationAndOkStoresIt) {
  tables::file558& live = tables::gametables().f558;
  place(live.doordecorationinfo(3, 1), 30, 31, 32, 33);
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  editor.CGDecorationList->setlistindex(4);
  EXPECT_EQ(editor.selectedimage, 307);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  // Clicking a group row assigns that group to the chosen decoration in the working copy and loads
  // the group's placement, here record 3 as filled above.
  editor.CGGroupList->setlistindex(2);
  EXPECT_EQ(editor.decorationgroups(5), 2);
  EXPECT_EQ(editor.X1Coord->text(), " 30");
  EXPECT_EQ(editor.Y2Coord->text(), " 33");
  // The group click has already switched records, so 77 goes to record 3 and not to the one
  // decoration 5 showed before.
  editor.GHeight->setText("77");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  saveandreopen();
  EXPECT_EQ(tables::gametables().f558.doordecorationnumber(5), 2);
  EXPECT_EQ(tables::gametables().f558.doordecorationnumber(1), 1);
  EXPECT_EQ(tables::gametables().f558.doordecorationinfo(3, 1).height, 77);
}

TEST_F(DoorDecorationTest, OnePixelAndReversedPlacementsDrawTwoAndFourPixelsWide) {
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  editor.X2Coord->setText("2");
  editor.Y2Coord->setText("3");
  // Both corners are now (2, 3), one viewport pixel, which covers canvas columns 124 and 125 and
  // rows 66 and 67.
  EXPECT_EQ(at(editor, 125, 67), maincolour(4)); // the whole picture in 2 x 2
  EXPECT_EQ(at(editor, 126, 67), maincolour(doorcolour));
  editor.X2Coord->setText("0"); // x2 = x1 - 2: drawn as x1 + 1
  // Viewport columns 2 and 3 make four canvas columns, 124 to 127.
  EXPECT_EQ(at(editor, 127, 67), maincolour(4));
  EXPECT_EQ(at(editor, 128, 67), maincolour(doorcolour));
  // Only the drawing replaces the reversed corner; the box and the working copy keep the 0 that
  // was typed.
  EXPECT_EQ(editor.X2Coord->text(), " 0");
  EXPECT_EQ(editor.decorationinfos(2, 1).x2, 0);
}

TEST_F(DoorDecorationTest, ADragKeepsTheSizeAndStopsAt255) {
  tables::file558& live = tables::gametables().f558;
  place(live.doordecorationinfo(2, 1), 100, 3, 140, 12);
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  ui::DragHandle& handle = *editor.preview->GLocPointer[0];
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  // The move of 496 canvas pixels is 248 in the viewport and would take x1 from 100 to 348.
  // Instead x2 stops at 255 and x1 at 255 - 40 = 215, so the placement is still 41 wide.
  QTest::mouseMove(&handle, QPoint(500, 4));
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(500, 4));
  EXPECT_EQ(editor.decorationinfos(2, 1).x1, 215);
  EXPECT_EQ(editor.decorationinfos(2, 1).x2, 255);
  EXPECT_EQ(editor.decorationinfos(2, 1).y1, 3);
  EXPECT_EQ(handle.pos(), QPoint(2 * 215 + 120, 66));
}

TEST_F(DoorDecorationTest, CancelAfterAReturnedPaletteKeepsThePaletteAndDropsTheRest) {
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  // This edit comes before the group click, because afterwards the box would write to group 3's
  // record and the check of record 2 below would prove nothing.
  editor.Y1Coord->setText("50");
  editor.CGGroupList->setlistindex(3);
  returnpalette(editor, 42);
  EXPECT_EQ(tables::gametables().f558.d3doordecorationpalette(1), 42);
  editor.Cancel->click();
  saveandreopen();
  tables::file558& reopened = tables::gametables().f558;
  EXPECT_EQ(reopened.d3doordecorationpalette(1), 42);
  EXPECT_EQ(reopened.doordecorationinfo(2, 1).y1, 3);
  EXPECT_EQ(reopened.doordecorationnumber(1), 1);
}

TEST_F(DoorDecorationTest, AGroupWithoutARowShowsNoPlacementAndOkWithoutEditsKeepsItem558) {
  tables::file558& live = tables::gametables().f558;
  live.setdoordecorationnumber(3, 6);
  live.doordecorationinfo(4, 3).width = 9;
  // The changes go into item 558 before its bytes are taken; otherwise the comparison at the end
  // would start from a state without them.
  live.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  DoorDecorationGraphicInfoEditor& editor = dooreditor();
  editor.CGDecorationList->setlistindex(2);
  EXPECT_EQ(editor.CGGroupList->listindex(), -1);
  EXPECT_FALSE(editor.preview->GSelectBox[0]->isVisible());
  EXPECT_FALSE(editor.GWidth->isEnabled());
  // With no group selected, changing the location or the door must neither fail nor write a
  // placement anywhere.
  editor.CGLocationList->setlistindex(2);
  editor.CGDoorList->setlistindex(1);
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
