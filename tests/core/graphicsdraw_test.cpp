/*
 * Checks palettes, the opening of a graphics file and drawing by core::graphics, with pixels read
 * back from memory bitmaps. The fixtures stack: PaletteTest writes a generated file and has the
 * store read it, PictureTest adds a registered codec library and a map typing some items as IMG1,
 * and DrawTest opens a file with pictures in items 2 and 5. Helpers and test body share one store,
 * so results depend on the order of opens, palette changes and mirror settings. Expected pixels
 * are mostly looked up in the store's palettes, because pictures hold colour numbers.
 */
#include "core/failures.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/messages.h"
#include "tests/core/typedmap.h"
#include "tests/fixtures/codecregistry.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/img1stream.h"

#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using core::ItemBytes;

// A 32-bit drawing target of width x height, black.
class Target {
public:
  Target(int width, int height)
      : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(dc, width, height)) {
    previous = SelectObject(dc, bitmap);
  }
  ~Target() {
    // The bitmap has to leave the context before it is deleted, because GDI does not delete a
    // bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }

  // Members are initialised in declaration order, so dc must stay above bitmap, which is created
  // from it.
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous = nullptr;
};

class PaletteTest : public ::testing::Test {
protected:
  // Rewrites the same path on each call, so a second open in one test reads a changed file. The
  // result of gread is handed back unchecked because some tests expect the open to fail.
  bool open(const fixtures::GraphicsDat& dat) {
    // File keeps this path after the call, which lets a test overwrite the file and call gread
    // itself.
    store.File = folder.file("graphics.dat");
    fixtures::writefile(store.File, dat.bytes());
    return store.gread();
  }
  fixtures::TempFolder folder;
  core::graphics store;
};

TEST_F(PaletteTest, BuiltInPalettesComeWithTheFirstOpen) {
  EXPECT_EQ(store.getpalette(0, 15), 0);
  EXPECT_EQ(store.gPALETTE_CUSTOM, 0);
  // Before this open the palette entries and the gPALETTE_ numbers read as zero; the open fills
  // both, and gPALETTE_CUSTOM moves from 0 to 4.
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  EXPECT_EQ(store.gPALETTE_MAIN, 0);
  EXPECT_EQ(store.gPALETTE_CREDITS, 3);
  EXPECT_EQ(store.gPALETTE_CUSTOM, 4);
  EXPECT_EQ(store.getpalette(store.gPALETTE_MAIN, 15), 0xFFFFFF);
  EXPECT_EQ(store.getpalette(store.gPALETTE_MAIN, 14), 0xFF0000); // blue in bits 16-23
  EXPECT_EQ(store.getpalette(store.gPALETTE_MAIN, 4), 0xDADA00);
  // Inverting swaps the lowest and third bytes: 0xDADA00 has 00 for red and DA for blue, which
  // gives 0x00DADA.
  EXPECT_EQ(store.getinvertedpalette(store.gPALETTE_MAIN, 4), 0x00DADA);
  EXPECT_EQ(store.getpalette(store.gPALETTE_TITLE, 0), 42 << 16);
  EXPECT_EQ(store.getpalette(store.gPALETTE_CREDITS, 15), 252 | 252 << 8 | 216 << 16);
  // The built-in palettes end at colour 15, so entry 16 is still zero in all four.
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(store.getpalette(p, 16), 0) << p;
}

TEST_F(PaletteTest, ScratchPalettesSurviveTheNextOpenAndBuiltInOnesAreRebuilt) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  // The copy comes before the two changes: colour 15 of the scratch palette must arrive with it,
  // and the later change to colour 1 belongs to the main palette alone.
  store.copypalette(store.gPALETTE_MAIN, store.gPALETTE_CUSTOM);
  store.setpalette(store.gPALETTE_CUSTOM, 10, 0x12345678);
  store.setpalette(store.gPALETTE_MAIN, 1, 0x010203);
  EXPECT_EQ(store.getpalette(4, 10), 0x12345678);         // stored whole
  EXPECT_EQ(store.getinvertedpalette(4, 10), 0x00785634); // red and blue swapped, top byte dropped
  EXPECT_EQ(store.getpalette(4, 15), 0xFFFFFF);
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  EXPECT_EQ(store.getpalette(4, 10), 0x12345678);
  // The open has put 109 (0x6D) back in all three channels where the test had stored 0x010203.
  EXPECT_EQ(store.getpalette(0, 1), 109 | 109 << 8 | 109 << 16);
  EXPECT_EQ(store.getinvertedpalette(0, 1), 109 | 109 << 8 | 109 << 16);
}

