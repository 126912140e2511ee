// Bitmaps, contexts and object lifetime of the raster layer.
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_test_support.h"

using namespace gditest;

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

// The fields left at zero mean uncompressed and a full table of 256 colours, so the header is
// valid for ordinary sizes and the refusal cases below can spoil one thing at a time.
BITMAPINFOHEADER header8(LONG width, LONG height) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 8;
  return h;
}

TEST(GdiBitmap, EightBitSectionIsBottomUpWithPaddedRows) {
  Surface s;
  // 3 x 2, top line 1 2 3, bottom line 4 5 6.
  make8(s, 3, 2, {1, 2, 3, 4, 5, 6}, {0, red, green, blue, red, green, blue});
  ASSERT_NE(s.bitmap, nullptr);
  const auto* bytes = static_cast<const BYTE*>(s.bits);
  // Stride 4: the first stored row is the bottom line.
  const std::vector<BYTE> stored(bytes, bytes + 8);
  // A row of 3 bytes is rounded up to 4. The helper does not write the padding byte, so the zeros
  // also show that new bits start cleared.
  EXPECT_EQ(stored, (std::vector<BYTE>{4, 5, 6, 0, 1, 2, 3, 0}));

  DIBSECTION ds{};
  // The return value is the number of bytes filled in, so the full size shows that the section
  // details were delivered and not just the plain bitmap part.
  ASSERT_EQ(GetObject(s.bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmWidth, 3);
  EXPECT_EQ(ds.dsBm.bmHeight, 2);
  EXPECT_EQ(ds.dsBm.bmWidthBytes, 4);
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 8);
  EXPECT_EQ(ds.dsBm.bmBits, s.bits);
  EXPECT_EQ(ds.dsBmih.biHeight, 2);

  // Pixels read through the colour table.
  EXPECT_EQ(GetPixel(s.dc, 0, 0), red);
  EXPECT_EQ(GetPixel(s.dc, 2, 1), blue);
  // Column 3 does exist in memory as the padding byte, so the bounds check has to use the width
  // and not the stride.
  EXPECT_EQ(GetPixel(s.dc, 3, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(s.dc, 0, -1), CLR_INVALID);
}

TEST(GdiBitmap, RefusedSections) {
  struct Case {
    const char* what;
    BITMAPINFOHEADER header;
    UINT usage;
  };
  BITMAPINFOHEADER bits24 = header8(4, 4);
  bits24.biBitCount = 24;
  BITMAPINFOHEADER compressed = header8(4, 4);
  compressed.biCompression = 1;
  BITMAPINFOHEADER planes = header8(4, 4);
  planes.biPlanes = 2;
  BITMAPINFOHEADER colours = header8(4, 4);
  colours.biClrUsed = 257;
  // Both limits on size are covered: 40000 x 1 needs just 40,000 bytes but is too wide, while
  // 30000 x 30000 would need 900,000,000 bytes.
  const Case cases[] = {
      {"width 0", header8(0, 4), DIB_RGB_COLORS},
      {"height 0", header8(4, 0), DIB_RGB_COLORS},
      {"negative width", header8(-4, 4), DIB_RGB_COLORS},
      {"24 bits", bits24, DIB_RGB_COLORS},
      {"compressed", compressed, DIB_RGB_COLORS},
      {"two planes", planes, DIB_RGB_COLORS},
      {"257 colours", colours, DIB_RGB_COLORS},
      {"palette indices", header8(4, 4), 1},
      {"too wide", header8(40000, 1), DIB_RGB_COLORS},
      {"too large in all", header8(30000, 30000), DIB_RGB_COLORS},
  };
  // Taken before the loop, so an object left behind by any refused call shows up in the comparison
  // at the end.
  const UINT before = GdiLiveObjectCount();
  for (const Case& c : cases) {
    // Has room for 256 colours, because reading an 8-bit table through a bare BITMAPINFO would run
    // past its single entry.
    Info8 info{};
    info.header = c.header;
    // A junk value that is not null, so finding null afterwards proves that the failing call
    // cleared the output.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), c.usage, &bits, nullptr, 0),
              nullptr)
        << c.what;
    EXPECT_EQ(bits, nullptr) << c.what;
  }
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
  EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(GdiBitmap, TopDownSectionAndSurfaceAccess) {
  BITMAPINFO info{};
  info.bmiHeader = header8(2, -3); // negative height: top-down
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  Surface s;
  // The surface's own bits member stays null on this path, so the test keeps the pointer in a
  // local variable.
  s.select(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  ASSERT_NE(bits, nullptr);
  SetPixel(s.dc, 1, 0, RGB(1, 2, 3));
  // Stored bytes blue, green, red, 0; the top line comes first.
  const auto* bytes = static_cast<const BYTE*>(bits);
  EXPECT_EQ((std::vector<BYTE>(bytes + 4, bytes + 8)), (std::vector<BYTE>{3, 2, 1, 0}));

  DCSURFACE surface{};
  ASSERT_TRUE(GetDCSurface(s.dc, &surface));
  EXPECT_EQ(surface.topRow, bits);
  // Two pixels of 4 bytes make a row of 8. The step is positive because the next line down follows
  // in memory, and the height is reported as 3 although the header said -3.
  EXPECT_EQ(surface.rowStep, 8);
  EXPECT_EQ(surface.width, 2);
  EXPECT_EQ(surface.height, 3);
  EXPECT_EQ(surface.bitsPerPixel, 32);

  // A bottom-up bitmap reports its top line last in memory.
  Surface b;
  // Width 5 is padded to a stride of 8. The bottom line is at byte 0 and the top line at byte 8,
  // so walking down the picture means stepping by -8.
  make8(b, 5, 2, {}, {});
  ASSERT_TRUE(GetDCSurface(b.dc, &surface));
  EXPECT_EQ(surface.topRow, static_cast<BYTE*>(b.bits) + 8);
  EXPECT_EQ(surface.rowStep, -8);
  EXPECT_FALSE(GetDCSurface(nullptr, &surface));
}

TEST(GdiBitmap, ColourTableOfSelectedBitmap) {
  Surface s;
  make8(s, 1, 1, {7}, {});
  const RGBQUAD set[2] = {quad(red), quad(blue)};
  // The pixel holds the number 7, so replacing entry 7 recolours it without touching the bits. The
  // call returns how many entries it set.
  EXPECT_EQ(SetDIBColorTable(s.dc, 7, 2, set), 2u);
  EXPECT_EQ(GetPixel(s.dc, 0, 0), red);
  // Entries past 255 are not written.
  EXPECT_EQ(SetDIBColorTable(s.dc, 255, 2, set), 1u);
  EXPECT_EQ(SetDIBColorTable(s.dc, 256, 1, set), 0u);
  RGBQUAD got[3]{};
  // Reads entries 7, 8 and 9. The first two were set above to red and blue, and entry 9 still has
  // the zeros it was created with.
  EXPECT_EQ(GetDIBColorTable(s.dc, 7, 3, got), 3u);
  EXPECT_EQ(got[0].rgbRed, 255);
  EXPECT_EQ(got[1].rgbBlue, 255);
  EXPECT_EQ(got[2].rgbRed + got[2].rgbGreen + got[2].rgbBlue, 0);

  Surface wide;
  make32(wide, 1, 1);
  EXPECT_EQ(SetDIBColorTable(wide.dc, 0, 1, set), 0u); // no colour table
}

TEST(GdiObjects, SelectReturnsPreviousAndBitmapBelongsToOneContext) {
  const UINT before = GdiLiveObjectCount();
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(first);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  HBITMAP a = CreateCompatibleBitmap(first, 2, 2);
  HBITMAP b = CreateCompatibleBitmap(first, 3, 3);
  // A new context already holds a stock bitmap. The handle is kept because selecting it again is
  // how the context lets go of the test's bitmap.
  HGDIOBJ stock = SelectObject(first, a);
  EXPECT_NE(stock, nullptr);
  EXPECT_EQ(GetObjectType(stock), OBJ_BITMAP);
  EXPECT_EQ(GetCurrentObject(first, OBJ_BITMAP), a);
  EXPECT_EQ(SelectObject(second, a), nullptr); // already held by first
  EXPECT_EQ(SelectObject(first, b), a);
  EXPECT_NE(SelectObject(second, a), nullptr); // free again
  EXPECT_EQ(SelectObject(first, stock), b);
  EXPECT_EQ(GetObjectType(first), OBJ_MEMDC);
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(SelectObject(first, region), nullptr); // regions are not selectable

  EXPECT_TRUE(DeleteDC(first));
  // This context still holds bitmap a. Deleting it has to release the bitmap, or the live count
  // below would not return to its starting value.
  EXPECT_TRUE(DeleteDC(second));
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_TRUE(DeleteObject(region));
  EXPECT_EQ(GdiLiveObjectCount(), before);
  // Stale handles fail instead of reaching freed objects.
  EXPECT_FALSE(DeleteObject(a));
  EXPECT_FALSE(DeleteDC(first));
  EXPECT_EQ(SelectObject(first, b), nullptr);
  EXPECT_EQ(GetPixel(first, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetObjectType(a), 0u);
  // A value that was not handed out by any call here must be turned down by looking it up, not by
  // following it as a pointer.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x12345678)));
}

TEST(GdiObjects, DeletingSelectedBitmapKeepsItUntilDeselected) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 2, 2);
  HGDIOBJ stock = SelectObject(dc, bmp);
  SetPixel(dc, 1, 1, green);
  // The handle dies at once, but the bitmap's pixels last as long as the context holds it.
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_EQ(GetObjectType(bmp), 0u);
  EXPECT_EQ(GetPixel(dc, 1, 1), green); // still drawable through the context
  // Selecting the stock bitmap ends the last use of the deleted one, so no second DeleteObject
  // follows.
  SelectObject(dc, stock);
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID); // back to the 1 x 1 stock bitmap
  DeleteDC(dc);
}

} // namespace
