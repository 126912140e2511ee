#pragma once

#include <cstdint>

namespace tables {

// Picture layout of one creature type (12 bytes of item 558, in member order).
class monstergraphicinfo {
public:
  std::uint8_t Byte0 = 0;
  std::uint8_t GraphicNum = 0; // first picture is item 446 + GraphicNum
  std::uint8_t Byte2 = 0;
  std::uint8_t Byte3 = 0;
  std::uint8_t WidthFront = 0; // half the width
  std::uint8_t HeightFront = 0;
  std::uint8_t WidthSide = 0; // half the width
  std::uint8_t HeightSide = 0;
  std::uint8_t WidthAttack = 0; // half the width
  std::uint8_t HeightAttack = 0;
  std::uint8_t byte10 = 0; // GraphicGroup (high nibble), TransparentPixel (low)
  std::uint8_t byte11 = 0; // ColorA (high nibble), ColorB (low)

  std::uint8_t GraphicGroup() const;
  std::uint8_t TransparentPixel() const;
  std::uint8_t ColorA() const;
  std::uint8_t ColorB() const;
  // Values above 15 are stored as 15; the other nibble stays.
  void setgraphicgroup(std::uint8_t value);
  void settransparentpixel(std::uint8_t value);
  void setcolora(std::uint8_t value);
  void setcolorb(std::uint8_t value);
};

} // namespace tables
