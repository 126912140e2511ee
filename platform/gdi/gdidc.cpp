// Contexts, object lifetime and the creation of bitmaps, brushes and regions.
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/gdi/gdiobjects.h"

using namespace gdi;

namespace {

// Caps each side so makeBitmap's int stride arithmetic cannot overflow: 32768 pixels at 32 bits is
// 1048576 bits, well inside int.
constexpr int maxSide = 32768;
// The limit is inclusive: a 32-bit bitmap of 8192 by 8192 needs 32768 * 8192 = 268435456 bytes,
// exactly this value, and is accepted.
constexpr std::size_t maxBytes = std::size_t{256} << 20;

using Guard = std::lock_guard<std::mutex>;

// Returns null for a size out of range or when the pixel memory cannot be had. The result has no
// handle until the caller adds it to the table, so no lock is needed here.
std::shared_ptr<Bitmap> makeBitmap(int width, int height, int bitsPerPixel, bool topDown) {
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
    return nullptr;
  // Rows are padded to a multiple of four bytes: 5 pixels at 8 bits give (5 + 3) & ~3 = 8.
  const int stride = ((width * bitsPerPixel / 8) + 3) & ~3;
  const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  if (size > maxBytes)
    return nullptr;
  auto bmp = std::make_shared<Bitmap>();
  // The trailing parentheses zero the memory, so a new bitmap never shows old heap contents.
  bmp->bits.reset(new (std::nothrow) std::uint8_t[size]());
  if (!bmp->bits)
    return nullptr;
  bmp->width = width;
  bmp->height = height;
  bmp->bitsPerPixel = bitsPerPixel;
  bmp->topDown = topDown;
  bmp->stride = stride;
  return bmp;
}

// Leaves dc.bitmap null. The caller must assign another bitmap or remove the context before it
// gives up the lock, because other calls dereference the pointer unchecked. Stock bitmaps are
// shared between contexts and so carry no owner mark.
void releaseBitmap(Dc& dc) {
  if (dc.bitmap && !dc.bitmap->stock)
    dc.bitmap->selectedInto = 0;
  dc.bitmap.reset();
}

} // namespace

extern "C" {

// The given context is only checked for validity; nothing is copied from it, and null is accepted.
HDC CreateCompatibleDC(HDC hdc) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  if (hdc != nullptr && !table.find<Dc>(hdc, Kind::dc))
    return nullptr;
  auto dc = std::make_shared<Dc>();
  // Starting with the stock objects means a context in the table has both a bitmap and a brush.
  // The first use of either adds it to the table, which relies on the lock taken above.
  dc->bitmap = table.stockBitmap();
  dc->brush = table.stockBrush();
  return static_cast<HDC>(toHandle(table.add(dc)));
}

BOOL DeleteDC(HDC hdc) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc)
    return FALSE;
  // Clears the owner mark so the bitmap can be selected elsewhere later. The bitmap keeps its own
  // table entry and handle.
  releaseBitmap(*dc);
  dc->brush.reset();
  table.remove(dc->id);
  return TRUE;
}

