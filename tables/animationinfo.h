#pragma once

#include <cstdint>

namespace tables {

// One animation record of item 558 (8 bytes, in member order).
class animationinfo {
public:
  std::uint8_t graphicaddress = 0;
  std::uint8_t graphicrand = 0;
  std::uint8_t TransparentPixel = 0;
  std::uint8_t GraphicNum = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t srcx = 0;
  std::uint8_t srcy = 0;
};

} // namespace tables
