/*
 * Drives the placement preview through two small host windows and checks its drawing, its
 * coordinate boxes and its drag handles. PointHost has five separate points with boxes, and
 * RectangleHost one rectangle with a single handle. A typed value or a drag makes the preview
 * store into the host's data and call the host's redraw, which draws the picture and places the
 * handles anew. Stored units are bytes and one unit is two canvas pixels. The tests therefore set
 * data, redraw, act, and then read the data, the canvas pixels and the control positions.
 */
#include "editors/placement/placementpreview.h"

#include "core/drawscope.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/lineshape.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/decorationinfo.h"
#include "tables/drawlocgroup.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

#include <QTest>

#include <memory>

namespace {

using editors::placementpreview;
using editors::ViewDepth;

// Sprite pictures.
constexpr int sprite31 = 500;   // 31 x 31, colour 5
constexpr int sprite30 = 501;   // 30 x 30, colour 6
constexpr int halfclear = 502;  // 20 x 10: left half colour 9, right half colour 4
constexpr int beyondfile = 700; // no such item

// A window with the point variant: it redraws as a placement window does.
class PointHost : public QWidget {
public:
  PointHost() {
    placementpreview::Boxes x{}, y{};
    // The boxes exist before the preview because its constructor takes them. Their object names
    // are what box() searches for later.
    for (int i = 0; i < placementpreview::positions; ++i) {
      x[static_cast<std::size_t>(i)] = new ui::TextBox(this, QString("XCoord(%1)").arg(i));
      y[static_cast<std::size_t>(i)] = new ui::TextBox(this, QString("YCoord(%1)").arg(i));
      x[static_cast<std::size_t>(i)]->setGeometry(460, 10 + 22 * i, 40, 20);
      y[static_cast<std::size_t>(i)]->setGeometry(510, 10 + 22 * i, 40, 20);
    }
    // The callbacks run after construction: redraw uses preview, which is set only once the
    // constructor has returned. The second callback returns null while hasgroup is false, and
    // subchange is read as it stands at each change.
    preview = new placementpreview(
        *this, subchange, [this] { redraw(); }, [this] { return hasgroup ? &group : nullptr; }, x, y);
    preview->Graphic->move(0, 0);
    resize(560, 280);
  }

  // The background comes first, since it paints over the sprites of the last round. The custom
  // palette is filled before it is made current for the sprites. The counter lets a test tell one
  // redraw from two.
  void redraw() {
    ++redraws;
    preview->drawbackground();
    placementpreview::filldistancepalette(ViewDepth::D1, {});
    const core::PaletteScope distance(core::thegraphics().gPALETTE_CUSTOM);
    // Positions count from 0 here and from 1 in the group, where column 1 is x and column 2 is y.
    for (int i = 0; i < placementpreview::positions; ++i)
      preview->drawpointposition(i, group.loc(static_cast<std::int16_t>(i + 1), 1),
                                 group.loc(static_cast<std::int16_t>(i + 1), 2), xoffset, depth,
                                 drawn[static_cast<std::size_t>(i)], &sprite);
    preview->refresh();
  }
  // Changes the group alone; the canvas, boxes and handles follow at the next redraw(). Values
  // must lie in 0 to 255, as the cast would wrap others.
  void setpoint(int i, int x, int y) {
    group.setloc(static_cast<std::int16_t>(i + 1), 1, static_cast<std::uint8_t>(x));
    group.setloc(static_cast<std::int16_t>(i + 1), 2, static_cast<std::uint8_t>(y));
  }
  int x(int i) const { return group.loc(static_cast<std::int16_t>(i + 1), 1); }
  int y(int i) const { return group.loc(static_cast<std::int16_t>(i + 1), 2); }
  // The result is dereferenced unchecked, so axis has to be "X" or "Y" and i the number of an
  // existing position.
  ui::TextBox& box(const char* axis, int i) {
    return *findChild<ui::TextBox*>(QString("%1Coord(%2)").arg(axis).arg(i));
  }
  ui::DragHandle& handle(int i) { return *preview->GLocPointer[static_cast<std::size_t>(i)]; }

