#pragma once

#include <cstdint>

namespace tables {

// One of the 180 objects of item 559.
class obj {
public:
  std::int32_t ItemType = 0;     // item type 0..199: name ItemType + 1 of item 556
  std::uint8_t FloorGraphic = 0; // item graphic info row, counted from 0
  std::uint8_t Combos = 0;       // combo counted from 0; 44 and above mean none
  std::int32_t WearLocs = 0;     // bit k: wear location k
  std::int32_t wearlocation = 0; // not stored: the bit that setwearlocnum acts on

  // Bit n (0..15) of WearLocs; another n fails with the index failure.
  std::uint8_t wearlocnum(std::int16_t n) const;
  // Sets the bit numbered by wearlocation for 1, clears it otherwise;
  // a wearlocation outside 0..15 fails with the index failure.
  void setwearlocnum(std::int16_t v);
};

} // namespace tables
