#pragma once

#include "core/itembytes.h"
#include "tables/tablecodec.h"

#include <cstdint>

namespace tables {

// The two directions of the item codec behind one walk over a table's
// layout, so that decode and encode cannot disagree on it.
struct decodepass {
  tablecodec& codec;

  void byte(std::uint8_t& b) { b = codec.read_byte(); }
  void word(std::int32_t& w) { w = codec.read_int(); }
  // The bytes behind the layout, kept so that the next encode writes them back.
  void tail(core::ItemBytes& rest) {
    rest.assign(codec.itemdata.begin() + (codec.itemloc - 1), codec.itemdata.end());
    codec.itemloc = static_cast<std::int32_t>(codec.itemdata.size()) + 1;
  }
};

struct encodepass {
  tablecodec& codec;

  void byte(std::uint8_t b) { codec.write_byte(b); }
  void word(std::int32_t w) { codec.write_int(w); }
  void tail(const core::ItemBytes& rest) {
    for (std::uint8_t b : rest)
      codec.write_byte(b);
  }
};

} // namespace tables