TEST_F(PaletteTest, NumbersOutsideTheTablesFailBeforeWriting) {
  // Each pair lies one step outside a limit: palettes run from 0 to 15 and colours from 0 to 255.
  // No file is opened first, so the check cannot depend on one.
  for (const auto& [palette, colour] :
       std::vector<std::pair<int, int>>{{-1, 0}, {16, 0}, {0, -1}, {0, 256}}) {
    EXPECT_THROW(store.setpalette(palette, colour, 1), core::RangeFailure) << palette << "/" << colour;
    EXPECT_THROW(store.getpalette(palette, colour), core::RangeFailure) << palette << "/" << colour;
  }
  EXPECT_THROW(store.copypalette(0, 16), core::RangeFailure);
  // curPalette is a plain field that accepts a bad number; the failure comes when gfindcolor uses
  // it.
  store.curPalette = 16;
  EXPECT_THROW(store.gfindcolor(0), core::RangeFailure);
}

TEST_F(PaletteTest, FindColorTakesTheNearestOfTheFirstSixteenLowestOnTies) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  store.curPalette = store.gPALETTE_MAIN;
  // Colours have red in the low byte. The last case is an exact match, since 0x6D is 109 and entry
  // 1 holds 109 in each channel.
  const struct {
    std::int32_t colour;
    int found;
  } cases[] = {
      {0xFFFFFF, 15},
      {0x0000FF, 8},                               // pure red
      {static_cast<std::int32_t>(0xFF00FF00u), 7}, // top byte ignored; nearest to green is (0, 218, 0)
      {0x000000, 0},
      {0x6D6D6D, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(store.gfindcolor(c.colour), c.found) << std::hex << c.colour;
  store.setpalette(0, 1, 0); // colour 1 black as well: colour 0 wins the tie
  EXPECT_EQ(store.gfindcolor(0x000000), 0);
  // Entry 20 now matches the wanted colour exactly, so a search that ran past the first sixteen
  // would return 20.
  store.setpalette(0, 20, 0x123456); // beyond 15: never considered
  EXPECT_NE(store.gfindcolor(0x123456), 20);
}

// A main window whose device context is a memory context of its own.
class FakeSurface final : public core::MainSurface {
public:
  FakeSurface() : dc(CreateCompatibleDC(nullptr)) {}
  ~FakeSurface() { DeleteDC(dc); }
  HDC hDC() override {
    ++asked;
    return dc;
  }
  HDC dc;
  // Counts the calls of hDC, which shows how often an open asks the window for its context.
  int asked = 0;
};

TEST_F(PaletteTest, EachOpenMakesANewMemoryContextForTheMainWindow) {
  // The surface is local to the test while the store belongs to the fixture and outlives it, so
  // mainwin is cleared at the end to leave no dangling pointer.
  FakeSurface surface;
  store.mainwin = &surface;
  EXPECT_EQ(store.memorydc(), nullptr);
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  const HDC first = store.memorydc();
  EXPECT_EQ(GetObjectType(first), OBJ_MEMDC);
  EXPECT_EQ(surface.asked, 1);
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  EXPECT_EQ(GetObjectType(store.memorydc()), OBJ_MEMDC);
  // The system may hand out the same handle value again after a deletion. Only a differing value
  // lets the test ask whether the first context is gone, and GetObjectType gives 0 for a handle
  // that no longer exists.
  if (store.memorydc() != first) {
    EXPECT_EQ(GetObjectType(first), 0u) << "the earlier context is deleted";
  }
  fixtures::writefile(store.File, {0x02}); // a failed open keeps the context
  const HDC kept = store.memorydc();
  // Calls gread directly, because open would replace the one-byte file with a good one.
  EXPECT_FALSE(store.gread());
  EXPECT_EQ(store.memorydc(), kept);
  EXPECT_EQ(GetObjectType(kept), OBJ_MEMDC);
  store.unload();
  EXPECT_EQ(store.memorydc(), nullptr);
  store.mainwin = nullptr;
}

// Opens files whose IMG1 items the built codec library decodes.
class PictureTest : public PaletteTest {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(fixtures::CodecRegistry::bindir() + "/ORVEL_Addon_Tobble.so"))
      GTEST_SKIP() << "needs the built codec library";
    ASSERT_TRUE(registry.registerbuilt());
  }

  // 4 x 2: top row colours 1, 1, 2, 2; bottom row 3, 3, 3, 3.
  static ItemBytes fourbytwo() {
    // Commands 0 to 7 draw a run one pixel longer than their number, so these give 2 + 2 + 4 = 8
    // pixels, exactly 4 x 2.
    return fixtures::Img1Writer(4, 2).command(1, 1).command(1, 2).command(3, 3).bytes();
  }
  static ItemBytes undecodable() {
    // The first four bytes are width 2 and height 1. Then B is command 11 with colour 0, and its
    // operand 00 means a copy of one pixel from the line above, which a first line does not have.
    return {0x00, 0x02, 0x00, 0x01, 0xB0, 0x00};
  } // 2 x 1, copies from above line 0

  // Must be declared before map, whose constructor uses the registry's folder.
  fixtures::CodecRegistry registry;
  // The position in the list is the item number: items 2, 3 and 5 are pictures, while 0, 1 and 4
  // are raw.
  TypedMap map{registry.folder, {"RAW", "RAW", "IMG1", "IMG1", "RAW", "IMG1"}};
};

