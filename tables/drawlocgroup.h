#pragma once

#include <cstdint>

namespace tables {

// One draw-location group of item 558: five points, each an x (coordinate 1)
// and a y (coordinate 2). Index 0 of either dimension is a spare entry that
// the item never holds.
class drawlocgroup {
public:
  // Throw core::IndexFailure for a point outside 0..5 or a coordinate
  // outside 0..2; nothing changes then.
  std::uint8_t loc(std::int16_t point, std::int16_t coordinate) const;
  void setloc(std::int16_t point, std::int16_t coordinate, std::uint8_t value);

  friend bool operator==(const drawlocgroup&, const drawlocgroup&) = default;

private:
  std::uint8_t points[6][3] = {};
};

} // namespace tables
