// Block copies, fills and single pixels.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/gdiobjects.h"

using namespace gdi;

namespace {

using Guard = std::lock_guard<std::mutex>;

// Gate for blit: combine treats any code it does not list as WHITENESS, so unknown codes must be
// turned away first.
bool knownRop(DWORD rop) {
  return rop == SRCCOPY || rop == SRCAND || rop == SRCPAINT || rop == SRCINVERT || rop == BLACKNESS ||
         rop == WHITENESS;
}
bool ropNeedsSource(DWORD rop) {
  return rop != BLACKNESS && rop != WHITENESS;
}

// Works on 24-bit colours, not on palette indexes, so 8-bit pixels have to be looked up before
// they come here.
DWORD combine(DWORD rop, DWORD dst, DWORD src) {
  switch (rop) {
  case SRCCOPY:
    return src;
  case SRCAND:
    return dst & src;
  case SRCPAINT:
    return dst | src;
  case SRCINVERT:
    return dst ^ src;
  case BLACKNESS:
    return 0;
  default:
    return 0xFFFFFF; // WHITENESS
  }
}

// For each destination pixel along one axis: the source coordinate it samples,
// or -1 when it lies outside the source. Only destination pixels inside
// [0, dstLimit) are listed; first receives the first of them.
std::vector<int> axisMap(int origin, int extent, int srcOrigin, int srcExtent, int dstLimit, int srcLimit,
                         int& first) {
  const long long count = extent < 0 ? -static_cast<long long>(extent) : extent;
  const long long srcCount = srcExtent < 0 ? -static_cast<long long>(srcExtent) : srcExtent;
  // A negative extent runs backwards from the origin and includes it: origin 10 with extent -4
  // covers 7 to 10, so start is 7.
  const long long start = extent < 0 ? static_cast<long long>(origin) + extent + 1 : origin;
  const long long srcStart = srcExtent < 0 ? static_cast<long long>(srcOrigin) + srcExtent + 1 : srcOrigin;
  // Two negative extents cancel out; only a difference in sign flips the image.
  const bool mirror = (extent < 0) != (srcExtent < 0);
  const long long lo = std::max<long long>(start, 0);
  const long long hi = std::min<long long>(start + count, dstLimit);
  std::vector<int> map;
  // Set before the early return so that the output is defined even for an empty map.
  first = static_cast<int>(lo);
  if (hi <= lo)
    return map;
  map.reserve(static_cast<std::size_t>(hi - lo));
  for (long long d = lo; d < hi; ++d) {
    // Nearest-pixel scaling by rounding down: 2 source pixels over 4 destination pixels give 0, 0,
    // 1, 1, and mirrored 1, 1, 0, 0. Measuring from the unclipped start keeps the picture in place
    // when its left part is cut off. The product needs 64 bits, and count must not be zero, which
    // blit ensures.
    long long j = (d - start) * srcCount / count;
    if (mirror)
      j = srcCount - 1 - j;
    const long long s = srcStart + j;
    map.push_back(s >= 0 && s < srcLimit ? static_cast<int>(s) : -1);
  }
  return map;
}

// Bundles the two axis maps for indexedOnto32. It holds references to vectors local to blit, so it
// must not outlive that call.
struct Mapping {
  const std::vector<int>& rows;
  const std::vector<int>& columns;
  int firstX;
  int firstY;
};

// Draws an 8-bit source on a 32-bit destination. The operation is a template parameter so that it
// can be inlined into the pixel loop. Destination pixels whose source coordinate is -1 are left as
// they were.
template <class Combine>
void indexedOnto32(Bitmap& out, const Bitmap& source, const Mapping& map, Combine op) {
  const DWORD* colors = source.colors.data();
  for (std::size_t r = 0; r < map.rows.size(); ++r) {
    const int sr = map.rows[r];
    if (sr < 0)
      continue;
    DWORD* line = reinterpret_cast<DWORD*>(out.row(map.firstY + static_cast<int>(r))) + map.firstX;
    const std::uint8_t* srcLine = source.row(sr);
    for (std::size_t c = 0; c < map.columns.size(); ++c) {
      const int sc = map.columns[c];
      if (sc >= 0)
        line[c] = op(line[c] & 0xFFFFFFu, colors[srcLine[sc]]) & 0xFFFFFFu;
    }
  }
}

// Shared path of BitBlt and StretchBlt: check the handles, map both axes, take a snapshot if
// needed, then combine pixel by pixel. It holds the table lock throughout, so the bitmaps cannot
// be reselected or deleted by another call in the middle.
BOOL blit(HDC dstDc, int x, int y, int w, int h, HDC srcDc, int sx, int sy, int sw, int sh, DWORD rop) {
  if (!knownRop(rop))
    return FALSE;
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dst = table.find<Dc>(dstDc, Kind::dc);
  if (!dst)
    return FALSE;
  std::shared_ptr<Dc> src;
  // BLACKNESS and WHITENESS never look at srcDc, so it may be null. Giving them the destination
  // rectangle as source makes the maps one to one, with no -1 entries.
  if (ropNeedsSource(rop)) {
    src = table.find<Dc>(srcDc, Kind::dc);
    if (!src)
      return FALSE;
  } else {
    sw = w;
    sh = h;
    sx = x;
    sy = y;
  }
  // An empty rectangle counts as success, and leaving here also protects axisMap from dividing by
  // zero.
  if (w == 0 || h == 0 || sw == 0 || sh == 0)
    return TRUE;
  Bitmap& out = *dst->bitmap;
  const int srcWidth = src ? src->bitmap->width : out.width;
  const int srcHeight = src ? src->bitmap->height : out.height;
  int firstX = 0, firstY = 0;
  const std::vector<int> columns = axisMap(x, w, sx, sw, out.width, srcWidth, firstX);
  const std::vector<int> rows = axisMap(y, h, sy, sh, out.height, srcHeight, firstY);
  if (columns.empty() || rows.empty())
    return TRUE;

  // Reading and writing one bitmap: read from a snapshot so copies do not feed themselves.
  std::shared_ptr<Bitmap> source = src ? src->bitmap : nullptr;
  // Compares bitmaps rather than contexts, since two contexts can share the stock bitmap. Without
  // the snapshot, moving pixels 1 2 3 one place right would smear the first into 1 1 1.
  if (source && source == dst->bitmap) {
    auto copy = std::make_shared<Bitmap>();
    copy->width = source->width;
    copy->height = source->height;
    copy->bitsPerPixel = source->bitsPerPixel;
    copy->topDown = source->topDown;
    copy->stride = source->stride;
    copy->colors = source->colors;
    const std::size_t size = static_cast<std::size_t>(source->stride) * source->height;
    copy->bits.reset(new (std::nothrow) std::uint8_t[size]);
    if (!copy->bits)
      return FALSE;
    std::memcpy(copy->bits.get(), source->bits.get(), size);
    source = copy;
  }

  const Mapping map{rows, columns, firstX, firstY};
  if (source && source->bitsPerPixel == 8 && out.bitsPerPixel == 32) {
    // The usual draw of a picture onto a window surface, with the operation fixed per call.
    switch (rop) {
    case SRCCOPY:
      indexedOnto32(out, *source, map, [](DWORD, DWORD src) { return src; });
      break;
    case SRCAND:
      indexedOnto32(out, *source, map, [](DWORD dst, DWORD src) { return dst & src; });
      break;
    case SRCPAINT:
      indexedOnto32(out, *source, map, [](DWORD dst, DWORD src) { return dst | src; });
      break;
    // Only SRCINVERT arrives here, because the two operations without a source leave source null
    // and skip this branch.
    default:
      indexedOnto32(out, *source, map, [rop](DWORD dst, DWORD src) { return combine(rop, dst, src); });
    }
    return TRUE;
  }
  // General path for the remaining cases: 8-bit destinations, 32-bit sources and fills without a
  // source.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int sr = rows[r];
    if (source && sr < 0)
      continue;
    const int dy = firstY + static_cast<int>(r);
    std::uint8_t* line = out.row(dy);
    const std::uint8_t* srcLine = source ? source->row(sr) : nullptr;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const int sc = columns[c];
      if (source && sc < 0)
        continue;
      const int dx = firstX + static_cast<int>(c);
      DWORD s = 0;
      if (source)
        s = source->bitsPerPixel == 8 ? source->colors[srcLine[sc]]
                                      : reinterpret_cast<const DWORD*>(srcLine)[sc] & 0xFFFFFFu;
      if (out.bitsPerPixel == 32) {
        DWORD& d = reinterpret_cast<DWORD*>(line)[dx];
        d = combine(rop, d & 0xFFFFFFu, s) & 0xFFFFFFu;
      } else {
        // The operation runs on the colours and the result is matched back to the palette.
        // Inverting white with white gives 0, which selects the entry nearest to black.
        line[dx] = out.nearestIndex(combine(rop, out.colors[line[dx]], s));
      }
    }
  }
  return TRUE;
}

