/*
 * Runs the wall decoration editor on prepared tables and checks what it draws, edits and stores.
 * The fixture puts the walls and the decoration at known canvas spots, so single pixels tell which
 * walls were drawn and in which colours. The tests select rows, type values and drag the handle;
 * these edits go to the editor's working copies, which Ok writes to file558 and Cancel drops. A
 * palette returned to the editor is the exception and reaches file558 at once. Decorations,
 * locations and placement rows count from 1, list rows and group numbers from 0.
 */
#include "editors/placement/walldecorationgraphicinfoeditor.h"

#include "platform/ui/draghandle.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tests/editors/placement/decorationtest.h"

#include <QTest>

namespace {

using editors::WallDecorationGraphicInfoEditor;

// Wall rectangles 106..117 show items 88 (D3), 87 (D2), 86 (D1), 85 and 84 (D0).
constexpr int wallpictures[] = {84, 85, 86, 87, 88};
// Differs from the decoration's colours 5 and 6 and from the ceiling and floor colours, so that a
// wall pixel can be told from them.
constexpr int wallcolour = 7;
constexpr std::int16_t walls[] = {106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 117};

class WallDecorationTest : public placementtests::DecorationTest {
protected:
  std::map<int, fixtures::Img1Sample> sprites() const override {
    // Decoration d has its side picture in item 119 + 2d and its front picture in 120 + 2d: 121
    // and 122 for decoration 1, 239 and 240 for decoration 60. The left half is colour 5, the
    // right half colour 6.
    std::map<int, fixtures::Img1Sample> made{{121, placementtests::halvedpicture(10, 10)},
                                             {122, placementtests::halvedpicture(10, 10)},
                                             {239, placementtests::halvedpicture(10, 10)}};
    for (const int item : wallpictures)
      made[item] = solid(16, 16, wallcolour);
    return made;
  }
  void SetUp() override {
    DecorationTest::SetUp();
    // Wall n at viewport (6 * (n - 106), 120): canvas (12 * (n - 106), 240), below the placements.
    for (const std::int16_t n : walls)
      placerect(n, 6 * (n - 106), 120);
    tables::file558& live = tables::gametables().f558;
    // Palette entries count from 1, so entry 6 is colour 5. A value is ten times a main colour and
    // is rounded half to even: 25 gives 2 and 35 gives 4.
    live.setd3walldecorationpalette(6, 25);             // colour 5 at D3: main colour 2
    live.setd3walldecorationpalette(7, 35);             // colour 6 at D3: main colour 4
    live.setd3walldecorationpalette(wallcolour + 1, 5); // walls would turn colour 0 (D3 colours)
    // Group 2 keeps its placements in row 3, which the next call fills.
    live.setwalldecorationnumber(1, 2);
    // Both corners belong to the rectangle, so 10 to 19 is 10 units or 20 pixels.
    place(live.walldecorationinfo(3, 1), 10, 20, 19, 29); // canvas (20, 40), 20 x 20
  }
  WallDecorationGraphicInfoEditor& walleditor() {
    return open<WallDecorationGraphicInfoEditor>("GIWallDecorations");
  }
  // Looks one pixel inside the wall's upper left corner; wall 108, for example, is read at (25,
  // 241).
  static bool walldrawn(WallDecorationGraphicInfoEditor& editor, std::int16_t n) {
    return at(editor, 12 * (n - 106) + 1, 241) == maincolour(wallcolour);
  }
  // Keeps the ascending order of the walls array, so the result can be compared with a plain list.
  static std::vector<std::int16_t> wallsdrawn(WallDecorationGraphicInfoEditor& editor) {
    std::vector<std::int16_t> drawn;
    for (const std::int16_t n : walls)
      if (walldrawn(editor, n))
        drawn.push_back(n);
    return drawn;
  }
};

TEST_F(WallDecorationTest, OpensOnDecoration1InItsGroupAtD3LeftHallWithItsSidePictureInD3Colours) {
  WallDecorationGraphicInfoEditor& editor = walleditor();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Wall Decoration Graphic Info Editor");
  EXPECT_EQ(editor.CGDecorationList->listcount(), 60);
  EXPECT_EQ(editor.CGLocationList->listcount(), 13);
  EXPECT_EQ(editor.CGLocationList->cell(12, 1), "D1 Center Wall");
  EXPECT_EQ(editor.CGGroupList->cell(7, 1), "Group 7");
  EXPECT_EQ(editor.CGDecorationList->listindex(), 0);
  EXPECT_EQ(editor.CGDecorationList->cell(0, 0), "00");
  EXPECT_EQ(editor.CGDecorationList->cell(0, 1), "[Kind122] Name 122");
  EXPECT_EQ(editor.CGDecorationList->cell(59, 0), "59");
  EXPECT_EQ(editor.CGDecorationList->cell(59, 1), "[Kind240] Name 240");
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 2");
  EXPECT_EQ(rowname(editor.CGLocationList), "D3 Left Hall");
  EXPECT_EQ(editor.X1Coord->text(), " 10");
  EXPECT_EQ(editor.Y2Coord->text(), " 29");
  EXPECT_GT(editor.GWidth->y(),
            editor.Y2Coord->y() + editor.Y2Coord->height()); // the sizes below the corners
  EXPECT_GT(editor.GHeight->y(), editor.GWidth->y());
  EXPECT_EQ(editor.selectedimage, 121);
  // A hall location leaves out 106, 109 and 112, which appear only for the center walls.
  EXPECT_EQ(wallsdrawn(editor), (std::vector<std::int16_t>{107, 108, 110, 111, 113, 114, 116, 117}));
  EXPECT_EQ(at(editor, 20, 40), maincolour(2)); // unmirrored: colour 5 on the left
  EXPECT_EQ(at(editor, 39, 59), maincolour(4));
  EXPECT_EQ(at(editor, 40, 60), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(editor.preview->GLocRect[0]->rect(), QRect(20, 40, 20, 20));
  // The select box and the handle stand 16 pixels left of and above the placement's corner: 20 -
  // 16 = 4 and 40 - 16 = 24.
  EXPECT_EQ(editor.preview->GSelectBox[0]->rect().topLeft(), QPoint(4, 24));
  EXPECT_EQ(editor.preview->GLocPointer[0]->pos(), QPoint(4, 24));
}

// The locations share one placement, so the picture's first and last pixels can be read at the
// same two spots for each. A right hall mirrors the side picture, which swaps the colours: main 4
// on the left and 2 on the right at D3. At D2 both halves come out as main colour 0, so mirroring
// does not show there, and D1 uses colours 5 and 6 as they are.
TEST_F(WallDecorationTest, EachLocationDrawsItsWallsAndTheSideOrFrontPictureInItsDepthsColours) {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t l = 1; l <= 13; ++l)
    place(live.walldecorationinfo(3, l), 10, 20, 19, 29);
  WallDecorationGraphicInfoEditor& editor = walleditor();
  const struct {
    int row;
    std::vector<std::int16_t> walls;
    int image;
    COLORREF left;
    COLORREF right;
  } cases[] = {
      {1, {107, 108, 110, 111, 113, 114, 116, 117}, 121, maincolour(4), maincolour(2)},  // D3 Right Hall
      {3, {106, 107, 108}, 122, maincolour(2), maincolour(4)},                           // D3 Center Wall
      {6, {107, 108, 110, 111, 113, 114, 116, 117}, 121, maincolour(0), maincolour(0)},  // D2 Right Hall
      {8, {109, 110, 111}, 122, maincolour(0), maincolour(0)},                           // D2 Center Wall
      {11, {107, 108, 110, 111, 113, 114, 116, 117}, 121, maincolour(6), maincolour(5)}, // D1 Right Hall
      {12, {112, 113, 114}, 122, maincolour(5), maincolour(6)},                          // D1 Center Wall
  };
  for (const auto& c : cases) {
    editor.CGLocationList->setlistindex(c.row);
    EXPECT_EQ(wallsdrawn(editor), c.walls) << c.row;
    EXPECT_EQ(editor.selectedimage, c.image) << c.row;
    EXPECT_EQ(at(editor, 20, 40), c.left) << c.row;
    EXPECT_EQ(at(editor, 39, 59), c.right) << c.row;
    EXPECT_EQ(core::thegraphics().gMirrored, 0);
  }
  // Row 59 is decoration 60. The pictures set up above include no item 240, so only the chosen
  // number is compared.
  editor.CGDecorationList->setlistindex(59);
  editor.CGLocationList->setlistindex(0);
  EXPECT_EQ(editor.selectedimage, 239);
  editor.CGLocationList->setlistindex(4);
  EXPECT_EQ(editor.selectedimage, 240);
}

// Equal corners cover one unit, drawn as 2 x 2 pixels. A second corner that lies before the first
// is drawn one unit beyond it, which makes two units or 4 x 4 pixels, while the working copy keeps
// the typed 5 and 0.
TEST_F(WallDecorationTest, ReversedAndOnePixelPlacementsDrawWithoutStoringTheFixUps) {
  WallDecorationGraphicInfoEditor& editor = walleditor();
  editor.X2Coord->setText("10");
  editor.Y2Coord->setText("20");
  EXPECT_EQ(editor.preview->GLocRect[0]->rect(), QRect(20, 40, 2, 2));
  EXPECT_EQ(at(editor, 21, 41), maincolour(4)); // the whole picture squeezed into 2 x 2
  editor.X2Coord->setText("5");
  editor.Y2Coord->setText("0");
  EXPECT_EQ(editor.preview->GLocRect[0]->rect(), QRect(20, 40, 4, 4));
  EXPECT_EQ(editor.X2Coord->text(), " 5");
  EXPECT_EQ(editor.decorationinfos(3, 1).x2, 5);
  EXPECT_EQ(editor.decorationinfos(3, 1).y2, 0);
  // A drag of the reversed placement keeps both corners within 0..255.
  ui::DragHandle& handle = *editor.preview->GLocPointer[0];
  // The pointer asks for 102 units left and up. X2 at 5 allows only 5, and Y2 is already 0, so x
  // goes from 10 and 5 to 5 and 0, and y stays as it is.
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(&handle, QPoint(-200, -200));
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(-200, -200));
  EXPECT_EQ(editor.decorationinfos(3, 1).x1, 5);
  EXPECT_EQ(editor.decorationinfos(3, 1).x2, 0);
  EXPECT_EQ(editor.decorationinfos(3, 1).y1, 20);
  EXPECT_EQ(editor.decorationinfos(3, 1).y2, 0);
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f558.walldecorationinfo(3, 1).x2, 0);
  EXPECT_EQ(tables::gametables().f558.walldecorationinfo(3, 1).y1, 20);
}

