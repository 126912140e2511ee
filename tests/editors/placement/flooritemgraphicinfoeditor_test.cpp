/*
 * Checks how the floor item editor places, scales, mirrors and colours an item's sprites at five
 * points of a location, and what it stores. Canvas coordinates are twice the viewport's, and a
 * sprite is centred on its point with its bottom edge there. Group n has its points in record n +
 * 1. Points are edited in a working copy until Ok, whereas item records are read from the tables
 * as they stand and a confirmed palette is written to them at once. The draw flags, with the niche
 * as the fifth, belong to the window and are not stored.
 */
#include "editors/placement/flooritemgraphicinfoeditor.h"

#include "editors/placement/custompaletteeditor.h"
#include "platform/ui/checkbox.h"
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

using editors::FloorItemGraphicInfoEditor;

// These differ from each other and from the item's colours 5 and 6, so one pixel tells which
// picture was drawn there.
constexpr int nichecolour = 3;
constexpr int wallcolour = 7;
constexpr int ornamentcolour = 11;

class FloorItemTest : public placementtests::PlacementTest {
protected:
  // An item's picture is 360 plus its GraphicNum, and its niche view is the picture after that.
  std::map<int, fixtures::Img1Sample> sprites() const override {
    // Item 360 (GraphicNum 0): colour 5 left, colour 6 right; 361 its niche view; walls of D1 to D3.
    return {{360, fixtures::paintedimg1(10, 9, [](int x, int) { return x < 5 ? 5 : 6; })},
            {361, solid(10, 9, nichecolour)},
            {124, solid(4, 4, ornamentcolour)},
            {86, solid(16, 16, wallcolour)},
            {87, solid(16, 16, wallcolour)},
            {88, solid(16, 16, wallcolour)}};
  }
  void SetUp() override {
    PlacementTest::SetUp();
    tables::file558& live = tables::gametables().f558;
    // Record 1 is the item in the first row of the list, the one the window opens on.
    tables::itemgraphicinfo& item = live.itemgraphicinfo(1);
    item.width = 5; // drawn 10 x 9 at D3
    item.height = 9;
    // Five points 30 viewport pixels apart at every location of group 1: canvas x 40, 100, .., 280.
    for (std::int16_t l = 1; l <= 10; ++l)
      for (std::int16_t p = 1; p <= 5; ++p)
        setpoint(1, l, p, 20 + 30 * (p - 1), 60);
    // Colour c has its value at entry c + 1, and the value divided by 10, halves rounded to even,
    // is the main colour: 35 gives 4, 81 gives 8.
    live.setd3flooritempalette(6, 35);       // colour 5 at D3: main colour 4
    live.setd3flooritempalette(7, 81);       // colour 6 at D3: main colour 8
    live.setd2flooritempalette(6, 25);       // colour 5 at D2: main colour 2
    live.setd3walldecorationpalette(12, 25); // the ornament at D3: main colour 2
    live.setd3walldecorationpalette(8, 5);   // walls would turn colour 0 (D3 colours)
    // An ornament drawn with the item palette would come out as colour 0 instead of main colour 2,
    // so a mix-up of the two palettes shows.
    live.setd3flooritempalette(ornamentcolour + 1, 5);
  }
  // Changes a copy of the whole point group, so the group has to be set again at the end for the
  // change to reach the tables. Coordinate 1 is x and 2 is y; group is the record number, one
  // above the number in the list.
  static void setpoint(std::int16_t group, std::int16_t location, std::int16_t point, int x, int y) {
    tables::file558& live = tables::gametables().f558;
    tables::drawlocgroup g = live.FloorItemGroup(group, location);
    g.setloc(point, 1, static_cast<std::uint8_t>(x));
    g.setloc(point, 2, static_cast<std::uint8_t>(y));
    live.setflooritemgroup(group, location, g);
  }
  FloorItemGraphicInfoEditor& flooritems() { return open<FloorItemGraphicInfoEditor>("GIFloorItems"); }
  static COLORREF at(FloorItemGraphicInfoEditor& editor, int x, int y) {
    return editor.preview->Graphic->point(x, y);
  }
  // The first pixel of the sprite at position p (0 to 4) at D3, on its bottom row.
  static COLORREF leftofsprite(FloorItemGraphicInfoEditor& editor, int p) {
    // Position p stands at canvas x 40 + 60 * p. The sprite is 10 wide at D3 and so starts 5 to
    // the left, and its bottom row is 119, just above y 120.
    return at(editor, 40 + 60 * p - 5, 119);
  }
  static std::vector<int> drawflags(FloorItemGraphicInfoEditor& editor) {
    std::vector<int> flags;
    for (ui::CheckBox* box : editor.Draw)
      flags.push_back(box->value());
    return flags;
  }
};

