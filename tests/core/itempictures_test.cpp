/*
 * Draws small pictures of colour numbers into a 64 x 64 bitmap through core::itempictures and
 * reads the pixels back. Each test encodes its numbers with encode_img1, hands them to buildbmp
 * under an item number, draws that item and compares the drawn rectangle with the expected
 * colours. The fixture first paints a background that differs at every pixel, so the tests can
 * also check that nothing around the rectangle changed. Palettes, picture tables and the memory
 * context must be set up before the first build, and unload gives the GDI objects back.
 */
#include "core/failures.h"
#include "core/img1encoder.h"
#include "core/itempictures.h"
#include "core/messages.h"
#include "tests/core/picturecodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pixels = std::vector<std::uint8_t>;
using core::GraphicRectGeometry;

constexpr int surfacewidth = 64;
constexpr int surfaceheight = 64;

// Game palette colours of the numbers the pictures below use.
constexpr COLORREF black = RGB(0, 0, 0);
// The digit in each name is the colour number in palette 0, so a picture value of 4 reads back as
// cyan4.
constexpr COLORREF grey1 = RGB(109, 109, 109);
constexpr COLORREF grey2 = RGB(145, 145, 145);
constexpr COLORREF brown3 = RGB(109, 36, 0);
constexpr COLORREF cyan4 = RGB(0, 218, 218);
constexpr COLORREF brown5 = RGB(145, 72, 0);
constexpr COLORREF green6 = RGB(0, 145, 0);

// A background that differs at every pixel, so a pixel left alone shows.
COLORREF background(int x, int y) {
  // With x and y below 64 the channels reach at most 192 and 194, so the BYTE casts lose nothing
  // and no two pixels share a colour.
  return RGB(static_cast<BYTE>(3 + x * 3), static_cast<BYTE>(5 + y * 3), 201);
}

// Owns the target surface, the palettes and the pictures of one test, and records the messages
// shown while it runs.
class ItemPictures : public PictureCodecSuite {
protected:
  void SetUp() override {
    PictureCodecSuite::SetUp();
    // A skip or failed assertion in the base SetUp only returns from that function, so it has to
    // be checked here before anything is created.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The handler captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previousmessages = core::setmessagehandler(
        [this](const std::string& text, core::MessageIcon) { shown.push_back(text); });
    colours.build_palettes();
    colours.build_invertedpalettes();
    // Makes 0 to 119 the valid item numbers: 116 is used by the rectangle tests, and 120 is the
    // first number outside.
    pictures.resize(120);
    pictures.newmemdc(nullptr);
    surface = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(surface, surfacewidth, surfaceheight);
    // The bitmap selected before is kept because it has to go back into the context before ours
    // can be deleted.
    previousbitmap = SelectObject(surface, bitmap);
    paintbackground();
  }
  // Also called between cases, so that an earlier drawing does not count as a changed pixel.
  void paintbackground() {
    for (int y = 0; y < surfaceheight; ++y)
      for (int x = 0; x < surfacewidth; ++x)
        SetPixel(surface, x, y, background(x, y));
  }
  void TearDown() override {
    // The surface is still null when SetUp returned early, and then there is nothing to release or
    // restore.
    if (!surface)
      return;
    pictures.unload();
    // GDI does not delete a bitmap that is selected into a context, so it is swapped out first,
    // then deleted, then the context goes.
    SelectObject(surface, previousbitmap);
    DeleteObject(bitmap);
    DeleteDC(surface);
    core::setmessagehandler(previousmessages);
  }

  // Item itemnum becomes a picture of width x height colour numbers.
  void build(int itemnum, const Pixels& pixels, int width, int height) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_EQ(pictures.buildbmp(itemnum, core::encode_img1(pixels, width, height), game()), 1);
  }
  const core::palettes::ColourTable& game() const { return colours.colourtable(0); }

  // The surface's colours of a rectangle, top line first.
  std::vector<COLORREF> area(int x, int y, int width, int height) const {
    // Pixels are collected line by line, so an expected vector lists the whole top line before the
    // next one.
    std::vector<COLORREF> out;
    for (int row = y; row < y + height; ++row)
      for (int column = x; column < x + width; ++column)
        out.push_back(GetPixel(surface, column, row));
    return out;
  }
  // True when no pixel outside the rectangle has changed.
  bool untouchedoutside(int x, int y, int width, int height) const {
    for (int row = 0; row < surfaceheight; ++row)
      for (int column = 0; column < surfacewidth; ++column) {
        // The right and bottom edges are exclusive: x 10 with width 3 covers columns 10, 11 and
        // 12.
        const bool inside = column >= x && column < x + width && row >= y && row < y + height;
        if (!inside && GetPixel(surface, column, row) != background(column, row))
          return false;
      }
    return true;
  }
  // An empty rectangle has no inside, so every pixel is compared with the background.
  bool untouched() const { return untouchedoutside(0, 0, 0, 0); }

  core::palettes colours;
  core::itempictures pictures;
  // Message texts in the order they were shown.
  std::vector<std::string> shown;
  core::MessageHandler previousmessages;
  HDC surface = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previousbitmap = nullptr;
};

