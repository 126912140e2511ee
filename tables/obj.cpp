/*
 * Tests and changes single wear-location bits of an object, refusing bit numbers outside 0..15.
 */
#include "tables/obj.h"

#include "tables/packedbits.h"
#include "tables/recordtable.h"

namespace tables {

using namespace packedbits;

std::uint8_t obj::wearlocnum(std::int16_t n) const {
  checkrow(n, 0, 15);
  return static_cast<std::uint8_t>(field(WearLocs, n, 1));
}

// Set wearlocation first: with 3 there, a value of 1 adds 8.
void obj::setwearlocnum(std::int16_t v) {
  checkrow(wearlocation, 0, 15);
  WearLocs = withflag(WearLocs, wearlocation, v);
}

} // namespace tables
