#pragma once

#include <cstdint>
#include <string>

namespace tables {

// One of the 25 spells of item 560: four rune codes (96..119, 0 for none)
// and a word packing type (bits 0-3), result (4-9) and fatigue (10-15).
class Spell {
public:
  std::uint8_t Rune1 = 0;
  std::uint8_t Rune2 = 0;
  std::uint8_t Rune3 = 0;
  std::uint8_t Rune4 = 0;
  std::uint8_t Difficulty = 0;
  std::uint8_t Skill = 0;
  std::int32_t word6 = 0;

  std::uint8_t SpellType() const;
  std::uint8_t Result() const;
  std::uint8_t Fatigue() const;
  // One character per rune: its column "1".."6", "x" for none, "?" for a
  // code outside its level's row.
  std::string tostring() const;
  void setspelltype(std::int16_t v);
  void setresult(std::int16_t v);
  void setfatigue(std::int16_t v);
};

} // namespace tables
