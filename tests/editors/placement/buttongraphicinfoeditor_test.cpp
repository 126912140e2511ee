/*
 * Checks how the button editor draws a button among walls and a door, and when its edits reach the
 * live tables. The fixture gives each wall or door rectangle its own square in the view's top row,
 * so one pixel per square tells what was drawn there. The view shows table coordinates at double
 * size, which is why the pixels read are twice the numbers placed. Edits go to the editor's own
 * placements; Ok stores them, while Cancel or opening the window again drops them.
 */
#include "editors/placement/buttongraphicinfoeditor.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

#include <algorithm>
#include <vector>

namespace {

using editors::ButtonGraphicInfoEditor;

// The pictures are solid and differ in colour, so a single pixel identifies the picture drawn.
constexpr int wallpicture = 500;   // 10 x 10, colour 3
constexpr int buttonpicture = 315; // 4 x 4, colour 9
constexpr int wallcolour = 3;
constexpr int buttoncolour = 9;
// The door pictures of the first two kinds: Porticullas D3, D2, D1 and Wooden D3.
const std::map<int, int> doorcolours = {{108, 4}, {109, 5}, {110, 6}, {111, 7}};

// Every rectangle the view may draw, each in its own 10 x 10 square of the
// viewport's top row, drawn with the wall picture.
constexpr std::int16_t rectangles[] = {107, 106, 104, 61,  108, 102, 103, 71, 110, 111, 100,
                                       101, 95,  41,  113, 114, 98,  99,  92, 11,  116, 117};

// Gives the rectangle's place in the list, so 104 is 2. A number that is not listed would give the
// list's length, a square past the last one.
int column(std::int16_t rect) {
  const auto* at = std::find(std::begin(rectangles), std::end(rectangles), rect);
  return static_cast<int>(at - std::begin(rectangles));
}

class ButtonEditorTest : public placementtests::PlacementTest {
protected:
  std::map<int, fixtures::Img1Sample> sprites() const override {
    std::map<int, fixtures::Img1Sample> made{{wallpicture, solid(10, 10, wallcolour)},
                                             {buttonpicture, solid(4, 4, buttoncolour)}};
    for (const auto& [item, colour] : doorcolours)
      made[item] = solid(10, 10, colour);
    return made;
  }
  // Runs before the window opens. Corners are inclusive, so x1 + 9 makes a square 10 wide:
  // rectangle 104 covers columns 20 to 29.
  void SetUp() override {
    PlacementTest::SetUp();
    for (const std::int16_t n : rectangles) {
      tables::graphicrect& rect = live().graphicrect(n);
      rect.x1 = static_cast<std::uint8_t>(10 * column(n));
      rect.x2 = static_cast<std::uint8_t>(rect.x1 + 9);
      rect.y1 = 0;
      rect.y2 = 9;
      // The table counts pictures from 1, so 501 selects item 500.
      rect.displayedGraphic = wallpicture + 1;
    }
    // All four placements start alike: 8 x 4 table units from (20, 50), which is 16 x 8 canvas
    // pixels from (40, 100).
    for (std::int16_t n = 1; n <= 4; ++n)
      place(live().buttonloc(n), 20, 50, 27, 53);
  }
  static tables::file558& live() { return tables::gametables().f558; }
  ButtonGraphicInfoEditor& buttons() { return open<ButtonGraphicInfoEditor>("GIButtons"); }
  static COLORREF at(ButtonGraphicInfoEditor& editor, int x, int y) {
    return editor.preview->Graphic->point(x, y);
  }
  // The colour shown in the middle of rectangle n's square.
  static COLORREF inrect(ButtonGraphicInfoEditor& editor, std::int16_t n) {
    // A square is 20 canvas pixels wide, so rectangle 104 in column 2 is read at x = 50.
    return at(editor, 20 * column(n) + 10, 10);
  }
  // The rectangles drawn with the wall picture.
  static std::vector<std::int16_t> walls(ButtonGraphicInfoEditor& editor) {
    // The result follows the order of the rectangles array, and expected lists must do the same. A
    // square that shows a door colour is left out.
    std::vector<std::int16_t> drawn;
    for (const std::int16_t n : rectangles)
      if (inrect(editor, n) == maincolour(wallcolour))
        drawn.push_back(n);
    return drawn;
  }
};

TEST_F(ButtonEditorTest, OpensAtD3RightWithThePorticullasAndTheButtonInPlacement1) {
  place(live().buttonloc(1), 20, 50, 27, 53);
  live().buttonloc(1).width = 6;
  live().buttonloc(1).height = 7;
  // Placement 2 differs in every corner, so boxes filled from the wrong placement would show.
  place(live().buttonloc(2), 90, 90, 99, 99);
  ButtonGraphicInfoEditor& editor = buttons();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Button Graphic Info Editor");
  ASSERT_EQ(editor.CGLocationList->listcount(), 4);
  EXPECT_EQ(editor.CGLocationList->cell(3, 0), "03");
  EXPECT_EQ(editor.CGLocationList->cell(3, 1), "D1 Center");
  ASSERT_EQ(editor.CGDoorList->listcount(), 4);
  EXPECT_EQ(editor.CGDoorList->cell(3, 1), "Ra");
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Right");
  EXPECT_EQ(rowname(editor.CGDoorList), "Porticullas");
  const std::pair<ui::TextBox*, const char*> boxes[] = {{editor.X1Coord, " 20"}, {editor.Y1Coord, " 50"},
                                                        {editor.X2Coord, " 27"}, {editor.Y2Coord, " 53"},
                                                        {editor.GWidth, " 6"},   {editor.GHeight, " 7"}};
  for (const auto& [box, text] : boxes)
    EXPECT_EQ(box->text(), text) << box->objectName().toStdString();

  EXPECT_EQ(walls(editor), (std::vector<std::int16_t>{107, 106, 104}));
  EXPECT_EQ(inrect(editor, 61), maincolour(4)); // picture 108
  // The button covers columns 40 to 55 and rows 100 to 107. The first and last pixels inside are
  // checked, then the first one beyond on each side.
  EXPECT_EQ(at(editor, 40, 100), maincolour(buttoncolour));
  EXPECT_EQ(at(editor, 55, 107), maincolour(buttoncolour));
  EXPECT_EQ(at(editor, 56, 107), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(editor, 55, 108), maincolour(placementtests::ceilingcolour));
  EXPECT_TRUE(editor.preview->GLocRect.empty());
  // The handle starts 16 canvas pixels left of and above the button's corner: 40 - 16 = 24 and 100
  // - 16 = 84.
  EXPECT_EQ(editor.preview->GSelectBox[0]->rect().topLeft(), QPoint(24, 84));
  EXPECT_EQ(editor.preview->GLocPointer[0]->pos(), QPoint(24, 84));
  EXPECT_TRUE(editor.preview->GLocPointer[0]->isVisible());
}

TEST_F(ButtonEditorTest, D3RightDrawsOnlyTheD3WallsAndTheCentreLocationsAllDepths) {
  // Each case gives the list row, the rectangles that show a wall, the door's rectangle and the
  // door's colour. The two D3 rows share the D3 door, colour 4, in different rectangles; D2 and D1
  // take colours 5 and 6.
  const struct {
    int row;
    std::vector<std::int16_t> walls;
    std::int16_t door;
    int doorcolour;
  } cases[] = {{0, {107, 106, 104}, 61, 4},
               {1, {107, 108, 102, 103, 110, 111, 113, 114, 116, 117}, 71, 4},
               {2, {107, 108, 110, 111, 100, 101, 95, 113, 114, 116, 117}, 41, 5},
               {3, {107, 108, 110, 111, 113, 114, 98, 99, 92, 116, 117}, 11, 6}};
  ButtonGraphicInfoEditor& editor = buttons();
  for (const auto& c : cases) {
    editor.CGLocationList->setlistindex(c.row);
    EXPECT_EQ(walls(editor), c.walls) << c.row;
    EXPECT_EQ(inrect(editor, c.door), maincolour(c.doorcolour)) << c.row;
  }
}

TEST_F(ButtonEditorTest, TheDoorKindChangesOnlyTheView) {
  // Brings the item in line with the tables first, so that the comparison after Ok finds only what
  // the editor changed.
  live().update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  ButtonGraphicInfoEditor& editor = buttons();
  editor.CGDoorList->setlistindex(1);
  // Kinds count from 1 and list rows from 0.
  EXPECT_EQ(editor.selecteddoor, 2);
  EXPECT_EQ(inrect(editor, 61), maincolour(7)); // the Wooden D3 door, picture 111
  EXPECT_EQ(editor.doorpicture(), 111);
  editor.CGLocationList->setlistindex(3);
  // Row 3 is D1, two pictures after the Wooden D3 door: 111 + 2. The fixture has no sprite for
  // 113, so just the number is checked.
  EXPECT_EQ(editor.doorpicture(), 113);
  EXPECT_EQ(rowname(editor.CGDoorList), "Wooden"); // the kind stays with another location
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
  // Opening the window again goes back to the first kind, because the choice is stored nowhere.
  EXPECT_EQ(rowname(buttons().CGDoorList), "Porticullas");
}

TEST_F(ButtonEditorTest, ReversedCornersAreMendedOnTheDoubledValuesWhileTheBoxesKeepThem) {
  ButtonGraphicInfoEditor& editor = buttons();
  const struct {
    const char* x2;
    const char* y2;
    int width, height;
  } cases[] = {{"20", "53", 2, 8}, {"15", "53", 3, 8}, {"27", "50", 16, 2}, {"27", "40", 16, 3}};
  for (const auto& c : cases) {
    editor.X2Coord->setText(c.x2);
    editor.Y2Coord->setText(c.y2);
    EXPECT_EQ(editor.X2Coord->text(), QString(" ") + c.x2);
    EXPECT_EQ(editor.Y2Coord->text(), QString(" ") + c.y2);
    const COLORREF button = maincolour(buttoncolour);
    const COLORREF ceiling = maincolour(placementtests::ceilingcolour);
    // The last pixel inside the button, then the first one to its right and the first one below.
    EXPECT_EQ(at(editor, 40 + c.width - 1, 100 + c.height - 1), button) << c.x2 << "," << c.y2;
    EXPECT_EQ(at(editor, 40 + c.width, 100), ceiling) << c.x2 << "," << c.y2;
    EXPECT_EQ(at(editor, 40, 100 + c.height), ceiling) << c.x2 << "," << c.y2;
  }
  // The working copy keeps the corners as typed too; the mending is for drawing alone.
  EXPECT_EQ(editor.decorationinfos(1).x2, 27);
  EXPECT_EQ(editor.decorationinfos(1).y2, 40);

  // A corner at 4 or less puts the handle wholly off the canvas; the boxes still edit.
  editor.X1Coord->setText("4");
  // 4 x 2 - 16 = -8.
  EXPECT_EQ(editor.preview->GLocPointer[0]->pos(), QPoint(-8, 84));
  editor.X1Coord->setText("3");
  EXPECT_EQ(editor.decorationinfos(1).x1, 3);
}

TEST_F(ButtonEditorTest, OkWritesThePlacementsAndCancelOrReopeningDropsEdits) {
  ButtonGraphicInfoEditor& editor = buttons();
  // Written past the boxes as a probe: if the height edit below redrew the view, the button would
  // leave (40, 100).
  editor.decorationinfos(1).x1 = 60; // shows only with the next redraw
  editor.GHeight->setText("44");
  EXPECT_EQ(editor.decorationinfos(1).height, 44);
  EXPECT_EQ(at(editor, 40, 100), maincolour(buttoncolour)); // no redraw
  EXPECT_EQ(editor.X1Coord->text(), " 20");
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(live().buttonloc(1).height, 0);
  // Opening again reads the live tables, so the 44 is gone. The window is reused, and editor stays
  // valid for the steps that follow.
  EXPECT_EQ(buttons().GHeight->text(), " 0");

  editor.CGLocationList->setlistindex(2);
  editor.GHeight->setText("44");
  editor.Y1Coord->setText("61");
  buttons(); // a second choice reloads
  EXPECT_EQ(editor.decorationinfos(3).height, 0);
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Right");

  editor.CGLocationList->setlistindex(2);
  editor.GHeight->setText("44");
  // A negative width is stored as 0.
  editor.GWidth->setText("-3");
  EXPECT_EQ(editor.GWidth->text(), " 0");
  editor.Y1Coord->setText("61");
  editor.Ok->click();
  // The checks below read what came back from the file, so live() is called again afterwards.
  saveandreopen();
  const tables::decorationinfo& stored = live().buttonloc(3);
  EXPECT_EQ(stored.height, 44);
  EXPECT_EQ(stored.y1, 61);
  // The corner that was not edited and the neighbouring placement show that Ok changed nothing
  // else.
  EXPECT_EQ(stored.x1, 20);
  EXPECT_EQ(live().buttonloc(2).height, 0);
}

} // namespace