// Item 1: a 3 x 2 picture, lines 1 2 3 and 4 5 6.
const Pixels threebytwo = {1, 2, 3, 4, 5, 6};

TEST_F(ItemPictures, OpaqueDrawPutsThePictureAtTheTopLeftInTheGivenPalette) {
  build(1, threebytwo, 3, 2);
  EXPECT_EQ(pictures.width(1), 3);
  EXPECT_EQ(pictures.height(1), 2);
  pictures.drawbmp(surface, 1, game(), false);
  // Six different colours in a 3 x 2 picture reveal swapped lines, swapped columns or a wrong
  // palette entry.
  EXPECT_EQ(area(0, 0, 3, 2), (std::vector<COLORREF>{grey1, grey2, brown3, cyan4, brown5, green6}));
  EXPECT_TRUE(untouchedoutside(0, 0, 3, 2));

  // The credits palette: colours 1 and 2 are (0, 180, 180) and (252, 252, 180).
  pictures.drawbmp(surface, 1, colours.colourtable(3), false);
  // The item was built with palette 0 and not rebuilt, so the colours follow the palette given to
  // the draw call.
  EXPECT_EQ(area(0, 0, 2, 1), (std::vector<COLORREF>{RGB(0, 180, 180), RGB(252, 252, 180)}));
}

TEST_F(ItemPictures, MirroredDrawTurnsEveryLine) {
  build(1, threebytwo, 3, 2);
  pictures.drawbmp(surface, 1, game(), true);
  // Each line is reversed on its own, 1 2 3 to 3 2 1 and 4 5 6 to 6 5 4, while the lines keep
  // their order.
  EXPECT_EQ(area(0, 0, 3, 2), (std::vector<COLORREF>{brown3, grey2, grey1, green6, brown5, cyan4}));
}

TEST_F(ItemPictures, StretchByPercentRoundsHalvesToEven) {
  struct Case {
    const char* name;
    int width, height, percentx, percenty;
    int drawnwidth, drawnheight;
  };
  // The halves fall on both sides: 7.5 goes up to 8 and 3.5 up to 4, but 4.5 goes down to 4, where
  // plain rounding up would give 5.
  const Case cases[] = {
      {"32 x 29 at 200 %", 32, 29, 200, 200, 64, 58}, // clipped to the 64 x 64 surface
      {"5 at 150 % (7.5)", 5, 1, 150, 100, 8, 1},
      {"3 at 150 % (4.5)", 3, 1, 150, 100, 4, 1},
      {"7 at 50 % (3.5)", 7, 2, 50, 50, 4, 1},
  };
  for (const Case& c : cases) {
    paintbackground();
    // One colour throughout, so this test depends on the drawn size and not on which source pixel
    // is picked.
    Pixels pixels(static_cast<std::size_t>(c.width) * c.height, 1);
    // Item 5 is built anew for each case, and the new picture replaces the one before.
    build(5, pixels, c.width, c.height);
    pictures.stretchbmpby(surface, 5, 0, 0, 0, 0, c.percentx, c.percenty, game(), false);
    EXPECT_TRUE(untouchedoutside(0, 0, c.drawnwidth, c.drawnheight)) << c.name;
    EXPECT_EQ(area(0, 0, c.drawnwidth, c.drawnheight),
              std::vector<COLORREF>(static_cast<std::size_t>(c.drawnwidth) * c.drawnheight, grey1))
        << c.name;
  }
}

TEST_F(ItemPictures, StretchTakesTheNearestSourcePixel) {
  build(2, {1, 2, 3}, 3, 1);
  // 3 to 4 pixels at 150 %: destination i takes source i * 3 / 4.
  pictures.stretchbmpby(surface, 2, 0, 0, 0, 0, 150, 100, game(), false);
  // The integer division gives sources 0, 0, 1 and 2 for destinations 0 to 3, hence colours 1 1 2
  // 3.
  EXPECT_EQ(area(0, 0, 4, 1), (std::vector<COLORREF>{grey1, grey1, grey2, brown3}));
  // A source rectangle at x 1 of the full width: the part past the picture
  // leaves the destination alone.
  pictures.stretchbmp(surface, 2, 0, 5, 3, 1, 1, 0, game(), false);
  // Source columns 1 and 2 hold colours 2 and 3; column 3 does not exist, so pixel 2, 5 keeps its
  // background.
  EXPECT_EQ(area(0, 5, 3, 1), (std::vector<COLORREF>{grey2, brown3, background(2, 5)}));
}

