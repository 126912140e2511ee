#pragma once

#include "core/itembytes.h"

#include <cstdint>

namespace core {

// The largest value of a 16-bit word of the file.
constexpr std::int32_t maxwordvalue = 65535;

// Readers of item bytes; offsets are 1-based, reads past the end throw
// core::EndOfDataFailure.
std::uint8_t sread_byte(const ItemBytes& data, std::int32_t offset);
std::int32_t sread_word(const ItemBytes& data, std::int32_t offset); // big-endian 16

// Writers of item bytes and of output files' bytes (built in memory, written
// at once). A big-endian word outside 0..65535 throws core::RangeFailure.
void swrite_byte(ItemBytes& data, std::uint8_t val);
void swrite_word(ItemBytes& data, std::int32_t val);
void write_byte(ItemBytes& out, std::uint8_t val);
void write_word(ItemBytes& out, std::int32_t val);     // little-endian 16
void write_swapword(ItemBytes& out, std::int32_t val); // big-endian 16, 0..65535
void write_long(ItemBytes& out, std::int32_t val);     // little-endian 32
void write_swaplong(ItemBytes& out, std::int32_t val); // 0x00BBGGRR as B, G, R, 0

} // namespace core
