#pragma once

#include <cstdint>

namespace tables {

// Picture layout of one item graphic (6 bytes of item 558, in member order).
class itemgraphicinfo {
public:
  std::uint8_t GraphicNum = 0; // floor picture is item 360 + GraphicNum
  std::uint8_t GraphicOffset = 0;
  std::uint8_t width = 0; // half the width
  std::uint8_t height = 0;
  std::uint8_t Byte4 = 0;          // bit 0: drawn mirrored, bit 4: special niche view
  std::uint8_t FloorItemGroup = 0; // floor-item draw-location group, from 0

  // Flags read 0 or 1; setters set their bit for 1 and clear it otherwise.
  std::uint8_t b4_nicheview() const;
  void setb4_nicheview(std::int16_t value);
  std::uint8_t b4_mirrored() const;
  void setb4_mirrored(std::int16_t value);
};

} // namespace tables
