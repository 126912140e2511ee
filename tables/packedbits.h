#pragma once

#include <algorithm>
#include <cstdint>

// Small helpers for the bit fields packed into the records' bytes and words.
namespace tables::packedbits {

inline std::int32_t field(std::int32_t word, int shift, int width) {
  return (word >> shift) & ((1 << width) - 1);
}

// Replaces the bits of one field; every other bit of the word is kept, even
// bits above 15 that a caller stored directly.
inline std::int32_t withfield(std::int32_t word, int shift, int width, std::int32_t value) {
  const std::int32_t mask = ((1 << width) - 1) << shift;
  return (word & ~mask) | ((value << shift) & mask);
}

// A one-bit flag is set only by the value 1; any other value clears it.
inline std::int32_t withflag(std::int32_t word, int bit, std::int32_t value) {
  return withfield(word, bit, 1, value == 1 ? 1 : 0);
}

inline std::int32_t clamped(std::int32_t value, std::int32_t low, std::int32_t high) {
  return std::clamp(value, low, high);
}

} // namespace tables::packedbits
