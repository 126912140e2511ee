// The raster layer: device contexts, bitmaps, brushes and rectangular regions
// with the calls and constants of the Windows drawing interface that the
// program and the codec library use. Pure C++, no Qt.
//
// Pixel rules (fixed, so drawing tests can compare pixels exactly):
// - An 8-bit bitmap holds colour-table indices; as a source its pixels are
//   read through its 256-entry colour table. A 32-bit bitmap holds one
//   pixel per DWORD, blue in bits 0-7, green 8-15, red 16-23 (bytes blue,
//   green, red, 0); bits 24-31 are written 0.
// - Raster operations combine colours. On an 8-bit destination the combined
//   colour is stored as the nearest entry of its colour table (lowest index
//   wins a tie).
// - StretchBlt samples the nearest pixel: destination pixel i (0-based from
//   the rectangle's start) takes source pixel i * |srcExtent| / |dstExtent|
//   (integer division). A negative extent covers origin + extent + 1 up to
//   origin; when the signs of the source and destination extents differ
//   the picture is mirrored on that axis.
// - Every draw is clipped to the destination bitmap; destination pixels whose
//   source pixel lies outside the source bitmap are left as they were.
// - Handles are 32-bit values (they fit an OLE_HANDLE); a stale or foreign
//   handle makes a call fail, never crash. Objects may be used from any
//   thread; each call is atomic.
#pragma once

#include <cstdint>

#ifndef ORVEL_WIN_BASIC_TYPES
#define ORVEL_WIN_BASIC_TYPES
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::int32_t BOOL;
typedef std::uint32_t UINT;
#endif

typedef DWORD COLORREF;

typedef void* HGDIOBJ;
typedef struct HDC__* HDC;
typedef struct HBITMAP__* HBITMAP;
typedef struct HBRUSH__* HBRUSH;
typedef struct HRGN__* HRGN;
typedef void* HANDLE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Colour usage of CreateDIBSection and the compression value.
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD BI_RGB = 0;

// GetCurrentObject / GetObjectType kinds.
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_DC = 3;
constexpr UINT OBJ_REGION = 8;
constexpr UINT OBJ_BITMAP = 7;
constexpr UINT OBJ_MEMDC = 10;

// Result of GetPixel outside the bitmap, and of SetPixel when nothing is set.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Region kinds returned by region calls.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
  return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
  return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
  return static_cast<BYTE>((c >> 16) & 0xFF);
}

#pragma pack(push, 1)
// A colour-table entry; as a little-endian DWORD: blue | green << 8 | red << 16.
struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};
#pragma pack(pop)

struct BITMAPINFOHEADER {
  DWORD biSize;         // 40
  LONG biWidth;         // pixels
  LONG biHeight;        // positive: rows stored bottom-up; negative: top-down
  WORD biPlanes;        // 1
  WORD biBitCount;      // 8 or 32
  DWORD biCompression;  // BI_RGB
  DWORD biSizeImage;    // may be 0
  LONG biXPelsPerMeter; // ignored
  LONG biYPelsPerMeter; // ignored
  DWORD biClrUsed;      // colour-table entries given (0 = 256 for 8 bits)
  DWORD biClrImportant; // ignored
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1]; // followed by the rest of the colour table
};

// What GetObject reports of a bitmap.
struct BITMAP {
  LONG bmType;       // 0
  LONG bmWidth;      // pixels
  LONG bmHeight;     // pixels, always positive
  LONG bmWidthBytes; // row stride: a multiple of 4
  WORD bmPlanes;     // 1
  WORD bmBitsPixel;  // 8 or 32
  void* bmBits;      // first stored row (the bottom line when bottom-up)
};

struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih; // biHeight keeps its sign: negative = top-down
  DWORD dsBitfields[3];    // 0
  HANDLE dshSection;       // nullptr
  DWORD dsOffset;          // 0
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;  // excluded
  LONG bottom; // excluded
};

// The pixels of the bitmap selected into a device context, for showing a
// drawing surface in a widget: the pixel at (x, y), y = 0 the top line, is at
// topRow + y * rowStep + x * bitsPerPixel / 8.
struct DCSURFACE {
  BYTE* topRow;      // the top line's first byte
  LONG rowStep;      // bytes from one line to the one below (negative when stored bottom-up)
  LONG width;        // pixels
  LONG height;       // pixels
  WORD bitsPerPixel; // 8 or 32
};

extern "C" {

// Device contexts. CreateCompatibleDC(nullptr) gives a memory context
// compatible with the screen (32 bits per pixel); a new memory context holds a
// 1 x 1 stock bitmap and a white stock brush.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);

// Selects a bitmap or brush into a memory context and returns the one it
// replaces (nullptr on failure). A bitmap can be selected into one context
// at a time. Regions cannot be selected.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);

// Deletes a bitmap, brush or region. Deleting an object still selected into
// a context invalidates its handle at once and frees it when it is
// deselected. Stock objects are not deleted.
BOOL DeleteObject(HGDIOBJ obj);
// OBJ_BITMAP, OBJ_BRUSH, OBJ_REGION, OBJ_MEMDC, or 0 for an unknown handle.
DWORD GetObjectType(HGDIOBJ obj);
// Bitmaps: fills a BITMAP (cb >= sizeof(BITMAP)) or, for cb >=
// sizeof(DIBSECTION), a DIBSECTION; returns the bytes written, or 0.
// out = nullptr returns the size needed.
int GetObject(HGDIOBJ obj, int cb, void* out);

// Bitmaps of 8 bits (with a colour table) or 32 bits per pixel, rows padded
// to 4 bytes. Pixels start at 0; an 8-bit bitmap takes its colour table from
// info (biClrUsed entries, 0 meaning 256; the rest black). *bits receives the
// first stored row. hdc may be nullptr; section must be nullptr and usage
// DIB_RGB_COLORS. Sizes above 32768 pixels on a side or 256 MiB in all fail.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// A 32-bit top-down bitmap, black.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

// Colour table of the 8-bit bitmap selected into hdc; returns the entries
// set or read (0 for a bitmap without a colour table).
UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors);
UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors);

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcx, int srcy, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcx, int srcy, int srcwidth,
                int srcheight, DWORD rop);

HBRUSH CreateSolidBrush(COLORREF color);
// Corners are put in order; right and bottom edges are excluded.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Fills the region's rectangle (or rc, whose right and bottom edges are
// excluded; an empty rectangle paints nothing) with the brush's colour.
BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
int FillRect(HDC hdc, const RECT* rc, HBRUSH brush);

// COLORREF 0x00BBGGRR. GetPixel of an 8-bit bitmap gives its colour-table
// colour. SetPixel returns the colour actually set.
COLORREF GetPixel(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);

// Where the pixels of the bitmap selected into hdc lie; valid while that
// bitmap stays selected. FALSE for an unknown context.
BOOL GetDCSurface(HDC hdc, DCSURFACE* surface);

// Live contexts, bitmaps, brushes and regions (stock objects not counted),
// for tests that check nothing leaks.
UINT GdiLiveObjectCount(void);

} // extern "C"
