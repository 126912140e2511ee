#pragma once

#include <cstdint>

namespace tables {

// Placement of a door button or ornament in the dungeon view (6 bytes of
// item 558, in member order).
class decorationinfo {
public:
  std::uint8_t x1 = 0;
  std::uint8_t x2 = 0;
  std::uint8_t y1 = 0;
  std::uint8_t y2 = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
};

} // namespace tables
