/*
 * Gives the shared decoration placement window its wall decorations: names, pictures, backdrop
 * walls and table access. The selected location, numbered from 1, picks a row of one table, and
 * that row's kind and depth settle which walls are drawn, which picture is used and whether it is
 * mirrored. Placements and group numbers are reached straight in the live tables.
 */
#include "editors/placement/walldecorationgraphicinfoeditor.h"

#include "core/mapfile.h"
#include "editors/placement/walllayer.h"
#include "platform/ui/codepage.h"
#include "tables/gametables.h"

#include <algorithm>
#include <span>

namespace editors {

namespace {

// A hall shows the decoration's side view, mirrored for righthall; wall shows its front view.
enum class Kind { lefthall, righthall, wall };

struct WallLocation {
  const char* name;
  Kind kind;
  ViewDepth depth;
};

// The order is the location numbering: location 1 is entry 0, and locationnames hands out the
// names in the same order.
constexpr WallLocation locations[13] = {
    {"D3 Left Hall", Kind::lefthall, ViewDepth::D3},   {"D3 Right Hall", Kind::righthall, ViewDepth::D3},
    {"D3 Left Wall", Kind::wall, ViewDepth::D3},       {"D3 Center Wall", Kind::wall, ViewDepth::D3},
    {"D3 Right Wall", Kind::wall, ViewDepth::D3},      {"D2 Left Hall", Kind::lefthall, ViewDepth::D2},
    {"D2 Right Hall", Kind::righthall, ViewDepth::D2}, {"D2 Left Wall", Kind::wall, ViewDepth::D2},
    {"D2 Center Wall", Kind::wall, ViewDepth::D2},     {"D2 Right Wall", Kind::wall, ViewDepth::D2},
    {"D1 Left Hall", Kind::lefthall, ViewDepth::D1},   {"D1 Right Hall", Kind::righthall, ViewDepth::D1},
    {"D1 Center Wall", Kind::wall, ViewDepth::D1}};

// The corridor's side walls, far to near, and the walls ahead at each depth.
constexpr wallstep hallwalls[] = {{107}, {108}, {110}, {111}, {113}, {114}, {116}, {117}};
// The wall ahead comes last, so it covers the side walls wherever they overlap.
constexpr wallstep d3walls[] = {{107}, {108}, {106}};
constexpr wallstep d2walls[] = {{110}, {111}, {109}};
constexpr wallstep d1walls[] = {{113}, {114}, {112}};

// Numbers outside 1 to 13 take the nearest end: 0 gives D3 Left Hall, 14 gives D1 Center Wall.
const WallLocation& location(std::int16_t number) {
  return locations[std::clamp<std::int16_t>(number, 1, 13) - 1];
}

std::vector<const char*> locationnames() {
  std::vector<const char*> names;
  for (const WallLocation& l : locations)
    names.push_back(l.name);
  return names;
}

// The side view of decoration d; its front view is the next item.
std::int32_t sidepicture(std::int32_t d) {
  // Two items for each decoration: d = 1 gives 121 with front view 122, d = 2 gives 123 and 124.
  return 2 * d + 119;
}

} // namespace

WallDecorationGraphicInfoEditor::WallDecorationGraphicInfoEditor()
    : DecorationPlacementEditor({"WallDecorationGraphicInfoEditor", "Wall Decoration Graphic Info Editor",
                                 DistanceKind::walldecoration, 8, locationnames(), 60, true, 16, 10}) {}

QString WallDecorationGraphicInfoEditor::decorationname(std::int32_t d) const {
  return ui::fromcp1252(core::themapfile().getname(sidepicture(d) + 1));
}

void WallDecorationGraphicInfoEditor::drawwalls() {
  const WallLocation& at = location(selectedlocation);
  // Halls keep the whole corridor whatever their depth; a wall ahead replaces it with the three
  // steps of its own depth.
  std::span<const wallstep> steps = hallwalls;
  if (at.kind == Kind::wall)
    steps = at.depth == ViewDepth::D3   ? std::span<const wallstep>(d3walls)
            : at.depth == ViewDepth::D2 ? std::span<const wallstep>(d2walls)
                                        : std::span<const wallstep>(d1walls);
  drawwalllayer(preview->hDC(), steps);
}

ViewDepth WallDecorationGraphicInfoEditor::depth() const {
  return location(selectedlocation).depth;
}

std::int32_t WallDecorationGraphicInfoEditor::picture(bool& mirrored) const {
  const WallLocation& at = location(selectedlocation);
  // One side picture serves both halls. Decoration 3 in D2 Right Hall gives 125 mirrored, on D2
  // Center Wall 126 unmirrored.
  mirrored = at.kind == Kind::righthall;
  return sidepicture(selecteddecoration) + (at.kind == Kind::wall ? 1 : 0);
}

tables::decorationinfo& WallDecorationGraphicInfoEditor::liveplacement(std::int16_t g, std::int16_t l) {
  return tables::gametables().f558.walldecorationinfo(g, l);
}

std::uint8_t WallDecorationGraphicInfoEditor::livegroup(std::int32_t d) const {
  return tables::gametables().f558.walldecorationnumber(static_cast<std::int16_t>(d));
}

void WallDecorationGraphicInfoEditor::setlivegroup(std::int32_t d, std::uint8_t g) {
  tables::gametables().f558.setwalldecorationnumber(static_cast<std::int16_t>(d), g);
}

} // namespace editors
