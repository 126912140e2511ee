#pragma once

#include <cstdint>

namespace tables {

// One monster-drop entry of item 559: the dropped item and whether it drops
// only sometimes, packed into one word.
class monsterdrop {
public:
  std::int32_t word0 = 0; // bits 0-14 item number, bit 15 "sometimes"

  std::int16_t itemnum() const;
  std::uint8_t sometimes() const;
  void set_itemnum(std::int16_t v);
  void set_sometimes(std::int16_t v);
};

} // namespace tables
