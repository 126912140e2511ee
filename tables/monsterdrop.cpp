/*
 * Splits a drop entry's word into a 15-bit item number and a one-bit flag: 0x8005 is item 5 with
 * the flag set.
 */
#include "tables/monsterdrop.h"

#include "tables/packedbits.h"

namespace tables {

using namespace packedbits;

std::int16_t monsterdrop::itemnum() const {
  return static_cast<std::int16_t>(field(word0, 0, 15));
}
std::uint8_t monsterdrop::sometimes() const {
  return static_cast<std::uint8_t>(field(word0, 15, 1));
}

// Only negatives need handling, since the largest std::int16_t, 32767, just fits.
void monsterdrop::set_itemnum(std::int16_t v) {
  word0 = withfield(word0, 0, 15, v < 0 ? 0 : v);
}

void monsterdrop::set_sometimes(std::int16_t v) {
  word0 = withflag(word0, 15, v);
}

} // namespace tables