// Returns the handle of the object that was replaced, which the caller can select again to restore
// it. Regions and contexts cannot be selected and give null.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  auto object = table.find(obj);
  if (!dc || !object)
    return nullptr;
  if (object->kind == Kind::bitmap) {
    auto bmp = std::static_pointer_cast<Bitmap>(object);
    // Has to come before the owner test: a bitmap already selected here carries this context's id
    // and would otherwise be refused.
    if (bmp == dc->bitmap)
      return obj;
    if (!bmp->stock && bmp->selectedInto != 0)
      return nullptr; // held by another context
    // Read the id first, since releaseBitmap drops the context's reference, which is the last one
    // if the handle was already deleted.
    HGDIOBJ previous = toHandle(dc->bitmap->id);
    releaseBitmap(*dc);
    if (!bmp->stock)
      bmp->selectedInto = dc->id;
    dc->bitmap = bmp;
    return previous;
  }
  if (object->kind == Kind::brush) {
    // Brushes have no owner mark, so several contexts may hold the same one.
    HGDIOBJ previous = toHandle(dc->brush->id);
    dc->brush = std::static_pointer_cast<Brush>(object);
    return previous;
  }
  return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc)
    return nullptr;
  if (type == OBJ_BITMAP)
    return toHandle(dc->bitmap->id);
  if (type == OBJ_BRUSH)
    return toHandle(dc->brush->id);
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ obj) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto object = table.find(obj);
  if (!object || object->kind == Kind::dc)
    return FALSE;
  // Stock objects report success but stay in the table, because later contexts are given the same
  // ones.
  if (object->stock)
    return TRUE;
  // A context that still holds the object keeps it alive until it lets go.
  table.remove(object->id);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto object = table.find(obj);
  if (!object)
    return 0;
  switch (object->kind) {
  case Kind::bitmap:
    return OBJ_BITMAP;
  case Kind::brush:
    return OBJ_BRUSH;
  case Kind::region:
    return OBJ_REGION;
  case Kind::dc:
    return OBJ_MEMDC;
  }
  return 0;
}

// With a null out it returns the full DIBSECTION size as a query. Otherwise it returns the number
// of bytes written, or 0 when the buffer is too small for a BITMAP.
int GetObject(HGDIOBJ obj, int cb, void* out) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto bmp = table.find<Bitmap>(obj, Kind::bitmap);
  if (!bmp)
    return 0;
  if (out == nullptr)
    return static_cast<int>(sizeof(DIBSECTION));
  if (cb < static_cast<int>(sizeof(BITMAP)))
    return 0;
  DIBSECTION ds{};
  ds.dsBm.bmWidth = bmp->width;
  ds.dsBm.bmHeight = bmp->height;
  ds.dsBm.bmWidthBytes = bmp->stride;
  ds.dsBm.bmPlanes = 1;
  ds.dsBm.bmBitsPixel = static_cast<WORD>(bmp->bitsPerPixel);
  ds.dsBm.bmBits = bmp->bits.get();
  ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
  ds.dsBmih.biWidth = bmp->width;
  // The sign carries the row order, as in the header passed to CreateDIBSection: negative means
  // top-down.
  ds.dsBmih.biHeight = bmp->topDown ? -bmp->height : bmp->height;
  ds.dsBmih.biPlanes = 1;
  ds.dsBmih.biBitCount = static_cast<WORD>(bmp->bitsPerPixel);
  ds.dsBmih.biCompression = BI_RGB;
  ds.dsBmih.biSizeImage = static_cast<DWORD>(bmp->stride) * static_cast<DWORD>(bmp->height);
  ds.dsBmih.biClrUsed = bmp->bitsPerPixel == 8 ? 256 : 0;
  // A smaller buffer gets only the BITMAP part, which works because dsBm is the first member of
  // DIBSECTION.
  const int size = cb >= static_cast<int>(sizeof(DIBSECTION)) ? static_cast<int>(sizeof(DIBSECTION))
                                                              : static_cast<int>(sizeof(BITMAP));
  std::memcpy(out, &ds, static_cast<std::size_t>(size));
  return size;
}