  bool subchange = false;
  bool hasgroup = true;
  tables::drawlocgroup group;
  int redraws = 0;
  int xoffset = 0;
  ViewDepth depth = ViewDepth::D3;
  std::array<bool, 5> drawn{true, true, true, true, true};
  // Picture, width, height, transparent colour and mirroring. Colour 0 does not occur in the solid
  // pictures, so they are drawn in full.
  editors::PlacementSprite sprite{sprite31, 31, 31, 0, false};
  placementpreview* preview = nullptr;
};

// A window with the rectangle variant; its handle sits on (2 x1, 2 y1).
class RectangleHost : public QWidget {
public:
  RectangleHost() {
    preview = new placementpreview(
        *this, subchange, [this] { redraw(); }, [this] { return &placement; }, true);
    resize(460, 280);
  }
  void redraw() {
    ++redraws;
    // The handle's centre is its point (4, 4), so the corner goes 4 pixels up and left of the
    // rectangle's corner. For x1 = 10 that is 2 * 10 - 4 = 16.
    preview->placemarker(0, 2 * placement.x1 - 4, 2 * placement.y1 - 4);
  }
  bool subchange = false;
  tables::decorationinfo placement;
  int redraws = 0;
  placementpreview* preview = nullptr;
};

class PreviewTest : public placementtests::PlacementTest {
protected:
  std::map<int, fixtures::Img1Sample> sprites() const override {
    return {{sprite31, solid(31, 31, 5)},
            {sprite30, solid(30, 30, 6)},
            {halfclear, fixtures::paintedimg1(20, 10, [](int x, int) { return x < 10 ? 9 : 4; })}};
  }
  void SetUp() override {
    PlacementTest::SetUp();
    host = std::make_unique<PointHost>();
    host->show();
    // The tests send mouse events to the window and read its canvas, so they wait until it is
    // really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  }
  void TearDown() override {
    // The window goes first, while everything that the base fixture set up is still there.
    host.reset();
    PlacementTest::TearDown();
  }
  COLORREF at(int x, int y) const { return host->preview->Graphic->point(x, y); }
  // Only position 0 drawn.
  void only0() { host->drawn = {true, false, false, false, false}; }

  std::unique_ptr<PointHost> host;
};

TEST_F(PreviewTest, BackgroundIsCeilingThenFloorAt200PercentClippedToTheDrawingArea) {
  ui::PictureBox& canvas = *host->preview->Graphic;
  EXPECT_EQ(canvas.objectName(), "Graphic");
  // The border takes 2 pixels on each side: 448 x 272 outside leaves 444 x 268 to draw on. The
  // floor starts at row 132, so 140 rows would reach 272 and the last 4 are cut off.
  EXPECT_EQ(canvas.outerwidth(), 448);
  EXPECT_EQ(canvas.outerheight(), 272);
  EXPECT_EQ(canvas.scalewidth(), 444);
  EXPECT_EQ(canvas.scaleheight(), 268);
  // With another palette current, the background must still come out in the main colours, and the
  // palette found must be current again afterwards.
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_TITLE); // as another window leaves it
  host->preview->drawbackground();
  EXPECT_EQ(core::thegraphics().curPalette, core::thegraphics().gPALETTE_TITLE);
  EXPECT_EQ(at(0, 0), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(443, 131), maincolour(placementtests::ceilingcolour));
  EXPECT_EQ(at(0, 132), maincolour(placementtests::floorcolour));
  EXPECT_EQ(at(443, 267), maincolour(placementtests::floorcolour)); // the floor's 140 rows end at 268
  EXPECT_EQ(at(0, 268), CLR_INVALID);
}

TEST_F(PreviewTest, SpriteSizesByDepthKeepTheD2HeightUnrounded) {
  // The factors are 1 at D3, 4/3 at D2 and 2 at D1 and D0. Only the width is rounded at D2. A
  // third never falls on a half, so no case here depends on how ties are rounded.
  const struct {
    ViewDepth depth;
    int width, height;
    double drawnwidth, drawnheight;
  } cases[] = {
      {ViewDepth::D3, 30, 31, 30, 31},
      {ViewDepth::D2, 30, 30, 40, 40},
      {ViewDepth::D2, 31, 31, 41, 124.0 / 3.0}, // 41.33 to 41; the height stays 41.33
      {ViewDepth::D2, 3, 3, 4, 4},
      {ViewDepth::D1, 31, 7, 62, 14},
      {ViewDepth::D0, 5, 9, 10, 18},
  };
  for (const auto& c : cases) {
    const editors::SpriteSize size = editors::spritesize(c.depth, c.width, c.height);
    EXPECT_DOUBLE_EQ(size.width, c.drawnwidth) << c.width;
    EXPECT_DOUBLE_EQ(size.height, c.drawnheight) << c.height;
  }
}

TEST_F(PreviewTest, A41PixelSpriteAtX100IsDrawnFromColumn80WithItsOutlineAt79AndAHalf) {
  only0();
  host->depth = ViewDepth::D2;
  // The point is the middle of the sprite's bottom edge. The left edge is 100 - 41 / 2 = 79.5,
  // which the outline keeps and the picture rounds to 80. The top is 200 - 41.33 = 158.67, and the
  // last row drawn is 199.
  host->setpoint(0, 50, 100); // canvas (100, 200)
  host->redraw();
  const ui::Shape& outline = *host->preview->GLocRect[0];
  EXPECT_DOUBLE_EQ(outline.rectf().left(), 79.5);
  EXPECT_DOUBLE_EQ(outline.rectf().width(), 41);
  EXPECT_DOUBLE_EQ(outline.rectf().top(), 200 - 124.0 / 3.0);
  EXPECT_DOUBLE_EQ(outline.rectf().height(), 124.0 / 3.0);
  const COLORREF sprite = customcolour(5);
  const COLORREF floor = maincolour(placementtests::floorcolour);
  EXPECT_EQ(at(79, 190), floor);
  EXPECT_EQ(at(80, 190), sprite);
  EXPECT_EQ(at(120, 190), sprite); // 41 columns
  EXPECT_EQ(at(121, 190), floor);
  EXPECT_EQ(at(100, 158), floor); // top nearest(158.67) = 159, 41 rows
  EXPECT_EQ(at(100, 159), sprite);
  EXPECT_EQ(at(100, 199), sprite);
  EXPECT_EQ(at(100, 200), floor);

  // An even width has no half to round: 100 - 20 = 80, so columns 80 to 119 and rows 160 to 199
  // are drawn.
  host->sprite = {sprite30, 30, 30, 0, false}; // 40 x 40 at D2
  host->redraw();
  EXPECT_EQ(at(79, 190), floor);
  EXPECT_EQ(at(80, 190), customcolour(6));
  EXPECT_EQ(at(119, 190), customcolour(6));
  EXPECT_EQ(at(120, 190), floor);
  EXPECT_EQ(at(100, 160), customcolour(6));
  EXPECT_EQ(at(100, 159), floor);
}

TEST_F(PreviewTest, TransparentPixelsLeaveTheViewAndAMirroredSpriteIsFlipped) {
  only0();
  // The sprite covers columns 90 to 109. Column 92 lies in the left half and 105 in the right, so
  // mirroring swaps which of them shows the floor.
  host->setpoint(0, 50, 100); // D3: 20 x 10 from (90, 190)
  for (const bool mirrored : {false, true}) {
    host->sprite = {halfclear, 20, 10, 9, mirrored};
    host->redraw();
    const COLORREF floor = maincolour(placementtests::floorcolour);
    EXPECT_EQ(at(92, 195), mirrored ? customcolour(4) : floor) << mirrored;
    EXPECT_EQ(at(105, 195), mirrored ? floor : customcolour(4)) << mirrored;
    // The flip must not stay switched on for whatever is drawn next.
    EXPECT_EQ(core::thegraphics().gMirrored, 0);
  }
}

// A missing picture leaves out the sprite but keeps the handle, so the point can still be dragged.
// A position that is not drawn loses its handle, selection box and outline, yet its boxes still
// show and store values.
TEST_F(PreviewTest, ASpriteWithoutPictureDrawsNothingAndAHiddenPositionKeepsItsBoxes) {
  host->setpoint(0, 50, 100);
  host->setpoint(3, 20, 30);
  host->drawn = {true, true, true, false, true};
  host->sprite = {beyondfile, 10, 10, 0, false};
  host->redraw();
  EXPECT_EQ(at(100, 195), maincolour(placementtests::floorcolour));
  EXPECT_TRUE(host->preview->GLocPointer[0]->isVisible());
  for (auto* control : std::initializer_list<QWidget*>{
           host->preview->GLocPointer[3], host->preview->GSelectBox[3], host->preview->GLocRect[3]})
    EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
  EXPECT_EQ(host->box("X", 3).text(), " 20");
  host->box("Y", 3).setText("44");
  EXPECT_EQ(host->y(3), 44);
}

TEST_F(PreviewTest, DistanceEntriesSelectMainColoursByDepth) {
  editors::DistanceTables tables;
  // An entry is ten times a main colour number, and a half goes to the even number. Entries not
  // set here are 0 and select colour 0.
  tables.d3[0] = 155; // main colour 16: black
  tables.d3[1] = 145; // 14.5 to even: 14
  tables.d3[2] = 150;
  tables.d2[0] = 25; // 2.5 to even: 2
  core::graphics& graphics = core::thegraphics();
  // Colour 20 lies beyond the sixteen entries, so it shows that the whole main palette is copied
  // before the entries are applied.
  graphics.setpalette(graphics.gPALETTE_CUSTOM, 20, 0x123456); // a copy of the main palette overwrites it
  placementpreview::filldistancepalette(ViewDepth::D3, tables);
  EXPECT_EQ(customcolour(0), 0u);
  EXPECT_EQ(customcolour(1), maincolour(14));
  EXPECT_EQ(customcolour(2), maincolour(15));
  EXPECT_EQ(customcolour(3), maincolour(0));
  EXPECT_EQ(customcolour(20), maincolour(20));
  placementpreview::filldistancepalette(ViewDepth::D2, tables);
  EXPECT_EQ(customcolour(0), maincolour(2));
  // D3's entry 1 was 145. Colour 0 here shows that nothing of the previous depth's table is left
  // over.
  EXPECT_EQ(customcolour(1), maincolour(0));
  // These two depths use no table, so the entries set above must have no effect.
  for (const ViewDepth depth : {ViewDepth::D1, ViewDepth::D0}) {
    placementpreview::filldistancepalette(depth, tables);
    for (int c = 0; c < 16; ++c)
      EXPECT_EQ(customcolour(c), maincolour(c)) << c;
  }
}

TEST_F(PreviewTest, GuideLinesComeFromTheWallRectanglesAndRunAQuarterBeyond) {
  tables::file558& live = tables::gametables().f558;
  // Rectangle coordinates are doubled: y2 = 60, 70 and 80 put the horizontal lines at 120, 140 and
  // 160. The slanted lines run from the bottom corners towards (80, 120) and (360, 120). A quarter
  // beyond, the first ends at x = 80 * 1.25 = 100 and y = 268 - 148 * 1.25 = 83.
  live.graphicrect(106).x1 = 40;
  live.graphicrect(106).x2 = 180;
  live.graphicrect(106).y2 = 60;
  live.graphicrect(109).y2 = 70;
  live.graphicrect(112).y2 = 80;
  host->preview->setguidelines();
  const struct {
    ui::LineShape* line;
    double x1, y1, x2, y2;
  } cases[] = {
      {host->preview->HLine1, 0, 120, 444, 120},
      {host->preview->HLine2, 0, 140, 444, 140},
      {host->preview->HLine3, 0, 160, 444, 160},
      {host->preview->VLine1, 0, 268, 100, 83},   // (80, 120) pushed on by a quarter
      {host->preview->VLine2, 444, 268, 339, 83}, // (360, 120) likewise
  };
  for (const auto& c : cases) {
    const std::string name = c.line->objectName().toStdString();
    EXPECT_DOUBLE_EQ(c.line->x1(), c.x1) << name;
    EXPECT_DOUBLE_EQ(c.line->y1(), c.y1) << name;
    EXPECT_DOUBLE_EQ(c.line->x2(), c.x2) << name;
    EXPECT_DOUBLE_EQ(c.line->y2(), c.y2) << name;
    EXPECT_EQ(c.line->bordercolor(), RGB(128, 255, 255));
  }
}

TEST_F(PreviewTest, CoordinateBoxesClampStoreAndRedrawOnlyWhenTyped) {
  host->setpoint(2, 12, 34);
  host->redraw();
  EXPECT_EQ(host->box("X", 2).text(), " 12");
  EXPECT_EQ(host->box("Y", 2).text(), " 34");
  const int redraws = host->redraws;
  host->setpoint(2, 13, 34);
  host->redraw(); // writing " 13" stores nothing and starts no second redraw
  EXPECT_EQ(host->redraws, redraws + 1);

  // The clamp rewrites the box from 300 to 255, which is a second change of text, yet the count
  // may rise by just one.
  host->box("X", 2).setText("300");
  EXPECT_EQ(host->x(2), 255);
  EXPECT_EQ(host->box("X", 2).text(), " 255");
  EXPECT_EQ(host->redraws, redraws + 2);
  // Text that is not a number counts as 0.
  host->box("Y", 2).setText("abc");
  EXPECT_EQ(host->y(2), 0);
  EXPECT_EQ(host->box("Y", 2).text(), " 0");

  // While this flag is set, a change of text is taken as the program's own and is not stored, so x
  // stays 255.
  host->subchange = true;
  host->box("X", 2).setText("7");
  EXPECT_EQ(host->x(2), 255);
  host->subchange = false;
  host->hasgroup = false; // nothing to store into
  host->box("X", 2).setText("9");
  EXPECT_EQ(host->x(2), 255);
}

TEST_F(PreviewTest, OnlyTheLeftButtonStartsAPointDrag) {
  host->setpoint(1, 40, 40);
  host->redraw();
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(&host->handle(1), button, {}, QPoint(4, 4));
    QTest::mouseMove(&host->handle(1), QPoint(30, 30));
    EXPECT_FALSE(host->preview->tracking);
    EXPECT_EQ(host->x(1), 40);
    QTest::mouseRelease(&host->handle(1), button, {}, QPoint(30, 30));
  }
  // A move counts only after a left press on the same handle.
  QTest::mouseMove(&host->handle(1), QPoint(30, 30)); // no press at all
  EXPECT_EQ(host->x(1), 40);
}

