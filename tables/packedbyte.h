#pragma once

#include <cstdint>

namespace tables::packedbyte {

// Nibble and one-bit fields of the graphic-information records; every setter
// keeps the other bits of its byte.

inline std::uint8_t highnibble(std::uint8_t byte) {
  return (byte & 0xF0) / 16;
}
inline std::uint8_t lownibble(std::uint8_t byte) {
  return byte & 0x0F;
}

// Values above 15 are stored as 15.
inline void sethighnibble(std::uint8_t& byte, std::uint8_t value) {
  const int v = value > 15 ? 15 : value;
  byte = static_cast<std::uint8_t>(v * 16 + (byte & 0x0F));
}
inline void setlownibble(std::uint8_t& byte, std::uint8_t value) {
  const int v = value > 15 ? 15 : value;
  byte = static_cast<std::uint8_t>(v + (byte & 0xF0));
}

inline std::uint8_t flag(std::uint8_t byte, std::uint8_t mask) {
  return (byte & mask) ? 1 : 0;
}

// The bit is set only for the one setting value; any other value clears it.
inline void setflag(std::uint8_t& byte, std::uint8_t mask, std::int16_t value, std::int16_t settingvalue) {
  byte = static_cast<std::uint8_t>(byte & ~mask);
  if (value == settingvalue)
    byte = static_cast<std::uint8_t>(byte | mask);
}

} // namespace tables::packedbyte
