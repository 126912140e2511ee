/*
 * Edits the five points at which floor items are drawn, for each group and view location. init
 * copies the groups from item 558, selections and coordinate boxes work on the copy through
 * workinggroup(), and confirm writes it back. Selecting an item also selects the group its record
 * names, and the item's picture is then drawn at the points of that group. update() builds the
 * view in layers, with an optional niche wall under the items. Distance palettes take another
 * path: they go straight to the live records when the palette window returns.
 */
#include "editors/placement/flooritemgraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/itemgraphicnames.h"
#include "editors/placement/pointrows.h"
#include "editors/placement/walllayer.h"
#include "editors/recordcontrols.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QHideEvent>

#include <algorithm>
#include <span>

namespace editors {

namespace {

// Three locations per depth with the centre first, then a single one at D0; depthof's table
// follows the same order.
constexpr const char* locationnames[FloorItemGraphicInfoEditor::locations] = {
    "D3 Center", "D3 Left",   "D3 Right", "D2 Center", "D2 Left",
    "D2 Right",  "D1 Center", "D1 Left",  "D1 Right",  "D0 Center"};
// The order is that of the points in a drawlocgroup: label i belongs to point i + 1, which makes
// the niche point 5.
constexpr std::array<const char*, 5> positionlabels = {
    "Far Left:", "Far Right:", "Near Right:", "Near Left:", "Niche:"};
constexpr int niche = 4;

// The wall with the niche at each depth: its rectangles, then the wall
// ornaments (item 124) at the "Group 1" placements of these locations.
constexpr wallstep d3niche[] = {{108}, {107}, {106}};
constexpr wallstep d2niche[] = {{111}, {110}, {109}};
constexpr wallstep d1niche[] = {{114}, {113}, {112}};
constexpr std::int16_t d3ornaments[] = {3, 4, 5};
constexpr std::int16_t d2ornaments[] = {8, 9, 10};
constexpr std::int16_t d1ornaments[] = {13};
constexpr std::int32_t ornamentpicture = 124;
constexpr std::int16_t ornamentgroup = 2;

constexpr std::int32_t firstfloorpicture = 360;
constexpr std::int32_t seethrough = 10;

// Out-of-range locations take the nearest end of the table, so 0 counts as D3 and 11 as D0.
// Location 5, D2 Left, gives D2.
ViewDepth depthof(std::int16_t location) {
  constexpr ViewDepth depths[FloorItemGraphicInfoEditor::locations] = {
      ViewDepth::D3, ViewDepth::D3, ViewDepth::D3, ViewDepth::D2, ViewDepth::D2,
      ViewDepth::D2, ViewDepth::D1, ViewDepth::D1, ViewDepth::D1, ViewDepth::D0};
  return depths[std::clamp<std::int16_t>(location, 1, FloorItemGraphicInfoEditor::locations) - 1];
}

// The clamp keeps the record number within 1 to 85, so a selection of 0 reads record 1.
const tables::itemgraphicinfo& iteminfo(std::int16_t item) {
  return tables::gametables().f558.itemgraphicinfo(std::clamp<std::int16_t>(item, 1, 85));
}

} // namespace

FloorItemGraphicInfoEditor::FloorItemGraphicInfoEditor()
    : TableEditor("FloorItemGraphicInfoEditor", "Floor Item Graphic Info", 662, 458) {
  const PointRows rows = makepointrows(*this, positionlabels);
  XCoord = rows.XCoord;
  YCoord = rows.YCoord;
  Draw = rows.Draw;
  // The boxes get their first values before their clicks are connected, because update() draws
  // through preview, which is still null here.
  resetdrawflags();
  for (ui::CheckBox* box : Draw)
    connect(box, &ui::CheckBox::Click, this, [this] { update(); });
  preview = new placementpreview(
      *this, subchange, [this] { update(); }, [this] { return workinggroup(); }, XCoord, YCoord);
  preview->Graphic->move(8, 8);

  CGItemList = new ui::ListBox(this, "CGItemList", 2);
  CGItemList->setGeometry(464, 8, 190, 272);
  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGLocationList->setGeometry(8, 288, 120, 162);
  CGGroupList = new ui::ListBox(this, "CGGroupList", 2);
  CGGroupList->setGeometry(136, 288, 100, 58);
  CGItemList->setcolumnwidths("15 pt;110 pt");
  CGLocationList->setcolumnwidths("15 pt;66 pt");
  CGGroupList->setcolumnwidths("15 pt;54 pt");

  PaletteInfo = new ui::CommandButton(this, "PaletteInfo", "Edit Palette");
  PaletteInfo->setGeometry(520, 392, 134, 25);
  addokcancel(520, 592, 425, 62, 25);

  bindrecordlist(*CGItemList, subchange, [this](std::int16_t n) { selectitem(n); });
  bindrecordlist(*CGGroupList, subchange, [this](std::int16_t n) { selectgroup(n); });
  bindrecordlist(*CGLocationList, subchange, [this](std::int16_t n) { selectlocation(n); });
  // The window passes itself twice, the second time as the opener whose returnCustomPaletteEditor
  // receives the edited tables.
  connect(PaletteInfo, &ui::CommandButton::Click, this,
          [this] { opencustompaletteeditor(*this, *this, DistanceKind::flooritem); });
}

tables::drawlocgroup& FloorItemGraphicInfoEditor::flooritemgroups(std::int16_t g, std::int16_t l) {
  return groupcopies.at(static_cast<std::size_t>(g - 1)).at(static_cast<std::size_t>(l - 1));
}

// Returns a pointer into the working copy, or nullptr when the selected item's stored group has no
// row; update() then hides the points instead of showing them.
tables::drawlocgroup* FloorItemGraphicInfoEditor::workinggroup() {
  if (selectedgroup < 1 || selectedgroup > groups || selectedlocation < 1 || selectedlocation > locations)
    return nullptr;
  return &flooritemgroups(selectedgroup, selectedlocation);
}

void FloorItemGraphicInfoEditor::resetdrawflags() {
  for (std::size_t i = 0; i < Draw.size(); ++i)
    Draw[i]->setvalue(i == niche ? 0 : 1);
}

void FloorItemGraphicInfoEditor::init() {
  preview->drawbackground();
  preview->refresh();
  preview->setguidelines();
  fillrecordlist(*CGItemList, itemgraphicnames);
  fillrecordlist(*CGGroupList, std::span(placementgroupnames).first(groups));
  fillrecordlist(*CGLocationList, locationnames);
  const tables::file558& live = tables::gametables().f558;
  // The copies must be filled before the selections below, since each of those redraws from them.
  for (std::int16_t g = 1; g <= groups; ++g)
    for (std::int16_t l = 1; l <= locations; ++l)
      flooritemgroups(g, l) = live.FloorItemGroup(g, l);
  // Held to the end of init, so the rows set by the selections do not run the list handlers again.
  // The item comes last because it also decides the group.
  const ui::GuardScope guard(subchange);
  selectlocation(1);
  selectitem(1);
}

void FloorItemGraphicInfoEditor::selectgroup(std::int16_t num) {
  selectedgroup = num;
  // A stored group without a row selects none.
  CGGroupList->setlistindex(num - 1);
  update();
}

void FloorItemGraphicInfoEditor::selectlocation(std::int16_t num) {
  selectedlocation = num;
  CGLocationList->setlistindex(num - 1);
  update();
}

// FloorItemGroup counts from 0 and groups from 1: a stored 0 selects group 1. The redraw comes
// from selectgroup.
void FloorItemGraphicInfoEditor::selectitem(std::int16_t num) {
  selecteditem = num;
  CGItemList->setlistindex(num - 1);
  // The item's own group is shown; the window never changes it.
  selectgroup(static_cast<std::int16_t>(iteminfo(num).FloorItemGroup + 1));
}

void FloorItemGraphicInfoEditor::update() {
  core::graphics& graphics = core::thegraphics();
  // The niche walls in the main palette, the items in the distance palette.
  const core::PaletteScope palette(graphics.gPALETTE_MAIN);
  preview->drawbackground();
  if (Draw[niche]->value() != 0)
    drawniche();
  const ViewDepth depth = depthof(selectedlocation);
  // Must follow drawniche, which fills the same custom palette with the wall decoration tables; in
  // the other order the items would be drawn in the ornaments' colours.
  placementpreview::filldistancepalette(depth, readdistancetables(DistanceKind::flooritem));
  const core::PaletteScope distance(graphics.gPALETTE_CUSTOM);
  // An item with GraphicNum 5 is drawn with picture 365.
  selectedimage = static_cast<std::int16_t>(firstfloorpicture + iteminfo(selecteditem).GraphicNum);
  if (tables::drawlocgroup* group = workinggroup())
    showpositions(*group);
  else
    hidepointpositions(*preview, subchange, XCoord, YCoord);
  preview->refresh();
}

// Only the depth picks the wall, so left and right locations show the same niche as the centre.
// The D1 set is the default and serves D0 as well: location 10 draws steps 114, 113 and 112.
void FloorItemGraphicInfoEditor::drawniche() {
  const ViewDepth depth = depthof(selectedlocation);
  std::span<const wallstep> walls = d1niche;
  std::span<const std::int16_t> ornaments = d1ornaments;
  if (depth == ViewDepth::D3) {
    walls = d3niche;
    ornaments = d3ornaments;
  } else if (depth == ViewDepth::D2) {
    walls = d2niche;
    ornaments = d2ornaments;
  }
  // The walls go down first, in the main palette that update() has set; the distance palette then
  // applies to the ornaments alone.
  drawwalllayer(preview->hDC(), walls);
  placementpreview::filldistancepalette(depth, readdistancetables(DistanceKind::walldecoration));
  core::graphics& graphics = core::thegraphics();
  const core::PaletteScope distance(graphics.gPALETTE_CUSTOM);
  tables::file558& live = tables::gametables().f558;
  for (const std::int16_t t : ornaments) {
    const tables::decorationinfo& placement = live.walldecorationinfo(ornamentgroup, t);
    // A reversed placement has no size and shows nothing, as a reversed wall does.
    if (placement.x2 < placement.x1 || placement.y2 < placement.y1)
      continue;
    // The canvas has two pixels for each view pixel and both corners belong to the placement,
    // hence the + 1. With x1 = 10 and x2 = 19 the picture starts at 20 and is 2 * 10 = 20 wide.
    graphics.stretchtransparentbmp(preview->hDC(), ornamentpicture, 2 * placement.x1, 2 * placement.y1,
                                   2 * (placement.x2 - placement.x1 + 1),
                                   2 * (placement.y2 - placement.y1 + 1), 0, 0, seethrough);
  }
}

// Passes all five points to the preview, ticked or not, with the tick as an argument.
void FloorItemGraphicInfoEditor::showpositions(const tables::drawlocgroup& group) {
  const tables::itemgraphicinfo& info = iteminfo(selecteditem);
  const ViewDepth depth = depthof(selectedlocation);
  showpointboxes(XCoord, YCoord);
  for (int i = 0; i < 5; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Only the niche point can use the alternative picture, which is the one numbered directly
    // after the item's own.
    const bool nichepicture = i == niche && info.b4_nicheview() == 1;
    // Indices 1 and 2 are Far Right and Near Right; the left points and the niche are never
    // mirrored.
    const bool mirrored = (i == 1 || i == 2) && info.b4_mirrored() == 1;
    // The record's width is doubled but its height is taken as it is: width 16 and height 20 make
    // a sprite of 32 by 20.
    const PlacementSprite sprite{selectedimage + (nichepicture ? 1 : 0), 2 * info.width, info.height,
                                 seethrough, mirrored};
    const auto point = static_cast<std::int16_t>(i + 1);
    preview->drawpointposition(i, group.loc(point, 1), group.loc(point, 2), 0, depth, Draw[at]->value() != 0,
                               &sprite);
  }
}

// The tables are stored before the redraw because update() reads them back from the live records,
// not from the palette window.
void FloorItemGraphicInfoEditor::returnCustomPaletteEditor(CustomPaletteEditor& window) {
  storedistancetables(DistanceKind::flooritem, window.edited());
  // A window that was closed meanwhile is drawn again by its next init.
  if (isVisible())
    update();
}

// Writes every group and location, changed or not, then updates the item once. The item records
// are left as they are.
void FloorItemGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t g = 1; g <= groups; ++g)
    for (std::int16_t l = 1; l <= locations; ++l)
      live.setflooritemgroup(g, l, flooritemgroups(g, l));
  live.update();
}

// Qt marks a hide as spontaneous when it comes from the window system, as when the window is
// minimised; the ticks survive that and are reset only when the program hides the window.
void FloorItemGraphicInfoEditor::hideEvent(QHideEvent* event) {
  // A closed window comes back with the four floor positions drawn and the niche not.
  if (!event->spontaneous())
    resetdrawflags();
  TableEditor::hideEvent(event);
}

} // namespace editors
