/*
 * Moves a kind's two 16-entry distance tables between item 558's live records and a plain
 * DistanceTables value. Reading and storing both go through accessors(), which pairs each getter
 * with its setter, so a kind is written to the same fields it was read from. Callers read, change
 * their own copy and store it back whole.
 */
#include "editors/placement/distancepalettes.h"

#include "core/rounding.h"
#include "tables/gametables.h"

namespace editors {

namespace {

using Reader = std::uint8_t (tables::file558::*)(std::int16_t) const;
using Writer = void (tables::file558::*)(std::int16_t, std::uint8_t);

struct Accessors {
  Reader d2;
  Writer setd2;
  Reader d3;
  Writer setd3;
};

Accessors accessors(DistanceKind kind) {
  using tables::file558;
  switch (kind) {
  case DistanceKind::doordecoration:
    return {&file558::d2doordecorationpalette, &file558::setd2doordecorationpalette,
            &file558::d3doordecorationpalette, &file558::setd3doordecorationpalette};
  case DistanceKind::walldecoration:
    return {&file558::d2walldecorationpalette, &file558::setd2walldecorationpalette,
            &file558::d3walldecorationpalette, &file558::setd3walldecorationpalette};
  case DistanceKind::creature:
    return {&file558::d2monsterpalette, &file558::setd2monsterpalette, &file558::d3monsterpalette,
            &file558::setd3monsterpalette};
  // Floor items leave the switch for the final return, which also serves a value outside the enum,
  // so a full set of accessors comes back on every path.
  case DistanceKind::flooritem:
    break;
  }
  return {&file558::d2flooritempalette, &file558::setd2flooritempalette, &file558::d3flooritempalette,
          &file558::setd3flooritempalette};
}

} // namespace

DistanceTables readdistancetables(DistanceKind kind) {
  const Accessors table = accessors(kind);
  const tables::file558& live = tables::gametables().f558;
  DistanceTables read;
  // The records count colours from 1 and the arrays from 0, so colour 0 is record entry 1.
  for (std::int16_t k = 1; k <= 16; ++k) {
    read.d2[static_cast<std::size_t>(k - 1)] = (live.*table.d2)(k);
    read.d3[static_cast<std::size_t>(k - 1)] = (live.*table.d3)(k);
  }
  return read;
}

void storedistancetables(DistanceKind kind, const DistanceTables& stored) {
  const Accessors table = accessors(kind);
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t k = 1; k <= 16; ++k) {
    (live.*table.setd2)(k, stored.d2[static_cast<std::size_t>(k - 1)]);
    (live.*table.setd3)(k, stored.d3[static_cast<std::size_t>(k - 1)]);
  }
}

// Ties go to the even colour, so the colours get unequal shares: 135 to 145 give 14, but only 146
// to 154 give 15.
std::int32_t distancecolour(std::int32_t entry) {
  return static_cast<std::int32_t>(core::roundhalfeven(entry, 10));
}

} // namespace editors