TEST_F(WallDecorationTest, AGroupClickAssignsTheDecorationAndOkStoresIt) {
  tables::file558& live = tables::gametables().f558;
  place(live.walldecorationinfo(4, 1), 33, 44, 55, 66);
  WallDecorationGraphicInfoEditor& editor = walleditor();
  editor.CGDecorationList->setlistindex(9);
  EXPECT_EQ(rowname(editor.CGGroupList), "Group 0");
  // Choosing a group row assigns it to the selected decoration: number 3 is stored for decoration
  // 10, and the boxes change to placement row 4.
  editor.CGGroupList->setlistindex(3);
  EXPECT_EQ(editor.decorationgroups(10), 3);
  EXPECT_EQ(editor.X1Coord->text(), " 33");
  EXPECT_EQ(editor.selectedgroup, 4);
  EXPECT_EQ(live.walldecorationnumber(10), 0); // the working copy only
  // The limit is 255 whatever the other corner holds, so X1 may end up beyond X2, here 55.
  editor.X1Coord->setText("300");
  EXPECT_EQ(editor.X1Coord->text(), " 255");
  editor.GWidth->setText("12");
  EXPECT_EQ(editor.decorationinfos(4, 1).width, 12);
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  // Reading the values from the reopened file takes them through their stored form. Decoration 1
  // still being in group 2 shows that the assignment did not spill over to it.
  saveandreopen();
  tables::file558& reopened = tables::gametables().f558;
  EXPECT_EQ(reopened.walldecorationnumber(10), 3);
  EXPECT_EQ(reopened.walldecorationnumber(1), 2);
  EXPECT_EQ(reopened.walldecorationinfo(4, 1).x1, 255);
  EXPECT_EQ(reopened.walldecorationinfo(4, 1).width, 12);
}