TEST_F(FloorItemTest, OpensOnTheChestAtD3CenterInItsGroupWithTheNicheOff) {
  tables::gametables().f558.itemgraphicinfo(1).FloorItemGroup = 1;
  // Record 2 belongs to group 1, and point 2 is shown in the boxes with index 1.
  setpoint(2, 1, 2, 77, 88);
  FloorItemGraphicInfoEditor& editor = flooritems();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Floor Item Graphic Info");
  EXPECT_EQ(editor.CGItemList->listcount(), 85);
  EXPECT_EQ(editor.CGItemList->cell(84, 0), "84");
  EXPECT_EQ(editor.CGItemList->cell(84, 1), "Halter");
  EXPECT_EQ(editor.CGLocationList->cell(9, 1), "D0 Center");
  EXPECT_EQ(editor.CGGroupList->cell(2, 1), "Group 2");
  EXPECT_EQ(placementtests::PlacementTest::rowname(editor.CGItemList), "Chest");
  EXPECT_EQ(placementtests::PlacementTest::rowname(editor.CGLocationList), "D3 Center");
  EXPECT_EQ(placementtests::PlacementTest::rowname(editor.CGGroupList), "Group 1");
  EXPECT_EQ(editor.XCoord[1]->text(), " 77");
  EXPECT_EQ(editor.YCoord[1]->text(), " 88");
  EXPECT_EQ(drawflags(editor), (std::vector<int>{1, 1, 1, 1, 0}));
  // A position that is not drawn has no visible handle either.
  EXPECT_FALSE(editor.preview->GLocPointer[4]->isVisible());
  EXPECT_EQ(editor.selectedimage, 360);
}

TEST_F(FloorItemTest, SpritesTakeTheirSizeFromTheRecordAndTheDepth) {
  tables::itemgraphicinfo& item = tables::gametables().f558.itemgraphicinfo(1);
  FloorItemGraphicInfoEditor& editor = flooritems();
  // D2 scales the D3 size by 4/3. Width 5 gives 10 * 4/3 = 13.33, cut to 13, and height 9 gives
  // 12; height 10 gives 13.33, which the outline keeps. The left edge is 40 minus half the width,
  // the top 120 minus the height.
  const struct {
    int width, height, row;
    QRectF outline; // of position 0, on (40, 120)
  } cases[] = {
      {5, 9, 4, {40 - 6.5, 120 - 12, 13, 12}},            // "D2 Left": 13.33 wide drawn 13
      {6, 10, 3, {40 - 8, 120 - 40.0 / 3, 16, 40.0 / 3}}, // D2: the height kept with its fraction
      {6, 10, 2, {40 - 6, 120 - 10, 12, 10}},             // D3: 2 * width x height
      {6, 10, 6, {40 - 12, 120 - 20, 24, 20}},            // D1: 4 * width x 2 * height
      {6, 10, 9, {40 - 12, 120 - 20, 24, 20}},            // "D0 Center" as D1
  };
  for (const auto& c : cases) {
    // The size is changed in the tables while the window is open. It has to be set before the row
    // is chosen, since that choice redraws the sprites.
    item.width = static_cast<std::uint8_t>(c.width);
    item.height = static_cast<std::uint8_t>(c.height);
    editor.CGLocationList->setlistindex(c.row);
    EXPECT_EQ(editor.preview->GLocRect[0]->rectf(), c.outline) << c.row;
  }
  // At D2 the 12 x 10 sprite is drawn 16 x 13 from 2Y - 13.
  editor.CGLocationList->setlistindex(3);
  // The sprite covers columns 32 to 47, so column 40 is the first of its right half, in colour 6.
  EXPECT_EQ(at(editor, 40, 120 - 13), placementtests::PlacementTest::customcolour(6));
  EXPECT_EQ(at(editor, 40, 120 - 14), maincolour(placementtests::ceilingcolour));
}