TEST_F(PreviewTest, ACanvasPixelMovesAPointByHalfAUnitRoundedToEven) {
  // The pointer is given in the handle's own pixels with (4, 4) as the centre. Pointer 5 is one
  // pixel, half a unit: 12.5 goes to 12 and 13.5 to 14. Pointer -100 gives 3 - 52 = -49, stored as
  // 0, and pointer 300 gives 250 + 148 = 398, stored as 255.
  const struct {
    int saved, pointer, stored;
  } cases[] = {
      {12, 5, 12},                   // 12.5
      {13, 5, 14},                   // 13.5
      {12, 6, 13},                   // two pixels, one unit
      {12, 2, 11},     {3, -100, 0}, // the clamps
      {250, 300, 255},
  };
  for (const auto& c : cases) {
    host->setpoint(0, c.saved, c.saved);
    // Puts the handle on the new point before the press, as the drag is measured from the handle's
    // place.
    host->redraw();
    QTest::mousePress(&host->handle(0), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(&host->handle(0), QPoint(c.pointer, c.pointer));
    EXPECT_EQ(host->x(0), c.stored) << c.saved << " " << c.pointer;
    EXPECT_EQ(host->y(0), c.stored) << c.saved << " " << c.pointer;
    QTest::mouseRelease(&host->handle(0), Qt::LeftButton, {}, QPoint(c.pointer, c.pointer));
    EXPECT_FALSE(host->preview->tracking);
  }
}

TEST_F(PreviewTest, ClosingTheWindowEndsADragThatHadNoRelease) {
  host->setpoint(0, 60, 50);
  host->redraw();
  QTest::mousePress(&host->handle(0), Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_TRUE(host->preview->tracking);
  // Hiding has to end the drag, since no release will arrive. Otherwise a later move without a
  // button would still shift the point.
  host->hide();
  EXPECT_FALSE(host->preview->tracking);
  host->show();
  QTest::mouseMove(&host->handle(0), QPoint(40, 40)); // no button held: nothing moves
  EXPECT_EQ(host->x(0), 60);
}

TEST_F(PreviewTest, TheHandleStaysDuringADragAndSitsCentredAfterTheRelease) {
  // The offset is added in units before doubling: 2 * (60 - 10) = 100, so the handle's corner is
  // at 96.
  host->xoffset = -10;
  host->setpoint(4, 60, 50); // canvas (100, 100)
  host->redraw();
  ui::DragHandle& handle = host->handle(4);
  EXPECT_EQ(handle.pos(), QPoint(96, 96));
  // The press point has no influence on the result. The move to (44, 24) is measured from the
  // centre (4, 4), which gives 60 + 40 / 2 = 80 and 50 + 20 / 2 = 60.
  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(1, 7)); // off the centre
  EXPECT_TRUE(host->preview->tracking);
  EXPECT_EQ(host->preview->tracked, 4);
  // Far outside the handle: the grab keeps the moves coming to it.
  QTest::mouseMove(&handle, QPoint(44, 24)); // 40 and 20 canvas pixels from the centre
  EXPECT_EQ(host->x(4), 80);
  EXPECT_EQ(host->y(4), 60);
  // Moves arrive in the handle's own coordinates. If the handle followed the pointer, the origin
  // of the next move would shift, so the selection box alone shows the new place until the
  // release.
  EXPECT_EQ(handle.pos(), QPoint(96, 96));
  EXPECT_EQ(host->preview->GSelectBox[4]->pos(), QPoint(136, 116));
  EXPECT_EQ(host->box("X", 4).text(), " 80");
  EXPECT_FALSE(host->preview->subclickchange);
  // Another handle's moves do not drag this point.
  QTest::mouseMove(&host->handle(0), QPoint(0, 0));
  EXPECT_EQ(host->x(4), 80);
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(44, 24));
  EXPECT_FALSE(host->preview->tracking);
  EXPECT_EQ(handle.pos(), QPoint(136, 116));
  const int redraws = host->redraws;
  QTest::mouseMove(&handle, QPoint(0, 0)); // after the release
  EXPECT_EQ(host->x(4), 80);
  EXPECT_EQ(host->redraws, redraws);
}

