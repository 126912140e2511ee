// Small builders for raster-layer tests: bitmaps with known pixels, selected
// into their own memory contexts, freed at the end of the test.
#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gditest {

// A BITMAPINFO with room for a full colour table.
struct Info8 {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

inline RGBQUAD quad(COLORREF c) {
  return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
}

// A memory context holding one bitmap; deletes both.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  void* bits = nullptr;
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() {
    if (dc) {
      SelectObject(dc, previous);
      DeleteDC(dc);
    }
    if (bitmap)
      DeleteObject(bitmap);
  }
  void select(HBITMAP bmp) {
    bitmap = bmp;
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bmp);
  }
};

// 8-bit, bottom-up, pixels given top line first; colour i of the table is colors[i].
inline void make8(Surface& s, int width, int height, std::initializer_list<BYTE> pixels,
                  std::initializer_list<COLORREF> colors) {
  Info8 info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = height; // positive: bottom-up
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.header.biClrUsed = 256;
  int i = 0;
  for (COLORREF c : colors)
    info.colors[i++] = quad(c);
  void* bits = nullptr;
  s.select(
      CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
  s.bits = bits;
  const int stride = (width + 3) & ~3;
  auto* p = static_cast<BYTE*>(bits);
  int n = 0;
  for (BYTE v : pixels) {
    const int x = n % width, y = n / width;
    p[(height - 1 - y) * stride + x] = v;
    ++n;
  }
}

// 32-bit top-down surface filled with one colour.
inline void make32(Surface& s, int width, int height, COLORREF fill = 0) {
  s.select(CreateCompatibleBitmap(nullptr, width, height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      SetPixel(s.dc, x, y, fill);
}

// All pixels of a context's bitmap, top line first.
inline std::vector<COLORREF> pixels(HDC dc, int width, int height) {
  std::vector<COLORREF> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.push_back(GetPixel(dc, x, y));
  return out;
}

} // namespace gditest
