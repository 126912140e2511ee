/*
 * Gives access to the four 4-bit values that share byte10 and byte11, two to a byte, so each
 * setter must preserve its neighbour.
 */
#include "tables/monstergraphicinfo.h"

#include "tables/packedbyte.h"

namespace tables {

using namespace packedbyte;

std::uint8_t monstergraphicinfo::GraphicGroup() const {
  return highnibble(byte10);
}
std::uint8_t monstergraphicinfo::TransparentPixel() const {
  return lownibble(byte10);
}
std::uint8_t monstergraphicinfo::ColorA() const {
  return highnibble(byte11);
}
std::uint8_t monstergraphicinfo::ColorB() const {
  return lownibble(byte11);
}

// With byte10 at 0x37, a value of 20 is limited to 15 and gives 0xF7; the transparent pixel stays
// 7.
void monstergraphicinfo::setgraphicgroup(std::uint8_t value) {
  sethighnibble(byte10, value);
}
void monstergraphicinfo::settransparentpixel(std::uint8_t value) {
  setlownibble(byte10, value);
}
void monstergraphicinfo::setcolora(std::uint8_t value) {
  sethighnibble(byte11, value);
}
void monstergraphicinfo::setcolorb(std::uint8_t value) {
  setlownibble(byte11, value);
}

} // namespace tables