TEST_F(ItemPictures, TransparentDrawKeepsTheBackgroundUnderItsColour) {
  build(1, threebytwo, 3, 2);
  // At 10, 20 with colour 2 see-through.
  pictures.drawtransparentbmpat(surface, 1, 10, 20, 2, game(), false);
  // Colour 2 is the second pixel of the top line, which lands at 11, 20.
  EXPECT_EQ(area(10, 20, 3, 2),
            (std::vector<COLORREF>{grey1, background(11, 20), brown3, cyan4, brown5, green6}));
  EXPECT_TRUE(untouchedoutside(10, 20, 3, 2));
}

TEST_F(ItemPictures, TransparentDrawPaintsBlackForColourZero) {
  // Colour 0 is black and not transparent: the mask pass blackens, the colour pass adds nothing.
  build(3, {0, 1}, 2, 1);
  pictures.drawtransparentbmpat(surface, 3, 0, 0, 1, game(), false);
  // Colour 1 is the see-through one here, so the second pixel keeps its background while colour 0
  // is painted.
  EXPECT_EQ(area(0, 0, 2, 1), (std::vector<COLORREF>{black, background(1, 0)}));
}

TEST_F(ItemPictures, TransparentNumbersAbove15MakeNothingTransparent) {
  build(1, threebytwo, 3, 2);
  // 16 is the first value past the sixteen colour numbers; 300 and -1 do not even fit a byte.
  for (int transparent : {16, 255, 300, -1}) {
    pictures.drawtransparentbmpat(surface, 1, 0, 0, transparent, game(), false);
    EXPECT_EQ(area(0, 0, 3, 2), (std::vector<COLORREF>{grey1, grey2, brown3, cyan4, brown5, green6}))
        << transparent;
  }
}

TEST_F(ItemPictures, MirroringComesBeforeTheSourceRectangle) {
  build(2, {1, 2, 3}, 3, 1);
  // Mirrored the line reads 3 2 1; from x 1, two pixels: 2 1.
  pictures.stretchtransparentbmpsrc(surface, 2, 0, 0, 2, 1, 1, 0, 2, 1, 9, game(), true);
  // Cutting the rectangle first would take columns 1 and 2, colours 2 3, and mirror them to 3 2
  // instead.
  EXPECT_EQ(area(0, 0, 2, 1), (std::vector<COLORREF>{grey2, grey1}));
  EXPECT_TRUE(untouchedoutside(0, 0, 2, 1));
  // The whole-width form stretches too.
  pictures.stretchtransparentbmp(surface, 2, 0, 3, 6, 1, 0, 0, 2, game(), false);
  // Three columns over six pixels show each one twice, 1 1 2 2 3 3, and see-through colour 2
  // leaves pixels 2 and 3 alone.
  EXPECT_EQ(area(0, 3, 6, 1),
            (std::vector<COLORREF>{grey1, grey1, background(2, 3), background(3, 3), brown3, brown3}));
}

TEST_F(ItemPictures, GraphicRectangleIsScaledFromItsOwnCorners) {
  // Item 116: a 12 x 3 picture, column c holding colour c % 6 + 1, line 2 all 6.
  Pixels pixels;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 12; ++x)
      pixels.push_back(static_cast<std::uint8_t>(y == 2 ? 6 : x % 6 + 1));
  build(116, pixels, 12, 3);

  GraphicRectGeometry rect;
  // Both corners are inclusive, so the width is 19 - 10 + 1 = 10 and the height 4 - 4 + 1 = 1.
  rect.x1 = 10; // destination 10..19 x 4..4
  rect.x2 = 19;
  rect.y1 = 4;
  rect.y2 = 4;
  rect.srcx = 1; // source from column 1 of line 1
  rect.srcy = 1;
  // displayedGraphic is one more than the item number; it is used when the item argument is -1.
  rect.displayedGraphic = 117; // item 116

  // At 200 %: 20, 8 and 20 x 2, each source pixel doubled; colour 10 see-through.
  pictures.drawgrect(surface, rect, -1, 10, 200, game(), false);
  std::vector<COLORREF> expected;
  const COLORREF ofcolour[] = {black, grey1, grey2, brown3, cyan4, brown5, green6};
  // x / 2 undoes the doubling. At x 0 the source is column 1, colour 2; at x 10 it is column 6,
  // which starts again at colour 1.
  for (int line = 0; line < 2; ++line)
    for (int x = 0; x < 20; ++x)
      expected.push_back(ofcolour[(1 + x / 2) % 6 + 1]);
  EXPECT_EQ(area(20, 8, 20, 2), expected);
  EXPECT_TRUE(untouchedoutside(20, 8, 20, 2));

  // Mirrored, at 100 % from item 116 named directly: columns 11 down to 2.
  rect.mirrored = 1;
  // The mirror flag of the call is false, so the turning comes from rect.mirrored alone.
  pictures.drawgrect(surface, rect, 116, 10, 100, game(), false);
  std::vector<COLORREF> mirrored;
  // Mirrored column 1 is picture column 11 - 1 = 10, colour 10 % 6 + 1 = 5; the last pixel comes
  // from column 1, colour 2.
  for (int x = 0; x < 10; ++x)
    mirrored.push_back(ofcolour[(11 - 1 - x) % 6 + 1]);
  EXPECT_EQ(area(10, 4, 10, 1), mirrored);
}

