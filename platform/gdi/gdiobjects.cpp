/*
 * Stores pixels in bitmaps and keeps the table through which handles reach objects. A handle is
 * the numeric id that add assigns, and find turns it back into a shared pointer. The table does no
 * locking of its own, so callers hold its lock around these calls.
 */
#include "platform/gdi/gdiobjects.h"

#include <limits>
#include <new>

namespace gdi {

void Bitmap::setColor(int x, int y, DWORD rgb) {
  std::uint8_t* r = row(y);
  if (bitsPerPixel == 8)
    r[x] = nearestIndex(rgb);
  else
    reinterpret_cast<DWORD*>(r)[x] = rgb & 0xFFFFFFu;
}

// Picks the smallest sum of squared channel differences. The strict comparison keeps the lowest
// index on a tie, and an exact match ends the search.
std::uint8_t Bitmap::nearestIndex(DWORD rgb) const {
  auto channel = [](DWORD c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < 256; ++i) {
    long distance = 0;
    for (int shift : {0, 8, 16}) {
      const long d = channel(colors[i], shift) - channel(rgb, shift);
      distance += d * d;
    }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0)
        break;
    }
  }
  return static_cast<std::uint8_t>(best);
}

Table& Table::instance() {
  // Never destroyed: objects released by other libraries' static destructors
  // at exit must still find the table.
  static Table* table = new Table;
  return *table;
}

std::uint32_t Table::add(std::shared_ptr<Object> obj) {
  // Handles are never reused while live, so a stale handle is never mistaken for a new object.
  do {
    ++next_;
    // Zero would read as a null handle, so the counter skips it on wrapping.
    if (next_ == 0)
      next_ = 0x100;
  } while (objects_.count(next_) != 0);
  obj->id = next_;
  objects_.emplace(next_, std::move(obj));
  return next_;
}

std::shared_ptr<Object> Table::find(const void* handle) const {
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  // Rejects values wider than an id, which the cast below would cut down to some other object's
  // number.
  if (value == 0 || value > std::numeric_limits<std::uint32_t>::max())
    return nullptr;
  auto it = objects_.find(static_cast<std::uint32_t>(value));
  return it == objects_.end() ? nullptr : it->second;
}

// Created on first use and then shared; the member keeps it alive.
std::shared_ptr<Bitmap> Table::stockBitmap() {
  if (!stockBitmap_) {
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = 1;
    bmp->height = 1;
    bmp->stride = 4;
    bmp->bits.reset(new std::uint8_t[4]());
    bmp->stock = true;
    add(bmp);
    stockBitmap_ = bmp;
  }
  return stockBitmap_;
}

std::shared_ptr<Brush> Table::stockBrush() {
  if (!stockBrush_) {
    auto brush = std::make_shared<Brush>();
    brush->rgb = 0xFFFFFF;
    brush->stock = true;
    add(brush);
    stockBrush_ = brush;
  }
  return stockBrush_;
}

} // namespace gdi
