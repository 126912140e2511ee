/*
 * Reads and appends the numbers of binary items and files, one byte at a time, so the results do
 * not depend on the machine's byte order. Readers take offsets counted from 1 and throw past the
 * end; writers append to the vector.
 */
#include "core/bytefields.h"

#include "core/failures.h"

#include <string>

namespace core {

std::uint8_t sread_byte(const ItemBytes& data, std::int32_t offset) {
  if (offset < 1 || static_cast<std::size_t>(offset) > data.size())
    throw EndOfDataFailure();
  return data[static_cast<std::size_t>(offset) - 1];
}

std::int32_t sread_word(const ItemBytes& data, std::int32_t offset) {
  const std::int32_t high = sread_byte(data, offset);
  // High byte first: 1 and 64 give 320.
  return high * 256 + sread_byte(data, offset + 1);
}

void swrite_byte(ItemBytes& data, std::uint8_t val) {
  data.push_back(val);
}

void swrite_word(ItemBytes& data, std::int32_t val) {
  write_swapword(data, val);
}

void write_byte(ItemBytes& out, std::uint8_t val) {
  out.push_back(val);
}

// Low byte first; higher bits are dropped without a check, unlike in write_swapword.
void write_word(ItemBytes& out, std::int32_t val) {
  out.push_back(static_cast<std::uint8_t>(val & 0xFF));
  out.push_back(static_cast<std::uint8_t>((val >> 8) & 0xFF));
}

void write_swapword(ItemBytes& out, std::int32_t val) {
  // Checked before the first byte goes out, so a failure leaves out unchanged.
  if (val < 0 || val > maxwordvalue)
    throw RangeFailure("word out of range: " + std::to_string(val));
  out.push_back(static_cast<std::uint8_t>(val >> 8));
  out.push_back(static_cast<std::uint8_t>(val & 0xFF));
}

void write_long(ItemBytes& out, std::int32_t val) {
  const auto bits = static_cast<std::uint32_t>(val);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void write_swaplong(ItemBytes& out, std::int32_t val) {
  const auto bits = static_cast<std::uint32_t>(val);
  // 0x00112233 is written as 11 22 33 00.
  for (int shift : {16, 8, 0, 24})
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

} // namespace core