TEST_F(FloorItemTest, OnlyTheRightPositionsMirrorAndTheNicheShowsItsOwnPicture) {
  tables::itemgraphicinfo& item = tables::gametables().f558.itemgraphicinfo(1);
  item.setb4_mirrored(1);
  FloorItemGraphicInfoEditor& editor = flooritems();
  // The niche position starts switched off, so it has to be turned on before its sprite can be
  // sampled.
  editor.Draw[4]->setvalue(1);
  const COLORREF left = maincolour(4);  // colour 5 at D3
  const COLORREF right = maincolour(8); // colour 6 at D3
  EXPECT_EQ(leftofsprite(editor, 0), left);
  // A mirrored sprite begins with the picture's right half, so its first pixel has colour 6
  // instead of 5.
  EXPECT_EQ(leftofsprite(editor, 1), right);
  EXPECT_EQ(leftofsprite(editor, 2), right);
  EXPECT_EQ(leftofsprite(editor, 3), left);
  EXPECT_EQ(leftofsprite(editor, 4), left);
  EXPECT_EQ(editor.selectedimage, 360);
  EXPECT_EQ(core::thegraphics().gMirrored, 0);

  // The flag goes directly into the item record; choosing another location then makes the window
  // draw with it.
  item.setb4_nicheview(1);
  editor.CGLocationList->setlistindex(1);
  // Colour 3 has no entry set by this fixture, so it is compared with the colour of the unchanged
  // palette.
  EXPECT_EQ(leftofsprite(editor, 4), placementtests::PlacementTest::customcolour(nichecolour));
  EXPECT_EQ(leftofsprite(editor, 3), left);
}