TEST_F(WallDecorationTest, ADragMovesThePlacementAndKeepsItsSize) {
  tables::file558& live = tables::gametables().f558;
  place(live.walldecorationinfo(3, 1), 200, 20, 240, 30);
  WallDecorationGraphicInfoEditor& editor = walleditor();
  ui::DragHandle& handle = *editor.preview->GLocPointer[0];
  const QPoint start = handle.pos();
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseMove(&handle, QPoint(14, -6)); // 10 canvas pixels right and up
  EXPECT_EQ(editor.decorationinfos(3, 1).x1, 205);
  EXPECT_EQ(editor.decorationinfos(3, 1).y1, 15);
  EXPECT_EQ(handle.pos(), start);
  // The pointer asks for 198 units right and 102 up. X2 ends the move 15 units from the start and
  // Y1 20 units, so the corners stay 40 and 10 apart.
  QTest::mouseMove(&handle, QPoint(400, -200));
  const tables::decorationinfo& moved = editor.decorationinfos(3, 1);
  EXPECT_EQ(moved.x1, 215);
  EXPECT_EQ(moved.x2, 255);
  EXPECT_EQ(moved.y1, 0);
  EXPECT_EQ(moved.y2, 10);
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(400, -200));
  EXPECT_EQ(handle.pos(), QPoint(2 * 215 - 16, -16));
  EXPECT_EQ(editor.X1Coord->text(), " 215");
}