// The caller must already hold the table lock; the mutex is not recursive, so locking again here
// would deadlock. A null brush means its handle was not found, and the fill fails.
BOOL fillRect(HDC hdc, const RECT& rc, const std::shared_ptr<Brush>& brush) {
  auto& table = Table::instance();
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc || !brush)
    return FALSE;
  Bitmap& bmp = *dc->bitmap;
  // Right and bottom are exclusive. On a bitmap 8 wide, a rectangle from -5 to 10 is cut to
  // columns 0 to 7.
  const int left = std::max<int>(rc.left, 0), right = std::min<int>(rc.right, bmp.width);
  const int top = std::max<int>(rc.top, 0), bottom = std::min<int>(rc.bottom, bmp.height);
  if (left >= right || top >= bottom)
    return TRUE;
  if (bmp.bitsPerPixel == 32) {
    for (int yy = top; yy < bottom; ++yy) {
      DWORD* line = reinterpret_cast<DWORD*>(bmp.row(yy));
      std::fill(line + left, line + right, brush->rgb);
    }
  } else {
    // One palette search serves the whole fill, as each pixel gets the same index.
    const std::uint8_t index = bmp.nearestIndex(brush->rgb);
    for (int yy = top; yy < bottom; ++yy)
      std::memset(bmp.row(yy) + left, index, static_cast<std::size_t>(right - left));
  }
  return TRUE;
}

} // namespace

