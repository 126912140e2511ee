// Copies, stretches, raster operations, fills and pixels, compared pixel by pixel.
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_test_support.h"

using namespace gditest;

namespace {

constexpr COLORREF K = RGB(0, 0, 0);       // black
constexpr COLORREF W = RGB(255, 255, 255); // white
constexpr COLORREF R = RGB(255, 0, 0);
constexpr COLORREF G = RGB(0, 255, 0);
constexpr COLORREF B = RGB(0, 0, 255);
constexpr COLORREF Y = RGB(255, 255, 0);
// Its three parts differ from each other and from 0 and 255, so an untouched pixel cannot pass for
// a copied one and swapped channels would show.
constexpr COLORREF BG = RGB(10, 20, 30); // background

using Pixels = std::vector<COLORREF>;

// 3 x 2 picture of colour numbers, top line 1 2 3, bottom line 3 0 1.
void picture(Surface& s) {
  make8(s, 3, 2, {1, 2, 3, 3, 0, 1}, {K, R, G, B});
}

TEST(GdiBlit, CopyThroughColourTableOntoThirtyTwoBits) {
  Surface src, dst;
  picture(src);
  make32(dst, 5, 3, BG);
  // The 3 x 2 picture lands at (1, 1) in a 5 x 3 surface, leaving a border of background that
  // shows any pixel written outside the rectangle.
  EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 3, 2, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(pixels(dst.dc, 5, 3), (Pixels{BG, BG, BG, BG, BG, //
                                          BG, R, G, B, BG,    //
                                          BG, B, K, R, BG}));
  // A new colour table changes the next copy, not the pixels.
  const RGBQUAD table[2] = {quad(Y), quad(W)};
  SetDIBColorTable(src.dc, 0, 2, table);
  // Source pixel (1, 1) holds the number 0, whose entry has just changed from black to yellow.
  BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 1, 1, SRCCOPY);
  EXPECT_EQ(GetPixel(dst.dc, 0, 0), Y);
}

TEST(GdiBlit, MaskThenPaintLeavesTransparentColourShowingBackground) {
  Surface src, dst;
  picture(src);
  make32(dst, 3, 2, BG);
  // Colour number 1 transparent: mask white at 1, black elsewhere...
  const RGBQUAD mask[4] = {quad(K), quad(W), quad(K), quad(K)};
  SetDIBColorTable(src.dc, 0, 4, mask);
  // AND with white keeps the destination and AND with black clears it, so the background survives
  // just where the number is 1.
  BitBlt(dst.dc, 0, 0, 3, 2, src.dc, 0, 0, SRCAND);
  // ...then the colours with number 1 black.
  const RGBQUAD paint[4] = {quad(K), quad(K), quad(G), quad(B)};
  SetDIBColorTable(src.dc, 0, 4, paint);
  // OR adds colours onto the cleared pixels, and black leaves the background alone at number 1.
  // The mask has to come first, because OR onto the uncleared background would mix the two. Number
  // 0 is black in both tables and so comes out as solid black.
  BitBlt(dst.dc, 0, 0, 3, 2, src.dc, 0, 0, SRCPAINT);
  EXPECT_EQ(pixels(dst.dc, 3, 2), (Pixels{BG, G, B, //
                                          B, K, BG}));
}

TEST(GdiBlit, RasterOperationsCombineColours) {
  struct Case {
    DWORD rop;
    COLORREF expected; // destination RGB(0xF0, 0x0F, 0x33) with source RGB(0x3C, 0x3C, 0x0F)
  };
  // Each operation works bit by bit on every channel. For red, 0xF0 and 0x3C give 0x30 with AND,
  // 0xFC with OR and 0xCC with XOR.
  const Case cases[] = {
      {SRCCOPY, RGB(0x3C, 0x3C, 0x0F)},
      {SRCAND, RGB(0x30, 0x0C, 0x03)},
      {SRCPAINT, RGB(0xFC, 0x3F, 0x3F)},
      {SRCINVERT, RGB(0xCC, 0x33, 0x3C)},
      {BLACKNESS, K},
      {WHITENESS, W},
  };
  for (const Case& c : cases) {
    Surface src, dst;
    make8(src, 1, 1, {0}, {RGB(0x3C, 0x3C, 0x0F)});
    make32(dst, 1, 1, RGB(0xF0, 0x0F, 0x33));
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, c.rop)) << std::hex << c.rop;
    EXPECT_EQ(GetPixel(dst.dc, 0, 0), c.expected) << std::hex << c.rop;
  }
  Surface src, dst;
  make8(src, 1, 1, {0}, {R});
  make32(dst, 1, 1, BG);
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, 0x00BB0226)); // unsupported operation
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));   // copy without a source
  EXPECT_EQ(GetPixel(dst.dc, 0, 0), BG);
}

