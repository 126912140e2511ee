/*
 * Reads and writes the numbers packed into a weapon's Word4 and Byte1. A Word4 of 0x0305 holds
 * graphic 3 and shoot damage 5.
 */
#include "tables/weapon.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

std::int16_t weapon::Graphic() const {
  return static_cast<std::int16_t>(field(Word4, 8, 5));
}
std::int16_t weapon::shootdamage() const {
  return static_cast<std::int16_t>(field(Word4, 0, 8));
}
// The high nibble is one code, not two flags, so this and firedby2 are never both 1.
std::int16_t weapon::firedby1() const {
  return field(Byte1, 4, 4) == 1 ? 1 : 0;
}
std::int16_t weapon::firedby2() const {
  return field(Byte1, 4, 4) == 2 ? 1 : 0;
}
std::int16_t weapon::deltaenergy() const {
  return static_cast<std::int16_t>(field(Byte1, 0, 4));
}

void weapon::setgraphic(std::int16_t v) {
  Word4 = withfield(Word4, 8, 5, clamped(v, 0, 31));
}
void weapon::setshootdamage(std::int16_t v) {
  Word4 = withfield(Word4, 0, 8, clamped(v, 0, 255));
}

// Replaces the whole code: 1 also ends a firedby2 setting, and any other value leaves neither.
void weapon::setfiredby1(std::int16_t v) {
  Byte1 = static_cast<std::uint8_t>(withfield(Byte1, 4, 4, v == 1 ? 1 : 0));
}

void weapon::setfiredby2(std::int16_t v) {
  Byte1 = static_cast<std::uint8_t>(withfield(Byte1, 4, 4, v == 1 ? 2 : 0));
}

// Changes the low nibble only: 12 turns 0x2A into 0x2C.
void weapon::setdeltaenergy(std::int16_t v) {
  Byte1 = static_cast<std::uint8_t>(withfield(Byte1, 0, 4, clamped(v, 0, 15)));
}

} // namespace tables
