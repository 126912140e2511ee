// Internal objects of the raster layer and the table that maps handles to
// them. Not part of the public interface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/gdi.h"

namespace gdi {

enum class Kind { bitmap, brush, region, dc };

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  Kind kind;
  std::uint32_t id = 0;
  bool stock = false;
};

struct Bitmap : Object {
  Bitmap() : Object(Kind::bitmap) {}
  int width = 0;
  int height = 0;
  int bitsPerPixel = 32;
  bool topDown = true;
  int stride = 0;
  std::unique_ptr<std::uint8_t[]> bits;
  std::array<DWORD, 256> colors{}; // 8-bit only: 0x00RRGGBB as stored (blue in the low byte)
  std::uint32_t selectedInto = 0;  // id of the context holding it, 0 = none

  std::uint8_t* row(int y) const {
    return bits.get() + static_cast<std::size_t>(topDown ? y : height - 1 - y) * stride;
  }
  // Pixel as 0x00RRGGBB.
  DWORD colorAt(int x, int y) const {
    const std::uint8_t* r = row(y);
    if (bitsPerPixel == 8)
      return colors[r[x]];
    return reinterpret_cast<const DWORD*>(r)[x] & 0xFFFFFFu;
  }
  void setColor(int x, int y, DWORD rgb);
  // Index of the colour-table entry nearest to rgb (lowest index on a tie).
  std::uint8_t nearestIndex(DWORD rgb) const;
};

struct Brush : Object {
  Brush() : Object(Kind::brush) {}
  DWORD rgb = 0; // 0x00RRGGBB
};

struct Region : Object {
  Region() : Object(Kind::region) {}
  RECT rect{};
};

struct Dc : Object {
  Dc() : Object(Kind::dc) {}
  std::shared_ptr<Bitmap> bitmap;
  std::shared_ptr<Brush> brush;
};

// COLORREF (0x00BBGGRR) <-> stored pixel colour (0x00RRGGBB).
constexpr DWORD swapRedBlue(DWORD c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// All objects, guarded by one lock that every public call holds while it runs.
class Table {
public:
  static Table& instance();
  std::mutex& lock() { return mutex_; }
  std::uint32_t add(std::shared_ptr<Object> obj);
  void remove(std::uint32_t id) { objects_.erase(id); }
  std::shared_ptr<Object> find(const void* handle) const;
  template <class T> std::shared_ptr<T> find(const void* handle, Kind kind) const {
    auto obj = find(handle);
    if (!obj || obj->kind != kind)
      return nullptr;
    return std::static_pointer_cast<T>(obj);
  }
  UINT liveCount() const {
    UINT n = 0;
    for (const auto& entry : objects_)
      n += entry.second->stock ? 0 : 1;
    return n;
  }
  std::shared_ptr<Bitmap> stockBitmap();
  std::shared_ptr<Brush> stockBrush();

private:
  std::mutex mutex_;
  std::unordered_map<std::uint32_t, std::shared_ptr<Object>> objects_;
  std::uint32_t next_ = 0x100;
  std::shared_ptr<Bitmap> stockBitmap_;
  std::shared_ptr<Brush> stockBrush_;
};

inline void* toHandle(std::uint32_t id) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}

} // namespace gdi
