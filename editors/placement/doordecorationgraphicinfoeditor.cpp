/*
 * Supplies the door-specific half of a placement window whose lists, working copies and redraw
 * belong to DecorationPlacementEditor. The constructor hands the base a description of the kind,
 * and the overrides answer its questions about walls, depth, origin, picture and live records for
 * the current selection. Locations run D3, D2, D1 throughout, so location - 1 indexes the door,
 * depth and origin arrays alike. The door kind chosen in the extra list changes only the wall that
 * is drawn.
 */
#include "editors/placement/doordecorationgraphicinfoeditor.h"

#include "core/mapfile.h"
#include "editors/doorkinds.h"
#include "editors/placement/walllayer.h"
#include "editors/recordcontrols.h"
#include "platform/ui/codepage.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"

#include <algorithm>

namespace editors {

namespace {

// The closed door of each location (D3, D2, D1).
constexpr std::int16_t closeddoors[3] = {71, 41, 11};

// One less than the first picture, because decorations count from 1: decoration 1 is picture 303
// and decoration 12 is picture 314.
constexpr int firstdecorationpicture = 302;

// Keeps lookups inside the three-entry arrays; a location of 0 is treated as D3.
std::int16_t clampedlocation(std::int16_t location) {
  return std::clamp<std::int16_t>(location, 1, 3);
}

} // namespace

DoorDecorationGraphicInfoEditor::DoorDecorationGraphicInfoEditor()
    : DecorationPlacementEditor({"DoorDecorationGraphicInfoEditor",
                                 "Door Decoration Graphic Info Editor",
                                 DistanceKind::doordecoration,
                                 4,
                                 {"D3 Center", "D2 Center", "D1 Center"},
                                 12,
                                 false,
                                 0,
                                 9}) {
  // The base constructor has already created these two lists; here they only get their places,
  // leaving room below for the door list.
  CGLocationList->setGeometry(8, 288, 148, 62);
  CGGroupList->setGeometry(8, 356, 148, 78);
  CGDoorList = new ui::ListBox(this, "CGDoorList", 2);
  CGDoorList->setGeometry(8, 440, 148, 80);
  CGDoorList->setcolumnwidths("15 pt;78 pt");
  bindrecordlist(*CGDoorList, subchange, [this](std::int16_t n) { selectdoor(n); });
}

void DoorDecorationGraphicInfoEditor::initextra() {
  tables::file558& live = tables::gametables().f558;
  for (std::size_t l = 0; l < doororigins.size(); ++l) {
    const tables::graphicrect& door = live.graphicrect(closeddoors[l]);
    doororigins[l] = QPoint(door.x1, door.y1);
  }
  fillrecordlist(*CGDoorList, doorkindnames);
  // The guard keeps the list's own click from selecting the door a second time while selectdoor
  // sets the row.
  const ui::GuardScope guard(subchange);
  selectdoor(1);
}

void DoorDecorationGraphicInfoEditor::selectdoor(std::int32_t n) {
  selecteddoor = n;
  CGDoorList->setlistindex(n - 1);
  update();
}

QString DoorDecorationGraphicInfoEditor::decorationname(std::int32_t d) const {
  return ui::fromcp1252(core::themapfile().getname(firstdecorationpicture + d));
}

// The door is the last layer on the centre walls. Kind 1 at D3 gives 107 + 0 + 1 = 108, and kind 4
// at D1 gives 107 + 9 + 3 = 119.
void DoorDecorationGraphicInfoEditor::drawwalls() {
  // Each kind has its D3, D2 and D1 door in a row.
  const std::int32_t door =
      107 + 3 * (std::clamp(selecteddoor, 1, 4) - 1) + clampedlocation(selectedlocation);
  drawwalllayer(preview->hDC(), centredoorwalls, selectedlocation, door);
}

ViewDepth DoorDecorationGraphicInfoEditor::depth() const {
  constexpr ViewDepth depths[3] = {ViewDepth::D3, ViewDepth::D2, ViewDepth::D1};
  return depths[clampedlocation(selectedlocation) - 1];
}

QPoint DoorDecorationGraphicInfoEditor::origin() const {
  return doororigins[static_cast<std::size_t>(clampedlocation(selectedlocation) - 1)];
}

// The location plays no part: decoration 5 is picture 307 at all three depths.
std::int32_t DoorDecorationGraphicInfoEditor::picture(bool& mirrored) const {
  mirrored = false;
  return firstdecorationpicture + selecteddecoration;
}

tables::decorationinfo& DoorDecorationGraphicInfoEditor::liveplacement(std::int16_t g, std::int16_t l) {
  return tables::gametables().f558.doordecorationinfo(g, l);
}

std::uint8_t DoorDecorationGraphicInfoEditor::livegroup(std::int32_t d) const {
  return tables::gametables().f558.doordecorationnumber(static_cast<std::int16_t>(d));
}

void DoorDecorationGraphicInfoEditor::setlivegroup(std::int32_t d, std::uint8_t g) {
  tables::gametables().f558.setdoordecorationnumber(static_cast<std::int16_t>(d), g);
}

} // namespace editors
