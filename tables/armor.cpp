/*
 * Reads and writes two values packed into Byte2; the scaled value has four bits, but its setter
 * clamps to 0..7, so 12 is stored as 7.
 */
#include "tables/armor.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

std::uint8_t Armor::scaledarmor() const {
  return static_cast<std::uint8_t>(field(Byte2, 0, 4));
}
std::uint8_t Armor::noarmor() const {
  return static_cast<std::uint8_t>(field(Byte2, 7, 1));
}

void Armor::setscaledarmor(std::int16_t v) {
  Byte2 = static_cast<std::uint8_t>(withfield(Byte2, 0, 4, clamped(v, 0, 7)));
}

void Armor::setnoarmor(std::int16_t v) {
  Byte2 = static_cast<std::uint8_t>(withflag(Byte2, 7, v));
}

} // namespace tables
