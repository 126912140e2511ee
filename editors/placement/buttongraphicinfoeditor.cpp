/*
 * Edits the four rectangles in which the door button is drawn. init copies them from the live item
 * 558 into working copies, the selection methods pick the location and door kind to view, and each
 * ends in update, which draws the walls and door first and the button over them. Nothing reaches
 * the live item until confirm copies the placements back.
 */
#include "editors/placement/buttongraphicinfoeditor.h"

#include "core/drawscope.h"
#include "editors/doorkinds.h"
#include "editors/placement/walllayer.h"
#include "editors/recordcontrols.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "tables/gametables.h"

#include <algorithm>

namespace editors {

namespace {

constexpr const char* locationnames[ButtonGraphicInfoEditor::locations] = {"D3 Right", "D3 Center",
                                                                           "D2 Center", "D1 Center"};

constexpr int buttonpicture = 315;
constexpr int transparentcolour = 10;
// The marker sits this far up and left of the placement's corner.
constexpr int markeroffset = 16;

// At "D3 Right" the D3 walls and the door to the right.
constexpr wallstep d3rightwalls[] = {{107}, {106}, {104}, {61, 0, true}};
} // namespace

ButtonGraphicInfoEditor::ButtonGraphicInfoEditor()
    : TableEditor("ButtonGraphicInfoEditor", "Button Graphic Info Editor", 662, 372) {
  // The working placement is handed over as a callback and not as a pointer, so that it can follow
  // selectedlocation.
  preview = new placementpreview(
      *this, subchange, [this] { update(); }, [this] { return workingplacement(); }, false);
  preview->Graphic->move(8, 8);

  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGLocationList->setGeometry(464, 8, 190, 64);
  CGLocationList->setcolumnwidths("15 pt;110 pt");
  CGDoorList = new ui::ListBox(this, "CGDoorList", 2);
  CGDoorList->setGeometry(464, 80, 190, 64);
  CGDoorList->setcolumnwidths("15 pt;110 pt");

  // The cast assigns just the PlacementBoxes base of this window. The boxes have to exist before
  // bindplacementboxes connects them.
  static_cast<PlacementBoxes&>(*this) = makeplacementboxes(*this, 8, 164, 288);
  bindplacementboxes(*preview, subchange, *this, [this] { return workingplacement(); });
  addokcancel(520, 592, 337, 62, 25);

  bindrecordlist(*CGLocationList, subchange, [this](std::int16_t n) { selectlocation(n); });
  bindrecordlist(*CGDoorList, subchange, [this](std::int16_t n) { selectdoor(n); });
}

tables::decorationinfo* ButtonGraphicInfoEditor::workingplacement() {
  if (selectedlocation < 1 || selectedlocation > locations)
    return nullptr;
  return &decorationinfos(selectedlocation);
}

std::int32_t ButtonGraphicInfoEditor::doorpicture() const {
  // Each kind has its D3, D2 and D1 door in a row; "D3 Right" shows the D3 one.
  const std::int32_t depth = std::max<std::int32_t>(selectedlocation - 2, 0);
  // Location 1 would give -1 and is raised to 0, so it shares the D3 picture with location 2. Door
  // 2 at location 4 gives 108 + 3 + 2 = 113.
  return 108 + 3 * (selecteddoor - 1) + depth;
}

void ButtonGraphicInfoEditor::init() {
  fillrecordlist(*CGLocationList, locationnames);
  fillrecordlist(*CGDoorList, doorkindnames);
  tables::file558& live = tables::gametables().f558;
  for (std::int16_t n = 1; n <= locations; ++n)
    decorationinfos(n) = live.buttonloc(n);
  {
    // Selecting writes to the lists and the corner boxes; with subchange set, handlers that check
    // it do not take these writes for edits by the user.
    const ui::GuardScope guard(subchange);
    selectlocation(1);
    selectdoor(1);
  }
  update();
}

void ButtonGraphicInfoEditor::selectlocation(std::int16_t n) {
  selectedlocation = n;
  CGLocationList->setlistindex(n - 1);
  showplacement(*this, workingplacement());
  update();
}

void ButtonGraphicInfoEditor::selectdoor(std::int32_t n) {
  selecteddoor = n;
  CGDoorList->setlistindex(n - 1);
  update();
}

void ButtonGraphicInfoEditor::update() {
  const core::PaletteScope palette(core::thegraphics().gPALETTE_MAIN);
  preview->drawbackground();
  if (selectedlocation == 1)
    drawwalllayer(preview->hDC(), d3rightwalls, selectedlocation, doorpicture());
  else
    // Locations 2 to 4 are the centre ones, D3 to D1.
    drawwalllayer(preview->hDC(), centredoorwalls, static_cast<std::int16_t>(selectedlocation - 1),
                  doorpicture());
  const tables::decorationinfo* placement = workingplacement();
  if (!placement) {
    preview->refresh();
    return;
  }
  showcorners(*this, subchange, *placement);
  const int X1 = 2 * placement->x1;
  const int Y1 = 2 * placement->y1;
  // A reversed rectangle is drawn one canvas pixel beyond its first corner.
  const int Y2 = 2 * placement->y2 < Y1 ? Y1 + 1 : 2 * placement->y2;
  const int X2 = 2 * placement->x2 < X1 ? X1 + 1 : 2 * placement->x2;
  // Coordinates are doubled for the canvas and both end pixels count: x1 = 10 and x2 = 20 give 20
  // and 40, so the width is 22. With x2 = 5 the reversed side becomes 21 and the width 3, so it is
  // never zero or negative.
  const QRect at(X1, Y1, X2 - X1 + 2, Y2 - Y1 + 2);
  preview->markplacement(at, markeroffset, false);
  preview->drawpicture(buttonpicture, at, false, transparentcolour);
  preview->refresh();
}

void ButtonGraphicInfoEditor::confirm() {
  tables::file558& live = tables::gametables().f558;
  // The four placements are all written before the single update() of the live item.
  for (std::int16_t n = 1; n <= locations; ++n)
    live.buttonloc(n) = decorationinfos(n);
  live.update();
}

} // namespace editors