TEST_F(PictureTest, OpenBuildsEveryImg1ItemAndReportsTheOnesThatDoNotDecode) {
  std::vector<std::string> shown;
  const auto previous =
      core::setmessagehandler([&](const std::string& text, core::MessageIcon) { shown.push_back(text); });
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[2] = fixtures::plainitem(fourbytwo());
  dat.items[3] = fixtures::plainitem(undecodable());
  dat.items[4] = fixtures::plainitem(fourbytwo()); // typed RAW: no picture
  dat.items[5] = fixtures::plainitem(fixtures::Img1Writer(5, 1).command(4, 9).bytes());
  const bool opened = open(dat);
  // Put back before ASSERT_TRUE, which leaves the test on failure and would otherwise keep a
  // handler that refers to the local vector shown.
  core::setmessagehandler(previous);
  ASSERT_TRUE(opened);
  // One bad picture does not fail the open: it returns true, names item 3 in a message and leaves
  // that item without a picture.
  EXPECT_EQ(shown, (std::vector<std::string>{"Error creating graphic # 3"}));
  EXPECT_EQ(store.getgbitmapwidth(2), 4);
  EXPECT_EQ(store.getgbitmapheight(2), 2);
  EXPECT_EQ(store.getgbitmapwidth(3), 0);
  EXPECT_FALSE(store.haspicture(3));
  EXPECT_FALSE(store.haspicture(4));
  EXPECT_EQ(store.getgbitmapwidth(4), 0);
  EXPECT_EQ(store.getgbitmapwidth(5), 5);

  // Bytes that no longer decode leave the item without a picture.
  store.setgitemdata(2, undecodable());
  core::setmessagehandler([](const std::string&, core::MessageIcon) {});
  // setgitemdata supplies the new bytes and buildbmp decodes them. A result of 0 means no picture
  // was made, and the old 4 x 2 one must not remain.
  EXPECT_EQ(store.buildbmp(2), 0);
  core::setmessagehandler(previous);
  EXPECT_FALSE(store.haspicture(2));

  // The next open replaces every picture.
  dat.items[2] = fixtures::plainitem(fixtures::Img1Writer(2, 1).command(1, 5).bytes());
  ASSERT_TRUE(open(dat));
  EXPECT_EQ(store.getgbitmapwidth(2), 2);
  store.unload();
  EXPECT_FALSE(store.haspicture(2));
  EXPECT_EQ(store.memorydc(), nullptr);
  store.unload(); // twice does nothing
}

