#pragma once

#include <cstdint>
#include <string>

namespace tables {

class file560;

// One of the 44 combos of item 560: up to three attacks an object offers,
// each with its skill level (bits 0-6) and a "uses charges" flag (bit 7).
class Combo {
public:
  std::uint8_t attack1 = 0; // attack number from 0; 44 and above: none
  std::uint8_t attack2 = 0;
  std::uint8_t attack3 = 0;
  std::uint8_t Byte4 = 0;
  std::uint8_t Byte5 = 0;
  std::uint8_t byte6 = 0;
  std::uint8_t Unused1 = 0;
  std::uint8_t Unused2 = 0;

  // The three attack names joined by "/", "-" for none, taken from the live
  // item-560 table (file560::live()); without one the names are empty.
  std::string tostring() const;
  std::string tostring(const file560& names) const;
  std::uint8_t skill1() const;
  std::uint8_t skill2() const;
  std::uint8_t skill3() const;
  std::int16_t charges1() const;
  std::int16_t charges2() const;
  std::int16_t charges3() const;
  void setskill1(std::int16_t v);
  void setskill2(std::int16_t v);
  void setskill3(std::int16_t v);
  void setcharges1(std::int16_t v);
  void setcharges2(std::int16_t v);
  void setcharges3(std::int16_t v);
};

} // namespace tables
