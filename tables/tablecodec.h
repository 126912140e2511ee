#pragma once

#include "core/itembytes.h"

#include <cstdint>

namespace tables {

// The byte buffer and 1-based cursor that the table objects of items 558 to
// 561 decode from and encode into; words are big-endian.
class tablecodec {
public:
  core::ItemBytes itemdata;
  std::int32_t itemloc = 1;

  // The byte at itemloc; throws core::EndOfDataFailure (cursor unchanged)
  // when itemloc lies outside itemdata.
  std::uint8_t read_byte();
  // Two bytes, high first: 0..65535.
  std::int32_t read_int();
  void write_byte(std::uint8_t b);
  // Throws core::RangeFailure, appending nothing, unless 0 <= v <= 65535.
  void write_int(std::int32_t v);

protected:
  ~tablecodec() = default;
};

} // namespace tables