TEST_F(PictureTest, PicturesThatDoNotDecodeAreToldInOneMessageAtTheEndOfTheOpen) {
  // The first 532 items typed as pictures; none of their bodies decodes.
  std::vector<std::string> types(563, "RAW");
  std::fill(types.begin(), types.begin() + 532, "IMG1");
  // Uses the same folder as the fixture's map and is made after it; these types must be in force
  // when the file is opened.
  TypedMap broken{registry.folder, types};
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[7] = fixtures::plainitem(fourbytwo()); // one that does
  std::vector<std::string> shown;
  const auto previous =
      core::setmessagehandler([&](const std::string& text, core::MessageIcon) { shown.push_back(text); });
  const bool opened = open(dat);
  core::setmessagehandler(previous);
  ASSERT_TRUE(opened);
  // Of 532 typed items one decodes, so 531 fail. The message lists the first ten, skipping 7, and
  // counts the other 521.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Error creating graphic # 0, 1, 2, 3, 4, 5, 6, 8, 9, 10 and 521 more"}));
  EXPECT_EQ(store.getgbitmapwidth(7), 4);
  EXPECT_FALSE(store.haspicture(531));
}

TEST_F(PaletteTest, WithoutTheCodecLibraryAnOpenOfPicturesFailsOnce) {
  // Based on PaletteTest, so it has no need of the built library and is not skipped without it.
  fixtures::CodecRegistry empty; // the library is not registered
  TypedMap map{empty.folder, {"IMG1", "IMG1", "IMG1"}};
  std::vector<std::string> shown;
  const auto previous =
      core::setmessagehandler([&](const std::string& text, core::MessageIcon) { shown.push_back(text); });
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[0] = fixtures::plainitem({9, 9, 9, 9});
  const bool opened = open(dat);
  core::setmessagehandler(previous);
  // Unlike a picture that does not decode, a missing codec fails the whole open and leaves the
  // store with no items.
  EXPECT_FALSE(opened);
  EXPECT_TRUE(shown.empty()); // the caller tells of the failed open, once
  EXPECT_EQ(store.numitems, 0);
}

class DrawTest : public PictureTest {
protected:
  void SetUp() override {
    PictureTest::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function alone, so this one has to stop by
    // itself before it opens pictures that need the codec.
    if (IsSkipped())
      return;
    fixtures::GraphicsDat dat = fixtures::plaindat(563);
    dat.items[2] = fixtures::plainitem(fourbytwo());
    dat.items[5] = fixtures::plainitem(fixtures::Img1Writer(5, 1).command(4, 9).bytes());
    ASSERT_TRUE(open(dat));
    store.curPalette = store.gPALETTE_MAIN;
  }
  // Palette entries have the byte order of a COLORREF, red lowest, so a cast is enough to compare
  // them with pixels.
  COLORREF colour(int number, int palette = 0) {
    return static_cast<COLORREF>(store.getpalette(palette, number));
  }
  // The pixels of one row of the target, from x = 0.
  std::vector<COLORREF> row(const Target& target, int y, int width) {
    std::vector<COLORREF> pixels;
    for (int x = 0; x < width; ++x)
      pixels.push_back(target.at(x, y));
    return pixels;
  }
};

TEST_F(DrawTest, PictureInTheCurrentPaletteAtItsOwnSize) {
  // Larger than the 4 x 2 picture, so the black column and row beyond it show that nothing was
  // stretched.
  Target target(6, 3);
  store.drawbmp(target.dc, 2);
  EXPECT_EQ(row(target, 0, 6), (std::vector<COLORREF>{colour(1), colour(1), colour(2), colour(2), 0, 0}));
  EXPECT_EQ(row(target, 1, 6), (std::vector<COLORREF>{colour(3), colour(3), colour(3), colour(3), 0, 0}));
  EXPECT_EQ(row(target, 2, 4), (std::vector<COLORREF>(4, 0)));

  // The picture is not rebuilt between the draws, so its colours must be taken from the palette
  // current at the time of drawing.
  store.curPalette = store.gPALETTE_TITLE;
  store.drawbmp(target.dc, 2);
  EXPECT_EQ(target.at(0, 0), colour(1, 1));
  EXPECT_EQ(target.at(0, 1), colour(3, 1));
  EXPECT_EQ(store.curPalette, store.gPALETTE_TITLE) << "a draw leaves the palette as it was";
}

