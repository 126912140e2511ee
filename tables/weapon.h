#pragma once

#include <cstdint>

namespace tables {

// One weapon record of item 559 (objects 24..69).
class weapon {
public:
  std::uint8_t Weight = 0;
  std::uint8_t Byte1 = 0; // bits 0-3 delta energy, bits 4-7 what fires it
  std::uint8_t Damage = 0;
  std::uint8_t Distance = 0;
  std::int32_t Word4 = 0; // bits 0-7 shoot damage, 8-12 airborne graphic; 13-15 are carried

  std::int16_t Graphic() const;
  std::int16_t shootdamage() const;
  std::int16_t firedby1() const;
  std::int16_t firedby2() const;
  std::int16_t deltaenergy() const;
  // Takes 0..31 and keeps bits 13-15, which no field shows.
  void setgraphic(std::int16_t v);
  void setshootdamage(std::int16_t v);
  // Each rewrites the whole high nibble of Byte1: 1 (or 2) when v is 1, else 0.
  void setfiredby1(std::int16_t v);
  void setfiredby2(std::int16_t v);
  void setdeltaenergy(std::int16_t v);
};

} // namespace tables