TEST_F(FloorItemTest, TheNicheWallAtD3RightDrawsWallsInMainColoursOrnamentsAndItemsInTheirPalettes) {
  tables::file558& live = tables::gametables().f558;
  // The rectangles lie 10 viewport pixels apart, so the canvas x tells them apart: 1, 21 and 41
  // hit the three D3 walls, 61 hits D2's and 81 hits D1's.
  const struct {
    std::int16_t rect;
    int left;
  } walls[] = {{106, 0}, {107, 10}, {108, 20}, {109, 30}, {112, 40}};
  for (const auto& wall : walls) {
    tables::graphicrect& rect = live.graphicrect(wall.rect);
    rect.x1 = static_cast<std::uint8_t>(wall.left);
    rect.x2 = static_cast<std::uint8_t>(wall.left + 5);
    rect.y1 = 0;
    rect.y2 = 5;
  }
  // Ornaments at D3 Left, Center and Right Wall, 2 x 2 viewport pixels each; D1 Center Wall reversed.
  for (const std::int16_t t : {3, 4, 5}) {
    tables::decorationinfo& ornament = live.walldecorationinfo(2, t);
    ornament.x1 = ornament.x2 = static_cast<std::uint8_t>(10 * t);
    ornament.x2 = static_cast<std::uint8_t>(ornament.x1 + 1);
    ornament.y1 = 20;
    ornament.y2 = 21;
  }
  live.walldecorationinfo(2, 13).x1 = 50;
  FloorItemGraphicInfoEditor& editor = flooritems();
  editor.CGLocationList->setlistindex(2);                                 // "D3 Right"
  EXPECT_EQ(at(editor, 1, 1), maincolour(placementtests::ceilingcolour)); // no niche yet
  // The niche flag brings in the wall and its ornaments as well as the fifth sprite.
  editor.Draw[4]->setvalue(1);
  for (const int x : {1, 21, 41})
    EXPECT_EQ(at(editor, x, 1), maincolour(wallcolour)) << x;
  EXPECT_EQ(at(editor, 61, 1), maincolour(placementtests::ceilingcolour)); // D2's wall is not drawn
  // Ornament t starts at viewport x 10 * t, so t = 3, 4 and 5 give canvas 60, 80 and 100. Each is
  // 4 x 4 on the canvas, which makes x + 3 and 43 its last pixel.
  for (const int x : {60, 80, 100}) {
    EXPECT_EQ(at(editor, x, 40), maincolour(2)) << x;
    EXPECT_EQ(at(editor, x + 3, 43), maincolour(2)) << x;
  }
  EXPECT_EQ(at(editor, 64, 44), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(leftofsprite(editor, 0), maincolour(4));

  editor.CGLocationList->setlistindex(9); // "D0 Center": the D1 wall, all in main colours
  EXPECT_EQ(at(editor, 81, 1), maincolour(wallcolour));
  // The D3 wall and, on the next line, its ornament are gone once D1's wall is shown.
  EXPECT_EQ(at(editor, 5, 5), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(editor, 60, 40), maincolour(placementtests::ceilingcolour));
  // At D0 the item is 4 * 5 = 20 pixels wide, so it starts 10 left of its point, and colour 5
  // appears without a palette.
  EXPECT_EQ(at(editor, 40 - 10, 119), maincolour(5));
}

TEST_F(FloorItemTest, AnItemShowsItsGroupAndAnotherGroupIsEditedWithoutTouchingTheItem) {
  tables::file558& live = tables::gametables().f558;
  live.itemgraphicinfo(3).FloorItemGroup = 2;
  setpoint(3, 1, 1, 11, 12);
  FloorItemGraphicInfoEditor& editor = flooritems();
  editor.CGItemList->setlistindex(2);
  EXPECT_EQ(placementtests::PlacementTest::rowname(editor.CGGroupList), "Group 2");
  EXPECT_EQ(editor.XCoord[0]->text(), " 11");
  // Choosing a group here only selects which points are edited. The item keeps its own group, as
  // the check of record 3 below shows.
  editor.CGGroupList->setlistindex(0);
  EXPECT_EQ(editor.selectedgroup, 1);
  EXPECT_EQ(editor.XCoord[0]->text(), " 20");
  editor.XCoord[0]->setText("300");
  // Coordinates are held to one byte, so 300 becomes 255 both in the box and in the working copy.
  EXPECT_EQ(editor.XCoord[0]->text(), " 255");
  EXPECT_EQ(editor.flooritemgroups(1, 1).loc(1, 1), 255);
  EXPECT_EQ(live.itemgraphicinfo(3).FloorItemGroup, 2);
  editor.Draw[0]->setvalue(0); // an undrawn position still takes typed values
  EXPECT_FALSE(editor.preview->GLocPointer[0]->isVisible());
  editor.YCoord[0]->setText("33");
  EXPECT_EQ(editor.flooritemgroups(1, 1).loc(1, 2), 33);
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  saveandreopen();
  EXPECT_EQ(tables::gametables().f558.FloorItemGroup(1, 1).loc(1, 1), 255);
  EXPECT_EQ(tables::gametables().f558.FloorItemGroup(1, 1).loc(1, 2), 33);
  EXPECT_EQ(tables::gametables().f558.itemgraphicinfo(3).FloorItemGroup, 2);
}

TEST_F(FloorItemTest, AReturnedD2PaletteRecoloursOnlyTheD2LocationsAndCancelKeepsIt) {
  FloorItemGraphicInfoEditor& editor = flooritems();
  // An unconfirmed edit at the first location, there to show that Cancel drops it although the
  // palette stays.
  editor.XCoord[0]->setText("99");
  std::vector<COLORREF> before;
  for (int row = 0; row < 10; ++row) {
    editor.CGLocationList->setlistindex(row);
    // The offset is half the sprite's width: 10 pixels at D3 give -5, 13 at D2 start at the whole
    // pixel -6, and 20 at the nearer locations give -10.
    before.push_back(at(editor, 2 * 20 + (row >= 6 ? -10 : row >= 3 ? -6 : -5), 119));
  }
  editor.PaletteInfo->click();
  const std::vector<editors::CustomPaletteEditor*> shown = shownwindows<editors::CustomPaletteEditor>();
  // The next lines use the first window found, so the test must stop if there is none.
  ASSERT_EQ(shown.size(), 1u);
  shown.front()->D2Color[5]->setText("95"); // colour 5 at D2: main colour 10 (9.5 to even)
  shown.front()->findChild<ui::CommandButton*>("Ok")->click();
  // The palette is in the tables as soon as its own window is confirmed, while this editor is
  // still open.
  EXPECT_EQ(tables::gametables().f558.d2flooritempalette(6), 95);
  for (int row = 0; row < 10; ++row) {
    editor.CGLocationList->setlistindex(row);
    const COLORREF now = at(editor, 2 * 20 + (row >= 6 ? -10 : row >= 3 ? -6 : -5), 119);
    // Rows 3 to 5 are the D2 locations; the others must show the pixel recorded before the palette
    // changed.
    if (row >= 3 && row <= 5)
      EXPECT_EQ(now, maincolour(10)) << row;
    else
      EXPECT_EQ(now, before[static_cast<std::size_t>(row)]) << row;
  }
  editor.Cancel->click();
  saveandreopen();
  EXPECT_EQ(tables::gametables().f558.d2flooritempalette(6), 95);
  EXPECT_EQ(tables::gametables().f558.FloorItemGroup(1, 1).loc(1, 1), 20);
}

TEST_F(FloorItemTest, ClosingResetsTheDrawFlagsButAnotherOpeningOfTheOpenWindowKeepsThem) {
  FloorItemGraphicInfoEditor& editor = flooritems();
  editor.Draw[4]->setvalue(1);
  editor.Draw[1]->setvalue(0);
  // Opening a window that is already open must not reset the flags set just above.
  flooritems();
  EXPECT_EQ(drawflags(editor), (std::vector<int>{1, 0, 1, 1, 1}));
  editor.Cancel->click();
  // Closing has reset the flags, so the same window now shows the defaults: four positions on, the
  // niche off.
  flooritems();
  EXPECT_EQ(drawflags(editor), (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(FloorItemTest, DraggingAPointMovesItInTheWorkingCopyOnly) {
  FloorItemGraphicInfoEditor& editor = flooritems();
  editor.CGLocationList->setlistindex(5);
  ui::DragHandle& handle = *editor.preview->GLocPointer[2];
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(&handle, QPoint(24, 0));
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(24, 0));
  // Point 3 starts at (80, 60). The drag of 20 by -4 canvas pixels is 10 by -2 in the viewport,
  // which gives (90, 58).
  EXPECT_EQ(editor.flooritemgroups(1, 6).loc(3, 1), 90);
  EXPECT_EQ(editor.flooritemgroups(1, 6).loc(3, 2), 58);
  EXPECT_EQ(editor.XCoord[2]->text(), " 90");
  EXPECT_EQ(tables::gametables().f558.FloorItemGroup(1, 6).loc(3, 1), 80);
}

TEST_F(FloorItemTest, AGroupWithoutARowOrAPictureBeyondTheFileFailsNothingAndOkKeepsItem558) {
  tables::file558& live = tables::gametables().f558;
  // No row of the group list stands for 7, so this item opens with no group selected and its boxes
  // disabled.
  live.itemgraphicinfo(2).FloorItemGroup = 7;
  live.itemgraphicinfo(3).GraphicNum = 255; // pictures 615 and 616: beyond the 563 items
  live.itemgraphicinfo(3).setb4_nicheview(1);
  // Brings item 558 up to date before its bytes are taken, so the final comparison covers only
  // what the window does.
  live.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  FloorItemGraphicInfoEditor& editor = flooritems();
  editor.CGItemList->setlistindex(1);
  EXPECT_EQ(editor.CGGroupList->listindex(), -1);
  EXPECT_FALSE(editor.XCoord[0]->isEnabled());
  EXPECT_FALSE(editor.preview->GLocPointer[0]->isVisible());
  editor.XCoord[0]->setText("12"); // stores nowhere
  editor.CGItemList->setlistindex(2);
  // With the niche view set, this also makes the window ask for picture 616, which is beyond the
  // last item too.
  editor.Draw[4]->setvalue(1);
  EXPECT_EQ(editor.selectedimage, 615);
  // The boxes depend on the group alone, so they work although the item has no picture to draw.
  EXPECT_TRUE(editor.XCoord[0]->isEnabled());
  EXPECT_EQ(leftofsprite(editor, 0), maincolour(placementtests::ceilingcolour));
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