TEST_F(DrawTest, MirrorFlagDrawsLeftToRight) {
  Target target(4, 2);
  store.setmirrored(1);
  store.drawbmp(target.dc, 2);
  store.setmirrored(0);
  EXPECT_EQ(row(target, 0, 4), (std::vector<COLORREF>{colour(2), colour(2), colour(1), colour(1)}));
}

TEST_F(DrawTest, StretchByPercentRoundsHalvesToEven) {
  Target target(12, 6);
  // Doubling 4 x 2 turns each source pixel into a 2 x 2 block; x = 8 and y = 4 are the first
  // positions outside and stay black.
  store.stretchbmpby(target.dc, 2, 0, 0, 0, 0, 200, 200); // 8 x 4
  EXPECT_EQ(row(target, 0, 9), (std::vector<COLORREF>{colour(1), colour(1), colour(1), colour(1), colour(2),
                                                      colour(2), colour(2), colour(2), 0}));
  EXPECT_EQ(target.at(7, 3), colour(3));
  EXPECT_EQ(target.at(0, 4), 0u);

  Target wide(10, 2);
  // Cutting 7.5 down to 7 would leave pixel 7 black.
  store.stretchbmpby(wide.dc, 5, 0, 0, 0, 0, 150, 100); // 5 x 150 % = 7.5 -> 8
  EXPECT_EQ(wide.at(7, 0), colour(9));
  EXPECT_EQ(wide.at(8, 0), 0u);
}

TEST_F(DrawTest, TransparentColourLeavesTheBackground) {
  Target target(6, 2);
  store.fill(target.dc, 0, 0, 6, 2, 0xFFFFFF);
  // Drawn at x = 1 with colour 1 transparent: the two pixels of colour 1 fall on x = 1 and 2 and
  // keep the white, and those of colour 2 land on 3 and 4.
  store.drawtransparentbmpat(target.dc, 2, 1, 0, 1);
  EXPECT_EQ(row(target, 0, 6),
            (std::vector<COLORREF>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, colour(2), colour(2), 0xFFFFFF}));
  EXPECT_EQ(row(target, 1, 6),
            (std::vector<COLORREF>{0xFFFFFF, colour(3), colour(3), colour(3), colour(3), 0xFFFFFF}));

  Target opaque(4, 1);
  store.fill(opaque.dc, 0, 0, 4, 1, 0xFFFFFF);
  store.drawtransparentbmpat(opaque.dc, 2, 0, 0, 200); // no picture holds colour 200
  EXPECT_EQ(row(opaque, 0, 4), (std::vector<COLORREF>{colour(1), colour(1), colour(2), colour(2)}));
}

TEST_F(DrawTest, SourceRectangleOfATransparentStretch) {
  Target target(4, 2);
  // The destination 0, 0, 4, 2 comes before the source 2, 0, 2, 1. Transparent colour 15 does not
  // occur in the source, so every pixel is drawn.
  store.stretchtransparentbmpsrc(target.dc, 2, 0, 0, 4, 2, 2, 0, 2, 1,
                                 15); // the two colour-2 pixels, doubled
  EXPECT_EQ(row(target, 0, 4), (std::vector<COLORREF>(4, colour(2))));
  EXPECT_EQ(target.at(0, 1), colour(2));
}

TEST_F(DrawTest, FillPaintsExactlyItsRectangle) {
  Target target(5, 3);
  store.fill(target.dc, 1, 1, 3, 1, 0x0000FF);
  EXPECT_EQ(row(target, 1, 5), (std::vector<COLORREF>{0, 0x0000FF, 0x0000FF, 0x0000FF, 0}));
  EXPECT_EQ(row(target, 0, 5), (std::vector<COLORREF>(5, 0)));
  // A width or height of zero paints nothing, not even an edge.
  store.fill(target.dc, 0, 0, 0, 3, 0xFFFFFF);
  store.fill(target.dc, 0, 0, 5, 0, 0xFFFFFF);
  EXPECT_EQ(target.at(0, 0), 0u);
}

