/*
 * Moves bytes and big-endian words between the buffer and its callers, with the cursor advancing
 * one step per byte.
 */
#include "tables/tablecodec.h"

#include "core/failures.h"

namespace tables {

std::uint8_t tablecodec::read_byte() {
  if (itemloc < 1 || static_cast<std::size_t>(itemloc) > itemdata.size())
    throw core::EndOfDataFailure();
  return itemdata[static_cast<std::size_t>(itemloc++) - 1];
}

std::int32_t tablecodec::read_int() {
  // Separate statements fix the reading order; within one expression the two calls could run in
  // either order.
  const std::int32_t high = read_byte();
  const std::int32_t low = read_byte();
  return high * 256 + low;
}

// Appends at the end, wherever itemloc points.
void tablecodec::write_byte(std::uint8_t b) {
  itemdata.push_back(b);
  ++itemloc;
}

void tablecodec::write_int(std::int32_t v) {
  if (v < 0 || v > 65535)
    throw core::RangeFailure();
  write_byte(static_cast<std::uint8_t>(v >> 8));
  write_byte(static_cast<std::uint8_t>(v & 0xFF));
}

} // namespace tables
