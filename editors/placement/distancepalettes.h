#pragma once

#include <array>
#include <cstdint>

namespace editors {

// The kinds of graphic that have a pair of distance palettes in item 558,
// numbered as the custom-palette editor's openers are.
enum class DistanceKind : std::int16_t {
  doordecoration = 1,
  walldecoration = 2,
  creature = 3,
  flooritem = 4
};

// Entry c (0 to 15) is the palette entry for colour c.
using DistancePalette = std::array<std::uint8_t, 16>;

struct DistanceTables {
  DistancePalette d2{};
  DistancePalette d3{};
};

// The kind's two tables as item 558's live records hold them.
DistanceTables readdistancetables(DistanceKind kind);
// Stores both tables into the live records (item 558 is not re-encoded).
void storedistancetables(DistanceKind kind, const DistanceTables& tables);

// The main-palette colour number that a distance-palette entry selects:
// nearest(entry / 10), so 145 gives 14 and 155 gives 16 (black).
std::int32_t distancecolour(std::int32_t entry);

} // namespace editors