TEST_F(DrawTest, ItemsWithoutAPictureDrawNothing) {
  Target target(4, 2);
  // Item 4 is typed RAW, and 563 and -1 lie just outside the file's item numbers; all are ignored
  // without a failure.
  for (std::int32_t item : {4, 563, -1}) {
    store.drawbmp(target.dc, item);
    store.stretchbmpby(target.dc, item, 0, 0, 0, 0, 200, 200);
    EXPECT_EQ(target.at(0, 0), 0u) << item;
  }
  store.curPalette = 16;
  // Item 2 does have a picture, so here the bad palette number raises a failure.
  EXPECT_THROW(store.drawbmp(target.dc, 2), core::RangeFailure);
}

} // namespace

namespace {

TEST_F(DrawTest, GraphicRectangleSetsAndAlwaysClearsTheMirrorFlag) {
  core::GraphicRectGeometry rect;
  rect.x1 = 0; // the top row of item 2 (displayedGraphic counts from 1)
  // Both edges are included, so 0 to 3 is four pixels wide, and equal y1 and y2 make one row.
  rect.x2 = 3;
  rect.y1 = 0;
  rect.y2 = 0;
  rect.displayedGraphic = 3;

  Target plain(4, 1);
  store.drawgrect(plain.dc, rect, -1, 15, 100);
  EXPECT_EQ(plain.at(0, 0), colour(1));

  Target byflag(4, 1);
  store.setmirrored(1);
  store.drawgrect(byflag.dc, rect, -1, 15, 100);
  EXPECT_EQ(store.gMirrored, 0);
  EXPECT_EQ(byflag.at(0, 0), colour(2));

  Target byrect(8, 2);
  rect.mirrored = 1;
  // The rectangle's own flag mirrors although the store's is 0. At 200 percent the 4 x 1 area
  // becomes 8 x 2, with colour 2 at the left end and colour 1 at the right.
  store.drawgrect(byrect.dc, rect, 2, 15, 200);
  EXPECT_EQ(store.gMirrored, 0);
  EXPECT_EQ(byrect.at(0, 0), colour(2));
  EXPECT_EQ(byrect.at(7, 1), colour(1));
}

// Rectangle 5 of a table of one rectangle; others fail like the table's rows.
class OneRect final : public core::GraphicRects {
public:
  core::GraphicRectGeometry graphicrectgeometry(std::int32_t grectnum) const override {
    // The store has to absorb this failure when it draws by number.
    if (grectnum != 5)
      throw core::IndexFailure();
    core::GraphicRectGeometry rect;
    rect.x1 = 1; // one pixel of item 2's bottom row, drawn at 1, 0
    rect.x2 = 1;
    rect.srcy = 1;
    rect.displayedGraphic = 3;
    return rect;
  }
};

TEST_F(DrawTest, GraphicRectangleByNumberFromTheRegisteredTable) {
  Target target(3, 1);
  // Set so that the next check shows the flag being cleared even when nothing is drawn.
  store.setmirrored(1);
  store.drawgrect(target.dc, 5, -1, 15, 100); // nothing registered: nothing drawn
  EXPECT_EQ(store.gMirrored, 0);
  EXPECT_EQ(target.at(1, 0), 0u);
  const OneRect table;
  store.setgraphicrects(&table);
  store.drawgrect(target.dc, 5, -1, 15, 100);
  EXPECT_EQ(target.at(1, 0), colour(3));
  store.setmirrored(1);
  Target untouched(3, 1);
  store.drawgrect(untouched.dc, 6, -1, 15, 100); // no such rectangle: nothing drawn, no failure
  EXPECT_EQ(untouched.at(1, 0), 0u);
  EXPECT_EQ(store.gMirrored, 0);
  // The table is a local that is destroyed before the store, so its pointer is withdrawn here.
  store.setgraphicrects(nullptr);
}

} // namespace
