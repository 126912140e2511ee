#pragma once

#include <cstdint>
#include <string>

namespace tables {

// One graphic rectangle of the dungeon view. The first eight members are the
// geometry that item 558 stores; the last four come from the rectangle
// catalogue after every decode and are never stored.
class graphicrect {
public:
  std::uint8_t x1 = 0; // destination in the view, corners inclusive
  std::uint8_t x2 = 0;
  std::uint8_t y1 = 0;
  std::uint8_t y2 = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t srcx = 0; // where the rectangle starts in its picture
  std::uint8_t srcy = 0;

  std::int16_t displayedGraphic = 0; // item number of its picture + 1; 0 for none
  std::string name;
  std::string description;
  std::uint8_t mirrored = 0; // 1 when the picture is drawn mirrored
};

} // namespace tables
