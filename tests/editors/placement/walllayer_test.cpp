/*
 * Draws wall steps onto a placement preview and samples single pixels to see where each step
 * landed. The fixture supplies two pictures and points three graphic rectangles at them, and the
 * preview draws viewport positions at twice their size. The background is redrawn for each
 * location before the wall layer, so pixels of one pass cannot satisfy the checks of the next.
 */
#include "editors/placement/walllayer.h"

#include "editors/placement/placementpreview.h"
#include "platform/ui/picturebox.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

#include <QWidget>

namespace {

constexpr int wallpicture = 503; // 10 x 10: left half colour 10 (see-through), right half colour 3
constexpr int doorpicture = 504; // 10 x 10, colour 7

class WallLayerTest : public placementtests::PlacementTest {
protected:
  std::map<int, fixtures::Img1Sample> sprites() const override {
    return {{wallpicture, fixtures::paintedimg1(10, 10, [](int x, int) { return x < 5 ? 10 : 3; })},
            {doorpicture, solid(10, 10, 7)}};
  }
  void SetUp() override {
    PlacementTest::SetUp();
    // Rectangle n covers viewport (left, 0) to (left + 9, 9), showing its own graphic.
    auto place = [](std::int16_t n, std::uint8_t left, std::int16_t graphic, std::uint8_t mirrored) {
      tables::graphicrect& rect = tables::gametables().f558.graphicrect(n);
      rect.x1 = left;
      rect.x2 = static_cast<std::uint8_t>(left + 9);
      rect.y1 = 0;
      rect.y2 = 9;
      rect.srcx = 0;
      rect.srcy = 0;
      rect.displayedGraphic = graphic;
      rect.mirrored = mirrored;
    };
    // The stored graphic is one above the picture number, so 504 here shows picture 503.
    place(107, 0, wallpicture + 1, 0);
    // Viewport 20 to 29 becomes pixels 40 to 59. Mirroring puts colour 3 on 40 to 49 and the
    // see-through half on 50 to 59.
    place(108, 20, wallpicture + 1, 1);
    // Graphic 0 means the rectangle brings no picture; the test passes the door's picture to
    // drawwalllayer instead.
    place(71, 50, 0, 0);
  }
  COLORREF at(int x, int y) const { return preview->Graphic->point(x, y); }

  bool subchange = false;
  QWidget window;
  editors::placementpreview* preview = new editors::placementpreview(
      window, subchange, [] {}, [] { return nullptr; }, false);
};

TEST_F(WallLayerTest, StepsDrawTheirRectanglesSeeThroughAt200PercentAndDoorsAtTheirLocation) {
  // The last step appears at location 2 only, on pixels 100 to 119.
  const editors::wallstep steps[] = {{107}, {108}, {71, 2, true}};
  const COLORREF ceiling = maincolour(placementtests::ceilingcolour);
  for (const std::int16_t location : {1, 2}) {
    preview->drawbackground();
    editors::drawwalllayer(preview->hDC(), steps, location, doorpicture);
    EXPECT_EQ(at(9, 5), ceiling) << location;        // colour 10 left the ceiling
    EXPECT_EQ(at(10, 5), maincolour(3)) << location; // (10, 0) to (19, 19) in the wall's colour
    EXPECT_EQ(at(19, 19), maincolour(3)) << location;
    EXPECT_EQ(at(49, 5), maincolour(3)) << location; // rectangle 108 mirrored by its flag
    EXPECT_EQ(at(50, 5), ceiling) << location;
    EXPECT_EQ(at(100, 5), location == 2 ? maincolour(7) : ceiling) << location;
    EXPECT_EQ(at(119, 19), location == 2 ? maincolour(7) : ceiling) << location;
    // Step 108 is mirrored, and that must not carry over into later drawing.
    EXPECT_EQ(core::thegraphics().gMirrored, 0);
  }
}

} // namespace