TEST(GdiBlit, StretchSamplesNearestPixel) {
  Surface src;
  // One line of four colours: K R G B.
  make8(src, 4, 1, {0, 1, 2, 3}, {K, R, G, B});
  struct Case {
    const char* what;
    // A negative width runs leftwards from the start, so x = 3 with width -4 covers columns 3 down
    // to 0 and column 3 gets the first source pixel.
    int x, width, srcx, srcwidth; // one line high throughout
    Pixels expected;              // destination line of 8, background BG
  };
  // Step i of the destination takes source step i * srcwidth / width, rounded down: halving takes
  // pixels 0 and 2, K and G. Clipping must not change this scale. With x = -2, width 6 and 3
  // source pixels, column 0 is step 2 and takes 2 * 3 / 6 = 1, which is R. Where the source lies
  // outside its bitmap, the destination keeps its background.
  const Case cases[] = {
      {"double", 0, 8, 0, 4, {K, K, R, R, G, G, B, B}},
      {"half", 0, 2, 0, 4, {K, G, BG, BG, BG, BG, BG, BG}},
      {"three of four", 0, 3, 0, 4, {K, R, G, BG, BG, BG, BG, BG}},
      {"mirrored by negative destination", 3, -4, 0, 4, {B, G, R, K, BG, BG, BG, BG}},
      {"mirrored by negative source", 0, 4, 3, -4, {B, G, R, K, BG, BG, BG, BG}},
      {"both negative: not mirrored", 3, -4, 3, -4, {K, R, G, B, BG, BG, BG, BG}},
      {"mirrored and doubled", 7, -8, 0, 4, {B, B, G, G, R, R, K, K}},
      {"clipped at the left edge", -2, 6, 0, 3, {R, R, G, G, BG, BG, BG, BG}},
      {"clipped at the right edge", 6, 4, 0, 4, {BG, BG, BG, BG, BG, BG, K, R}},
      {"source past its bitmap", 0, 4, 2, 4, {G, B, BG, BG, BG, BG, BG, BG}},
      {"source before its bitmap", 0, 4, -2, 4, {BG, BG, K, R, BG, BG, BG, BG}},
      {"zero width", 0, 0, 0, 4, {BG, BG, BG, BG, BG, BG, BG, BG}},
  };
  for (const Case& c : cases) {
    Surface dst;
    make32(dst, 8, 1, BG);
    // Success is expected for every row, even when part or all of the copy falls away.
    EXPECT_TRUE(StretchBlt(dst.dc, c.x, 0, c.width, 1, src.dc, c.srcx, 0, c.srcwidth, 1, SRCCOPY)) << c.what;
    EXPECT_EQ(pixels(dst.dc, 8, 1), c.expected) << c.what;
  }
}

TEST(GdiBlit, StretchVerticallyAndMirrorByHeight) {
  Surface src, dst;
  picture(src); // lines: R G B / B K R
  make32(dst, 3, 4, BG);
  StretchBlt(dst.dc, 0, 3, 3, -4, src.dc, 0, 0, 3, 2, SRCCOPY); // upside down, doubled
  EXPECT_EQ(pixels(dst.dc, 3, 4), (Pixels{B, K, R,              //
                                          B, K, R,              //
                                          R, G, B,              //
                                          R, G, B}));
}

TEST(GdiBlit, CopyWithinOneBitmapReadsTheOriginal) {
  Surface s;
  make32(s, 4, 1, K);
  SetPixel(s.dc, 0, 0, R);
  SetPixel(s.dc, 1, 0, G);
  // Source and destination overlap by two pixels. Copying in place from left to right would carry
  // the first red along the whole line.
  BitBlt(s.dc, 1, 0, 3, 1, s.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(pixels(s.dc, 4, 1), (Pixels{R, R, G, K}));
}

TEST(GdiBlit, EightBitDestinationTakesNearestEntry) {
  Surface src, dst;
  // Neither colour is in the destination's table. The second is 55 away from blue but 200 away
  // from black.
  make8(src, 2, 1, {0, 1}, {RGB(250, 10, 0), RGB(0, 0, 200)});
  make8(dst, 2, 1, {0, 0}, {K, R, B, B});
  BitBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, SRCCOPY);
  // The bytes are read directly, because GetPixel would return the same blue for entries 2 and 3.
  const auto* row = static_cast<const BYTE*>(dst.bits);
  EXPECT_EQ(row[0], 1); // red
  EXPECT_EQ(row[1], 2); // blue: the lower of two equal entries
}

TEST(GdiFill, RegionAndRectangleFillExactlyTheirPixels) {
  Surface dst;
  make32(dst, 4, 3, BG);
  HBRUSH brush = CreateSolidBrush(R);
  HRGN region = CreateRectRgn(3, 2, 1, 0); // corners given in reverse order
  EXPECT_TRUE(FillRgn(dst.dc, region, brush));
  const RECT rc{-5, 2, 1, 9}; // reaches outside the bitmap
  EXPECT_NE(FillRect(dst.dc, &rc, brush), 0);
  EXPECT_EQ(pixels(dst.dc, 4, 3), (Pixels{BG, R, R, BG, //
                                          BG, R, R, BG, //
                                          R, BG, BG, BG}));
  HRGN empty = CreateRectRgn(2, 1, 2, 3); // width 0 paints nothing
  HBRUSH other = CreateSolidBrush(G);
  EXPECT_TRUE(FillRgn(dst.dc, empty, other));
  // This pixel would turn green if the empty region were widened to one column.
  EXPECT_EQ(GetPixel(dst.dc, 2, 1), R);
  EXPECT_FALSE(FillRgn(dst.dc, nullptr, brush));
  DeleteObject(brush);
  DeleteObject(other);
  DeleteObject(region);
  DeleteObject(empty);
}

TEST(GdiPixel, SetPixelOnEightBitsStoresNearestEntry) {
  Surface s;
  make8(s, 2, 1, {0, 0}, {K, R, G});
  EXPECT_EQ(SetPixel(s.dc, 1, 0, RGB(20, 200, 10)), G); // the colour actually set
  EXPECT_EQ(static_cast<const BYTE*>(s.bits)[1], 2);
  // Column 2 is the first one outside the width, although the padded row has a byte there.
  EXPECT_EQ(SetPixel(s.dc, 2, 0, R), CLR_INVALID);
}

} // namespace