extern "C" {

// Passing one size for both sides means a negative width or height reverses source and destination
// alike, so BitBlt never mirrors.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcx, int srcy, DWORD rop) {
  return blit(dst, x, y, width, height, src, srcx, srcy, width, height, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcx, int srcy, int srcwidth,
                int srcheight, DWORD rop) {
  return blit(dst, x, y, width, height, src, srcx, srcy, srcwidth, srcheight, rop);
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto region = table.find<Region>(rgn, Kind::region);
  if (!region)
    return FALSE;
  return fillRect(hdc, region->rect, table.find<Brush>(brush, Kind::brush));
}

int FillRect(HDC hdc, const RECT* rc, HBRUSH brush) {
  if (rc == nullptr)
    return 0;
  auto& table = Table::instance();
  Guard guard(table.lock());
  return fillRect(hdc, *rc, table.find<Brush>(brush, Kind::brush));
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc)
    return CLR_INVALID;
  const Bitmap& bmp = *dc->bitmap;
  if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height)
    return CLR_INVALID;
  // Stored pixels have blue in the low byte while COLORREF has red there, so 0x112233 is returned
  // as 0x332211.
  return swapRedBlue(bmp.colorAt(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc)
    return CLR_INVALID;
  Bitmap& bmp = *dc->bitmap;
  if (x < 0 || y < 0 || x >= bmp.width || y >= bmp.height)
    return CLR_INVALID;
  bmp.setColor(x, y, swapRedBlue(color));
  // Reads the pixel back because an 8-bit bitmap stores the nearest palette colour, which may
  // differ from the one asked for.
  return swapRedBlue(bmp.colorAt(x, y));
}

} // extern "C"