class RectangleDragTest : public placementtests::PlacementTest {
protected:
  void SetUp() override {
    PlacementTest::SetUp();
    host = std::make_unique<RectangleHost>();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  }
  void TearDown() override {
    host.reset();
    PlacementTest::TearDown();
  }
  // A whole drag from the handle's centre to a point given in handle pixels. The redraw first puts
  // the handle on the rectangle that the test has just stored.
  void drag(const QPoint& to) {
    host->redraw();
    ui::DragHandle& handle = *host->preview->GLocPointer[0];
    QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(&handle, to);
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, to);
  }
  std::unique_ptr<RectangleHost> host;
};

TEST_F(RectangleDragTest, TheRectangleKeepsItsSizeAndBothCornersStayInRange) {
  // The offset is limited so that the corner reaching the edge first stops the other one too. With
  // a width of 40, the right stop is 215 and 255. In a reversed rectangle x2 is the smaller
  // corner, so at the left x2 becomes 0 and x1 becomes 40. The pointer (24, 14) is 20 and 10
  // pixels from the centre, hence 10 and 5 units.
  const struct {
    const char* what;
    int x1, x2, y1, y2;
    QPoint to;
    int movedx1, movedx2, movedy1, movedy2;
  } cases[] = {
      {"moves by half units", 10, 50, 20, 30, QPoint(24, 14), 20, 60, 25, 35},
      {"stops at 0", 10, 50, 20, 30, QPoint(-500, -500), 0, 40, 0, 10},
      {"stops at 255 less the size", 10, 50, 20, 30, QPoint(900, 900), 215, 255, 245, 255},
      {"reversed, left", 50, 10, 30, 20, QPoint(-500, -500), 40, 0, 10, 0},
      {"reversed, right", 50, 10, 30, 20, QPoint(900, 900), 255, 215, 255, 245},
  };
  for (const auto& c : cases) {
    host->placement.x1 = static_cast<std::uint8_t>(c.x1);
    host->placement.x2 = static_cast<std::uint8_t>(c.x2);
    host->placement.y1 = static_cast<std::uint8_t>(c.y1);
    host->placement.y2 = static_cast<std::uint8_t>(c.y2);
    drag(c.to);
    EXPECT_EQ(host->placement.x1, c.movedx1) << c.what;
    EXPECT_EQ(host->placement.x2, c.movedx2) << c.what;
    EXPECT_EQ(host->placement.y1, c.movedy1) << c.what;
    EXPECT_EQ(host->placement.y2, c.movedy2) << c.what;
  }
}

