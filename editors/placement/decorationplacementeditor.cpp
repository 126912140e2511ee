/*
 * Edits decoration placements for whichever kind it is constructed with: the kind gives the
 * locations, groups, palette and captions, while calls such as liveplacement, livegroup and
 * picture reach the records. init copies placements and group numbers into working copies. A
 * chosen decoration leads to its group, the group and location to a placement, and update draws it
 * over the walls. The working copies go back to the live item in confirm.
 */
#include "editors/placement/decorationplacementeditor.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "editors/recordcontrols.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QHideEvent>

#include <span>
#include <stdexcept>
#include <utility>

namespace editors {

namespace {

constexpr int clientwidth = 600;
constexpr int clientheight = 562;
constexpr int coordinatesleft = 448;

} // namespace

// The base class reads name and caption before the parameter is moved into kind. placements and
// groups take their sizes from kind, so kind must be declared before them in the class.
DecorationPlacementEditor::DecorationPlacementEditor(DecorationKind decorationkind)
    : TableEditor(decorationkind.name, decorationkind.caption, clientwidth, clientheight),
      kind(std::move(decorationkind)),
      placements(static_cast<std::size_t>(kind.groups) * kind.locations.size()),
      groups(static_cast<std::size_t>(kind.decorations)) {
  preview = new placementpreview(
      *this, subchange, [this] { update(); }, [this] { return working(); }, kind.outline);
  preview->Graphic->move((clientwidth - placementpreview::canvaswidth) / 2, 8);

  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGGroupList = new ui::ListBox(this, "CGGroupList", 2);
  CGDecorationList = new ui::ListBox(this, "CGDecorationList", 2);
  CGLocationList->setGeometry(8, 288, 148, 134);
  CGGroupList->setGeometry(8, 428, 148, 92);
  CGDecorationList->setGeometry(164, 288, 276, 232);
  CGLocationList->setcolumnwidths("15 pt;78 pt");
  CGGroupList->setcolumnwidths("15 pt;78 pt");
  CGDecorationList->setcolumnwidths("15 pt;174 pt");

  static_cast<PlacementBoxes&>(*this) = makeplacementboxes(*this, coordinatesleft, coordinatesleft, 288, 370);
  bindplacementboxes(*preview, subchange, *this, [this] { return working(); });

  addokcancel(8, 494, 530, 62, 25);
  PaletteInfo = new ui::CommandButton(this, "PaletteInfo", "Edit Palette");
  PaletteInfo->setGeometry(398, 530, 88, 25);

  bindrecordlist(*CGLocationList, subchange, [this](std::int16_t n) { selectlocation(n); });
  connect(CGDecorationList, &ui::ListBox::Click, this, &DecorationPlacementEditor::CGDecorationList_Click);
  connect(CGGroupList, &ui::ListBox::Click, this, &DecorationPlacementEditor::CGGroupList_Click);
  connect(PaletteInfo, &ui::CommandButton::Click, this,
          [this] { opencustompaletteeditor(*this, *this, kind.palette); });
}

tables::decorationinfo& DecorationPlacementEditor::decorationinfos(std::int16_t g, std::int16_t l) {
  // l needs its own check: one past the last location would otherwise land in the next group's
  // row.
  if (g < 1 || g > kind.groups || l < 1 || l > static_cast<std::int16_t>(kind.locations.size()))
    throw std::out_of_range("decoration placement");
  // Groups lie one after another: with 5 locations, group 2 at location 3 is element 5 + 2 = 7.
  return placements[static_cast<std::size_t>(g - 1) * kind.locations.size() +
                    static_cast<std::size_t>(l - 1)];
}

std::uint8_t& DecorationPlacementEditor::decorationgroups(std::int32_t d) {
  return groups.at(static_cast<std::size_t>(d - 1));
}

tables::decorationinfo* DecorationPlacementEditor::working() {
  const auto locations = static_cast<std::int16_t>(kind.locations.size());
  // selectedgroup can lie outside the groups that have rows, because it comes from the stored
  // group number; the caller then gets nullptr.
  if (selectedgroup < 1 || selectedgroup > kind.groups || selectedlocation < 1 ||
      selectedlocation > locations)
    return nullptr;
  return &decorationinfos(selectedgroup, selectedlocation);
}

void DecorationPlacementEditor::init() {
  fillrecordlist(*CGGroupList, std::span(placementgroupnames).first(static_cast<std::size_t>(kind.groups)));
  fillrecordlist(*CGLocationList, kind.locations);
  for (std::int16_t g = 1; g <= kind.groups; ++g)
    for (std::int16_t l = 1; l <= static_cast<std::int16_t>(kind.locations.size()); ++l)
      decorationinfos(g, l) = liveplacement(g, l);
  for (std::int32_t d = 1; d <= kind.decorations; ++d)
    decorationgroups(d) = livegroup(d);
  // Runs when the working copies are filled and before the first selection draws anything.
  initextra();

  const ui::GuardScope guard(subchange);
  fillrecordlist(*CGDecorationList, kind.decorations, [this](int k) { return decorationname(k + 1); });
  // Reset before selectdecoration, which already shows and draws a placement and would otherwise
  // use the location of an earlier run.
  selectedlocation = 1;
  selectdecoration(1);
  selectlocation(1);
}

// Changes the view and no record; the decoration's own group number is altered in
// CGGroupList_Click.
void DecorationPlacementEditor::selectgroup(std::int16_t n) {
  selectedgroup = n;
  // A stored group without a row selects none.
  CGGroupList->setlistindex(n - 1);
  showplacement(*this, working());
  update();
}

void DecorationPlacementEditor::selectlocation(std::int16_t n) {
  selectedlocation = n;
  CGLocationList->setlistindex(n - 1);
  showplacement(*this, working());
  update();
}

void DecorationPlacementEditor::selectdecoration(std::int32_t n) {
  selecteddecoration = n;
  CGDecorationList->setlistindex(n - 1);
  // Stored group numbers count from 0, selectgroup from 1: a stored 2 selects group 3.
  selectgroup(static_cast<std::int16_t>(decorationgroups(n) + 1));
}

void DecorationPlacementEditor::update() {
  core::graphics& graphics = core::thegraphics();
  // The walls in the main palette, the decoration in the distance palette.
  const core::PaletteScope palette(graphics.gPALETTE_MAIN);
  preview->drawbackground();
  drawwalls();
  // Refilled at each redraw, so a new location or edited tables show without a further step.
  placementpreview::filldistancepalette(depth(), readdistancetables(kind.palette));
  const core::PaletteScope distance(graphics.gPALETTE_CUSTOM);
  if (working())
    drawplacement();
  else
    hideplacement();
  preview->refresh();
}

void DecorationPlacementEditor::drawplacement() {
  // update calls this when working() is known to be non-null; a new caller has to check that too.
  const tables::decorationinfo& placement = *working();
  showcorners(*this, subchange, placement);
  const QRect at = placementpreview::placementrect(placement, origin());
  preview->markplacement(at, kind.markeroffset, kind.outline);
  // Without a chosen decoration the marker and corners still show, but there is no picture to
  // draw.
  if (CGDecorationList->listindex() < 0)
    return;
  bool mirrored = false;
  // picture reports through its argument whether the image is to be drawn mirrored.
  selectedimage = picture(mirrored);
  preview->drawpicture(selectedimage, at, mirrored, kind.TransparentPixel);
}

void DecorationPlacementEditor::hideplacement() {
  preview->hidemark(kind.outline);
}

void DecorationPlacementEditor::CGDecorationList_Click() {
  const ui::GuardScope guard(subchange);
  // A list without a selection reports a negative index; -1 would otherwise become decoration 0,
  // which has no record.
  if (!guard || CGDecorationList->listindex() < 0)
    return;
  selectdecoration(CGDecorationList->listindex() + 1);
}

void DecorationPlacementEditor::CGGroupList_Click() {
  const ui::GuardScope guard(subchange);
  if (!guard || CGGroupList->listindex() < 0)
    return;
  const int g = CGGroupList->listindex();
  // A group click assigns the group to the chosen decoration as well; with none chosen it just
  // switches the view.
  if (CGDecorationList->listindex() >= 0)
    decorationgroups(CGDecorationList->listindex() + 1) = static_cast<std::uint8_t>(g);
  selectgroup(static_cast<std::int16_t>(g + 1));
}

void DecorationPlacementEditor::returnCustomPaletteEditor(CustomPaletteEditor& window) {
  storedistancetables(kind.palette, window.edited());
  // A window that was closed meanwhile is drawn again by its next init.
  if (isVisible())
    update();
}

void DecorationPlacementEditor::confirm() {
  for (std::int16_t g = 1; g <= kind.groups; ++g)
    for (std::int16_t l = 1; l <= static_cast<std::int16_t>(kind.locations.size()); ++l)
      liveplacement(g, l) = decorationinfos(g, l);
  // Group numbers without a row go back as they were loaded, unless the user picked another group.
  for (std::int32_t d = 1; d <= kind.decorations; ++d)
    setlivegroup(d, decorationgroups(d));
  tables::gametables().f558.update();
}

} // namespace editors