TEST_F(ItemPictures, GraphicRectangleWithoutExtentDrawsNothing) {
  build(116, Pixels(36, 1), 12, 3);
  GraphicRectGeometry rect;
  rect.x1 = 5;
  // With inclusive corners this is a width of 4 - 5 + 1 = 0.
  rect.x2 = 4; // x2 < x1
  rect.y2 = 2;
  rect.displayedGraphic = 117;
  pictures.drawgrect(surface, rect, -1, 10, 200, game(), false);
  // Gives the rectangle a width of 4 again, so that only the height is empty in the second draw.
  rect.x2 = 8;
  rect.y1 = 3; // y2 < y1
  pictures.drawgrect(surface, rect, -1, 10, 200, game(), false);
  EXPECT_TRUE(untouched());
}

TEST_F(ItemPictures, FillPaintsExactlyItsRectangle) {
  core::itempictures::fill(surface, 2, 3, 4, 5, RGB(1, 2, 3));
  EXPECT_EQ(area(2, 3, 4, 5), std::vector<COLORREF>(20, RGB(1, 2, 3)));
  EXPECT_TRUE(untouchedoutside(2, 3, 4, 5));
  // untouched() compares with the background, so the filled rectangle has to be painted over
  // first.
  paintbackground();
  core::itempictures::fill(surface, 2, 3, 0, 5, RGB(1, 2, 3));
  core::itempictures::fill(surface, 2, 3, 4, 0, RGB(1, 2, 3));
  EXPECT_TRUE(untouched());
}

TEST_F(ItemPictures, AnItemWithoutAPictureHasSizeZeroAndDrawsNothing) {
  build(4, threebytwo, 3, 2);
  // Bytes that do not decode (a 321-pixel width) replace the picture.
  const core::ItemBytes bad = {0x01, 0x41, 0x00, 0x01, 0x05};
  // Undecodable bytes give a return value of 0 and one message rather than an exception, and the
  // picture built before is gone.
  EXPECT_EQ(pictures.buildbmp(4, bad, game()), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Error creating graphic # 4"}));

  // Size queries and draws accept any item number and treat it as an item without a picture.
  for (int item : {4, 7, -1, 120, 100000}) { // failed, never built, outside the tables
    EXPECT_FALSE(pictures.haspicture(item)) << item;
    EXPECT_EQ(pictures.width(item), 0) << item;
    EXPECT_EQ(pictures.height(item), 0) << item;
    pictures.drawbmp(surface, item, game(), false);
    pictures.stretchbmpby(surface, item, 0, 0, 0, 0, 200, 200, game(), false);
    pictures.drawtransparentbmpat(surface, item, 0, 0, 1, game(), false);
    pictures.stretchtransparentbmpsrc(surface, item, 0, 0, 8, 8, 0, 0, 8, 8, 1, game(), false);
  }
  EXPECT_TRUE(untouched());
  // Unlike the draws, buildbmp has to store something, so a number outside the tables throws.
  EXPECT_THROW(pictures.buildbmp(120, bad, game()), core::IndexFailure);
}

TEST_F(ItemPictures, DrawsLeaveTheMemoryContextAsTheyFoundItAndUnloadFreesEverything) {
  // Drops what SetUp created, so the count below does not include it; the surface and its bitmap
  // stay in both counts.
  pictures.unload();
  const UINT before = GdiLiveObjectCount();
  pictures.resize(3);
  pictures.newmemdc(nullptr);
  const HGDIOBJ selected = GetCurrentObject(pictures.memorydc(), OBJ_BITMAP);
  build(1, threebytwo, 3, 2);
  // Mirrored and plain draws alternate, and the repeats make an object left behind by any draw add
  // to the final count.
  for (int i = 0; i < 5; ++i) {
    pictures.drawbmp(surface, 1, game(), i % 2 == 0);
    pictures.drawtransparentbmpat(surface, 1, 0, 0, 3, game(), false);
  }
  EXPECT_EQ(GetCurrentObject(pictures.memorydc(), OBJ_BITMAP), selected);
  pictures.unload();
  EXPECT_EQ(GdiLiveObjectCount(), before);
  pictures.unload(); // a second unload, as before any open, does nothing
  EXPECT_EQ(GdiLiveObjectCount(), before);
}

} // namespace
