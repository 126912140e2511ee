/*
 * Reads and writes three one-bit flags that share Byte0. Each setter builds the new byte from the
 * old one, so changing one flag leaves the other two and the carried bits as they were.
 */
#include "tables/door.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

std::uint8_t door::pass_nonmaterial() const {
  return static_cast<std::uint8_t>(field(Byte0, 0, 1));
}
std::uint8_t door::pass_projectile() const {
  return static_cast<std::uint8_t>(field(Byte0, 1, 1));
}
std::uint8_t door::mirrored() const {
  return static_cast<std::uint8_t>(field(Byte0, 2, 1));
}
void door::set_passnonmaterial(std::int16_t v) {
  Byte0 = static_cast<std::uint8_t>(withflag(Byte0, 0, v));
}
void door::set_passprojectile(std::int16_t v) {
  Byte0 = static_cast<std::uint8_t>(withflag(Byte0, 1, v));
}
void door::set_mirrored(std::int16_t v) {
  Byte0 = static_cast<std::uint8_t>(withflag(Byte0, 2, v));
}

} // namespace tables
