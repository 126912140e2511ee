/*
 * Unpacks and repacks a spell's type, result and fatigue in word6, and turns its four rune codes
 * into a short label.
 */
#include "tables/spell.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

namespace {

// Rune codes of level L run from 96 + 6 (L - 1) to 101 + 6 (L - 1).
char runelabel(std::uint8_t code, int level) {
  // Level 2 starts at 102, so code 104 gives '3'; level 4 ends at 119.
  const int first = 96 + 6 * (level - 1);
  if (code >= first && code <= first + 5)
    return static_cast<char>('1' + (code - first));
  // The first rune never shows "?".
  return (code == 0 || level == 1) ? 'x' : '?';
}

} // namespace

std::uint8_t Spell::SpellType() const {
  return static_cast<std::uint8_t>(field(word6, 0, 4));
}
std::uint8_t Spell::Result() const {
  return static_cast<std::uint8_t>(field(word6, 4, 6));
}
std::uint8_t Spell::Fatigue() const {
  return static_cast<std::uint8_t>(field(word6, 10, 6));
}

// Each rune is judged against the level of its position: codes 96, 103, 0, 0 give "12xx", while 96
// in second place gives "?".
std::string Spell::tostring() const {
  return {runelabel(Rune1, 1), runelabel(Rune2, 2), runelabel(Rune3, 3), runelabel(Rune4, 4)};
}

void Spell::setspelltype(std::int16_t v) {
  word6 = withfield(word6, 0, 4, clamped(v, 0, 15));
}
// Six bits wide, so the limit is 63 rather than the type's 15.
void Spell::setresult(std::int16_t v) {
  word6 = withfield(word6, 4, 6, clamped(v, 0, 63));
}
void Spell::setfatigue(std::int16_t v) {
  word6 = withfield(word6, 10, 6, clamped(v, 0, 63));
}

} // namespace tables
