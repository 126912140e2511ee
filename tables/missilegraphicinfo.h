#pragma once

#include <cstdint>

namespace tables {

// Picture layout of one missile (6 bytes of item 558, in member order).
class missilegraphicinfo {
public:
  std::uint8_t GraphicNum = 0; // pictures start at item 316 + GraphicNum
  std::uint8_t GraphicOffset = 0;
  std::uint8_t width = 0; // half the width
  std::uint8_t height = 0;
  std::uint8_t Spell = 0; // bit 0: a spell graphic
  std::uint8_t Byte5 = 0; // bit 0: no animation, bit 1: no front view, bit 4: side view

  // Flags read 0 or 1. Setters set their bit for 1 and clear it for any other
  // value, except setb5_frontview: its bit is stored inverted, so 0 sets it.
  std::uint8_t b4_spell() const;
  void setb4_spell(std::int16_t value);
  std::uint8_t b5_animate() const;
  void setb5_animate(std::int16_t value);
  std::uint8_t b5_frontview() const;
  void setb5_frontview(std::int16_t value);
  std::uint8_t b5_sideview() const;
  void setb5_sideview(std::int16_t value);
};

} // namespace tables