// The placement edits are made before the palette comes back, so they are pending when it is
// stored. Storing the palette must not carry them along.
TEST_F(WallDecorationTest, CancelAfterAReturnedPaletteKeepsThePaletteAndDropsThePlacements) {
  WallDecorationGraphicInfoEditor& editor = walleditor();
  editor.X1Coord->setText("99");
  editor.CGGroupList->setlistindex(5);
  returnpalette(editor, 42);
  tables::file558& live = tables::gametables().f558;
  EXPECT_EQ(live.d3walldecorationpalette(1), 42);
  editor.Cancel->click();
  saveandreopen();
  EXPECT_EQ(tables::gametables().f558.d3walldecorationpalette(1), 42);
  EXPECT_EQ(tables::gametables().f558.walldecorationinfo(3, 1).x1, 10);
  EXPECT_EQ(tables::gametables().f558.walldecorationnumber(1), 2);
}

TEST_F(WallDecorationTest, AGroupWithoutARowShowsNoPlacementAndOkWithoutEditsKeepsItem558) {
  tables::file558& live = tables::gametables().f558;
  live.setwalldecorationnumber(2, 9);
  place(live.walldecorationinfo(8, 13), 1, 2, 3, 4);
  live.walldecorationinfo(8, 13).width = 7;
  // Brings item 558 up to date, so that the bytes taken next already hold group 9 and the
  // placement in row 8.
  live.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  WallDecorationGraphicInfoEditor& editor = walleditor();
  editor.CGDecorationList->setlistindex(1);
  EXPECT_EQ(editor.CGGroupList->listindex(), -1);
  EXPECT_FALSE(editor.preview->GLocPointer[0]->isVisible());
  EXPECT_FALSE(editor.X1Coord->isEnabled());
  // setText works on a disabled box too, so disabling alone would not keep 12 from being stored.
  editor.X1Coord->setText("12"); // stores nowhere
  editor.CGDecorationList->setlistindex(0);
  EXPECT_TRUE(editor.X1Coord->isEnabled());
  EXPECT_EQ(editor.X1Coord->text(), " 10");
  // Ok has to give back the same bytes, including the group number 9 that no list row can show.
  editor.Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