// Accepts uncompressed 8-bit and 32-bit images only. The output pointer is cleared first, so a
// failed call leaves null in it.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  if (bits != nullptr)
    *bits = nullptr;
  if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr)
    return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biCompression != BI_RGB)
    return nullptr;
  if (h.biBitCount != 8 && h.biBitCount != 32)
    return nullptr;
  if (h.biBitCount == 8 && h.biClrUsed > 256)
    return nullptr;
  const bool topDown = h.biHeight < 0;
  // The lowest LONG has no positive counterpart, so it must be refused before the height is
  // negated below.
  if (h.biHeight == std::numeric_limits<LONG>::min())
    return nullptr;
  auto bmp = makeBitmap(h.biWidth, topDown ? -h.biHeight : h.biHeight, h.biBitCount, topDown);
  if (!bmp)
    return nullptr;
  if (h.biBitCount == 8) {
    // A count of zero stands for the full 256 entries. With a count of 16, entries 16 to 255 stay
    // 0, which is black.
    const DWORD count = h.biClrUsed == 0 ? 256 : h.biClrUsed;
    // The colour table follows the header, whose size the caller gives.
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const std::uint8_t*>(info) + h.biSize);
    for (DWORD i = 0; i < count; ++i)
      bmp->colors[i] = static_cast<DWORD>(table[i].rgbBlue) | (static_cast<DWORD>(table[i].rgbGreen) << 8) |
                       (static_cast<DWORD>(table[i].rgbRed) << 16);
  }
  auto& objects = Table::instance();
  Guard guard(objects.lock());
  // The caller gets the bitmap's own storage, not a copy, so direct writes show up in later
  // drawing, and the pointer is good only while the bitmap lives.
  if (bits != nullptr)
    *bits = bmp->bits.get();
  return static_cast<HBITMAP>(toHandle(objects.add(bmp)));
}

// The context is ignored: the result is 32-bit and top-down whatever is selected there.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  auto bmp = makeBitmap(width, height, 32, true);
  if (!bmp)
    return nullptr;
  auto& table = Table::instance();
  Guard guard(table.lock());
  return static_cast<HBITMAP>(toHandle(table.add(bmp)));
}

UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc || colors == nullptr || dc->bitmap->bitsPerPixel != 8 || start >= 256)
    return 0;
  // Since start is below 256 the subtraction cannot wrap. A start of 250 with a count of 10
  // changes 6 entries, and 6 is returned.
  const UINT n = std::min(count, 256 - start);
  for (UINT i = 0; i < n; ++i)
    dc->bitmap->colors[start + i] = static_cast<DWORD>(colors[i].rgbBlue) |
                                    (static_cast<DWORD>(colors[i].rgbGreen) << 8) |
                                    (static_cast<DWORD>(colors[i].rgbRed) << 16);
  return n;
}

UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc || colors == nullptr || dc->bitmap->bitsPerPixel != 8 || start >= 256)
    return 0;
  const UINT n = std::min(count, 256 - start);
  for (UINT i = 0; i < n; ++i) {
    const DWORD c = dc->bitmap->colors[start + i];
    // Undoes the packing of SetDIBColorTable: blue comes from the low byte, and the reserved byte
    // is returned as 0.
    colors[i] = RGBQUAD{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
  }
  return n;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto brush = std::make_shared<Brush>();
  brush->rgb = swapRedBlue(color);
  auto& table = Table::instance();
  Guard guard(table.lock());
  return static_cast<HBRUSH>(toHandle(table.add(brush)));
}

// Swapped edges are put in order, so (10, 20, 2, 5) is stored as left 2, top 5, right 10, bottom
// 20. The fill code treats left >= right as empty.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto region = std::make_shared<Region>();
  region->rect =
      RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  auto& table = Table::instance();
  Guard guard(table.lock());
  return static_cast<HRGN>(toHandle(table.add(region)));
}

BOOL GetDCSurface(HDC hdc, DCSURFACE* surface) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  auto dc = table.find<Dc>(hdc, Kind::dc);
  if (!dc || surface == nullptr)
    return FALSE;
  const Bitmap& bmp = *dc->bitmap;
  surface->topRow = bmp.row(0);
  // Adding rowStep moves one row down on screen in either layout. For a bottom-up bitmap of 3 rows
  // and stride 8, topRow is at offset 16 and the step is -8.
  surface->rowStep = bmp.topDown ? bmp.stride : -bmp.stride;
  surface->width = bmp.width;
  surface->height = bmp.height;
  surface->bitsPerPixel = static_cast<WORD>(bmp.bitsPerPixel);
  return TRUE;
}

} // extern "C"

// Counts table entries other than stock objects. An object deleted while a context still holds it
// is no longer counted.
extern "C" UINT GdiLiveObjectCount(void) {
  auto& table = Table::instance();
  Guard guard(table.lock());
  return table.liveCount();
}