TEST_F(RectangleDragTest, RightPressesStartNothingAndTheHandleStaysUntilTheRelease) {
  // Clears the other fields, so y1 is 0 and the handle's top lies at -4.
  host->placement = {};
  host->placement.x1 = 10;
  host->placement.x2 = 20;
  host->redraw();
  ui::DragHandle& handle = *host->preview->GLocPointer[0];
  EXPECT_EQ(handle.objectName(), "GLocPointer");
  ASSERT_EQ(host->preview->GLocRect.size(), 1u);
  QTest::mousePress(&handle, Qt::RightButton, {}, QPoint(4, 4));
  QTest::mouseMove(&handle, QPoint(40, 4));
  EXPECT_EQ(host->placement.x1, 10);
  QTest::mouseRelease(&handle, Qt::RightButton, {}, QPoint(40, 4));

  QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(4, 4));
  // 40 pixels are 20 units, so both x values grow by 20. The selection box goes to 2 * 30 - 4 = 56
  // at once, while the handle waits at 16 for the release.
  QTest::mouseMove(&handle, QPoint(44, 4));
  EXPECT_EQ(host->placement.x1, 30);
  EXPECT_EQ(host->placement.x2, 40);
  EXPECT_EQ(handle.pos(), QPoint(16, -4));
  EXPECT_EQ(host->preview->GSelectBox[0]->pos(), QPoint(56, -4));
  QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(44, 4));
  EXPECT_EQ(handle.pos(), QPoint(56, -4));
}

} // namespace
