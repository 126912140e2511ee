#pragma once

#include <cstdint>

namespace tables {

// One armour record of item 559 (objects 70..127).
class Armor {
public:
  std::uint8_t Weight = 0;
  std::uint8_t Armor = 0; // the defense
  std::uint8_t Byte2 = 0; // bits 0-3 scaled armour, bit 7 "no armour"; bits 4-6 are carried
  std::uint8_t Unused1 = 0;

  std::uint8_t scaledarmor() const;
  std::uint8_t noarmor() const;
  // Takes 0..7 and keeps bits 4-7, which no field shows.
  void setscaledarmor(std::int16_t v);
  void setnoarmor(std::int16_t v);
};

} // namespace tables
