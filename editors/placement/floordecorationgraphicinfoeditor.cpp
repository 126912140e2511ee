/*
 * Edits floor decoration placements on working copies: init fills them from item 558, the lists
 * and number boxes change them and redraw the preview, and confirm writes them back. The selected
 * group and location decide, through workingplacement(), which rectangle the boxes and the preview
 * work on; a null result leaves the view without marker or picture. Stored group numbers count
 * from 0 while groups are selected from 1, so each crossing between the two adds or subtracts one.
 * The shared subchange flag keeps selections made by code from being handled as user clicks.
 */
#include "editors/placement/floordecorationgraphicinfoeditor.h"

#include "core/drawscope.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "editors/placement/placementboxes.h"
#include "editors/recordcontrols.h"
#include "platform/ui/codepage.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <span>

namespace editors {

namespace {

constexpr const char* locationnames[FloorDecorationGraphicInfoEditor::locations] = {
    "D3 Left",  "D3 Center", "D3 Right",  "D2 Left", "D2 Center",
    "D2 Right", "D1 Left",   "D1 Center", "D1 Right"};

// The first picture of decoration 1; each decoration has six.
constexpr int firstimage = 241;
constexpr int imagesperdecoration = 6;
constexpr int transparentcolour = 10;
// The marker sits this far up and left of the placement's corner.
constexpr int markeroffset = 16;

// The right-hand locations show the picture mirrored.
bool mirroredat(std::int16_t location) {
  // Locations 3, 6 and 9 are the right-hand ones, so this depends on locationnames keeping its
  // Left, Center, Right order at each depth.
  return location % 3 == 0;
}

} // namespace

FloorDecorationGraphicInfoEditor::FloorDecorationGraphicInfoEditor()
    : TableEditor("FloorDecorationGraphicInfoEditor", "Foor Decoration Graphic Info Editor", 702, 428) {
  // The preview asks for the placement through the callback each time, so a new selection needs no
  // rebinding.
  preview = new placementpreview(
      *this, subchange, [this] { update(); }, [this] { return workingplacement(); }, true);
  preview->Graphic->move(8, 8);

  CGDecorationList = new ui::ListBox(this, "CGDecorationList", 2);
  CGDecorationList->setGeometry(464, 8, 230, 272);
  CGDecorationList->setcolumnwidths("15 pt;150 pt");
  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGLocationList->setGeometry(8, 288, 120, 132);
  CGLocationList->setcolumnwidths("15 pt;66 pt");
  CGGroupList = new ui::ListBox(this, "CGGroupList", 2);
  CGGroupList->setGeometry(136, 288, 100, 58);
  CGGroupList->setcolumnwidths("15 pt;54 pt");

  // Assigns only the PlacementBoxes part of this window, which fills in the inherited box
  // pointers. It has to come before bindplacementboxes, which connects those boxes.
  static_cast<PlacementBoxes&>(*this) = makeplacementboxes(*this, 248, 404, 288);
  GOffset = addfield(*this, {.labelwidth = 100, .boxoffset = 104, .boxwidth = 41, .labeldrop = 2},
                     {"GOffset", "graphic num offset:", 404, 362});
  addokcancel(560, 632, 395, 62, 25);
  bindplacementboxes(*preview, subchange, *this, [this] { return workingplacement(); });
  // The range 0 to 255 makes the cast to a byte lossless. The offset belongs to the location
  // alone, so a change shows for every decoration and group there.
  bindnumber(
      *GOffset, &subchange, {Clamp::int16, 0, 255},
      [this](std::int32_t v) { decorationoffsets(selectedlocation) = static_cast<std::uint8_t>(v); },
      [this] { update(); });

  bindrecordlist(*CGDecorationList, subchange, [this](std::int16_t n) { selectdecoration(n); });
  bindrecordlist(*CGLocationList, subchange, [this](std::int16_t n) { selectlocation(n); });
  // The group list has its own handler because a click must also store the group for the selected
  // decoration, whereas selectgroup only shows it.
  connect(CGGroupList, &ui::ListBox::Click, this, &FloorDecorationGraphicInfoEditor::CGGroupList_Click);
}

// Both indices count from 1; at() throws on one outside the table.
tables::decorationinfo& FloorDecorationGraphicInfoEditor::decorationinfos(std::int16_t g, std::int16_t l) {
  return placements.at(static_cast<std::size_t>(g - 1)).at(static_cast<std::size_t>(l - 1));
}

// The pointer leads into the working copy itself, so whatever is written through it is what
// confirm stores.
tables::decorationinfo* FloorDecorationGraphicInfoEditor::workingplacement() {
  if (selectedgroup < 1 || selectedgroup > 3 || selectedlocation < 1 || selectedlocation > locations)
    return nullptr;
  return &decorationinfos(selectedgroup, selectedlocation);
}

// The working copies are loaded before the first selection, because selectgroup and selectlocation
// show their values at once.
void FloorDecorationGraphicInfoEditor::init() {
  preview->setguidelines();
  fillrecordlist(*CGGroupList, std::span(placementgroupnames).first(3));
  CGLocationList->clearlist();
  for (int l = 1; l <= locations; ++l) {
    const int row = CGLocationList->additem();
    CGLocationList->setcell(row, 0, QString::fromStdString(core::zeropad(l, 2)));
    CGLocationList->setcell(row, 1, QString::fromLatin1(locationnames[l - 1]));
  }

  tables::file558& live = tables::gametables().f558;
  for (std::int16_t g = 1; g <= 3; ++g)
    for (std::int16_t l = 1; l <= locations; ++l)
      decorationinfos(g, l) = live.floordecorationinfo(g, l);
  for (std::int16_t k = 1; k <= 10; ++k)
    decorationoffsets(k) = live.floordecorationoffset(k);
  // Decoration 1 has no entry in the number table: it always uses group 1.
  decorationgroups(1) = 1;
  // Number entry d belongs to decoration d + 1: entry 1 is decoration 2 and entry 9 is decoration
  // 10.
  for (std::int16_t d = 1; d < decorations; ++d)
    decorationgroups(d + 1) = live.floordecorationnumber(d);

  {
    // Without the guard, setting the group row would run CGGroupList_Click and write group 1 into
    // whichever decoration is still selected. The scope closes before the decoration list is set,
    // which relies on its click getting through.
    const ui::GuardScope guard(subchange);
    selectgroup(1);
    selectlocation(1);
  }
  const core::mapfile& map = core::themapfile();
  // The name is taken from the last of a decoration's six pictures: k = 0 gives 246, the end of
  // 241 to 246.
  fillrecordlist(*CGDecorationList, decorations,
                 [&map](int k) { return ui::fromcp1252(map.getname(240 + imagesperdecoration * (k + 1))); });
  // With the guard clear the list's click selects decoration 1 and its group.
  CGDecorationList->setlistindex(0);
  update();
}

void FloorDecorationGraphicInfoEditor::selectgroup(std::int16_t n) {
  selectedgroup = n;
  // A stored group without a row (3 and above) selects none.
  CGGroupList->setlistindex(n - 1);
  showplacement(*this, workingplacement());
  update();
}

// The location is set first because workingplacement() reads it. The offset box is refreshed here
// and not in selectgroup, as offsets do not depend on the group.
void FloorDecorationGraphicInfoEditor::selectlocation(std::int16_t n) {
  selectedlocation = n;
  CGLocationList->setlistindex(n - 1);
  showplacement(*this, workingplacement());
  shownumber(*GOffset, decorationoffsets(n));
  update();
}

void FloorDecorationGraphicInfoEditor::selectdecoration(std::int32_t n) {
  selecteddecoration = n;
  CGDecorationList->setlistindex(n - 1);
  // Ok stores no group for decoration 1, so a click there would be lost.
  CGGroupList->setEnabled(n != 1);
  // Stored 0 selects group 1 and stored 2 selects group 3; stored 3 becomes 4, for which
  // workingplacement() returns null.
  selectgroup(static_cast<std::int16_t>(decorationgroups(n) + 1));
  update();
}

// Draws back to front: background, marker, then picture, with one refresh at the end.
void FloorDecorationGraphicInfoEditor::update() {
  const core::PaletteScope palette(core::thegraphics().gPALETTE_MAIN);
  preview->drawbackground();
  // Decoration 3 at a location with offset 2 gives 241 + 12 + 2 = 255.
  selectedimage = static_cast<std::int16_t>(firstimage + imagesperdecoration * (selecteddecoration - 1) +
                                            decorationoffsets(selectedlocation));
  const tables::decorationinfo* placement = workingplacement();
  // The refresh is still needed on this path, so that the bare background replaces the picture
  // drawn before.
  if (!placement) {
    preview->hidemark(true);
    preview->refresh();
    return;
  }
  showcorners(*this, subchange, *placement);
  const QRect at = placementpreview::placementrect(*placement);
  preview->markplacement(at, markeroffset, true);
  if (CGDecorationList->listindex() >= 0)
    preview->drawpicture(selectedimage, at, mirroredat(selectedlocation), transparentcolour);
  preview->refresh();
}

// Runs its body only when no other change is in progress, so rows set by selectgroup never assign
// a group. Clicking row 1 shows group 2 and stores 1 for the decoration.
void FloorDecorationGraphicInfoEditor::CGGroupList_Click() {
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  const int row = CGGroupList->listindex();
  selectgroup(static_cast<std::int16_t>(row + 1));
  decorationgroups(selecteddecoration) = static_cast<std::uint8_t>(row);
}

void FloorDecorationGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t g = 1; g <= 3; ++g)
    for (std::int16_t l = 1; l <= locations; ++l)
      live.floordecorationinfo(g, l) = decorationinfos(g, l);
  for (std::int16_t k = 1; k <= 10; ++k)
    live.setfloordecorationoffset(k, decorationoffsets(k));
  // The tenth number byte keeps its value; decoration 1 has no entry.
  for (std::int16_t d = 1; d < decorations; ++d)
    live.setfloordecorationnumber(d, decorationgroups(d + 1));
  // Called once, after placements, offsets and group numbers are all in the live records.
  live.update();
}

} // namespace editors
