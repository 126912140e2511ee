/*
 * Reads and sets the one-bit flags held in Spell and Byte5, with the front view bit stored
 * inverted.
 */
#include "tables/missilegraphicinfo.h"

#include "tables/packedbyte.h"

namespace tables {

using namespace packedbyte;

std::uint8_t missilegraphicinfo::b4_spell() const {
  return flag(Spell, 0x01);
}
void missilegraphicinfo::setb4_spell(std::int16_t value) {
  setflag(Spell, 0x01, value, 1);
}

std::uint8_t missilegraphicinfo::b5_animate() const {
  return flag(Byte5, 0x01);
}
void missilegraphicinfo::setb5_animate(std::int16_t value) {
  setflag(Byte5, 0x01, value, 1);
}

// Bit 0x02 means no front view: Byte5 of 0x02 reads 0 here, and 0x00 reads 1.
std::uint8_t missilegraphicinfo::b5_frontview() const {
  return 1 - flag(Byte5, 0x02);
}
void missilegraphicinfo::setb5_frontview(std::int16_t value) {
  // The final 0 makes value 0 the one that sets the bit, matching the getter.
  setflag(Byte5, 0x02, value, 0);
}

std::uint8_t missilegraphicinfo::b5_sideview() const {
  return flag(Byte5, 0x10);
}
void missilegraphicinfo::setb5_sideview(std::int16_t value) {
  setflag(Byte5, 0x10, value, 1);
}

} // namespace tables
