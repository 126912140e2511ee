#pragma once

#include <cstdint>
#include <string>

namespace tables {

// One clickable area of the game screen (a 12-byte entry of item 561: six
// big-endian words in member order). name and description come from the
// button catalogue and are never stored.
class csbbutton {
public:
  std::int32_t word0 = 0;
  std::int32_t x1 = 0; // left edge, game-screen pixels
  std::int32_t x2 = 0; // right edge
  std::int32_t y1 = 0; // top edge
  std::int32_t y2 = 0; // bottom edge
  std::int32_t button = 0;
  std::string name;
  std::string description;
};

} // namespace tables
