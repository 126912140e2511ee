/*
 * Each accessor pair shares one mask on Byte4, 0x10 for the niche view and 0x01 for mirroring, so
 * getter and setter must change together.
 */
#include "tables/itemgraphicinfo.h"

#include "tables/packedbyte.h"

namespace tables {

using namespace packedbyte;

std::uint8_t itemgraphicinfo::b4_nicheview() const {
  return flag(Byte4, 0x10);
}
void itemgraphicinfo::setb4_nicheview(std::int16_t value) {
  setflag(Byte4, 0x10, value, 1);
}

std::uint8_t itemgraphicinfo::b4_mirrored() const {
  return flag(Byte4, 0x01);
}
void itemgraphicinfo::setb4_mirrored(std::int16_t value) {
  setflag(Byte4, 0x01, value, 1);
}

} // namespace tables
