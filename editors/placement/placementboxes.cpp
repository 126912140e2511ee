/*
 * Builds, wires and fills the six number boxes through which one decorationinfo rectangle is
 * edited. makeplacementboxes creates the controls, bindplacementboxes ties each box to a byte of
 * the working record through a member pointer, and showplacement or showcorners carries the record
 * back into the boxes. A typed corner is stored and then redrawn by the preview, while a typed
 * size is only stored. Filling a box can itself count as a change, so the window's subchange flag
 * has to be set while values travel from record to box.
 */
#include "editors/placement/placementboxes.h"

#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "tables/decorationinfo.h"

#include <utility>

namespace editors {

namespace {

using Member = std::uint8_t tables::decorationinfo::*;

constexpr int boxwidth = 41;
constexpr int rowstep = 26;

} // namespace

PlacementBoxes makeplacementboxes(QWidget& window, int left, int sizeleft, int top, int sizetop) {
  (new ui::Label(&window, "CoordinatesLabel", "Coordinates:"))->setGeometry(left, top, 90, 17);
  PlacementBoxes boxes;
  const int first = top + 22;
  const int second = first + rowstep;
  constexpr FieldShape corner{.labelwidth = 24, .boxoffset = 28, .boxwidth = boxwidth, .labeldrop = 2};
  constexpr FieldShape size{.labelwidth = 100, .boxoffset = 104, .boxwidth = boxwidth, .labeldrop = 2};
  boxes.X1Coord = addfield(window, corner, {"X1Coord", "X1:", left, first});
  boxes.Y1Coord = addfield(window, corner, {"Y1Coord", "Y1:", left + 76, first});
  boxes.X2Coord = addfield(window, corner, {"X2Coord", "X2:", left, second});
  boxes.Y2Coord = addfield(window, corner, {"Y2Coord", "Y2:", left + 76, second});
  // A negative sizetop, such as the default -1, puts the size rows level with the corner rows:
  // with top 300 both columns have rows at 322 and 348.
  const int sizefirst = sizetop < 0 ? first : sizetop;
  boxes.GWidth = addfield(window, size, {"GWidth", "width/2:", sizeleft, sizefirst});
  boxes.GHeight = addfield(window, size, {"GHeight", "height:", sizeleft, sizefirst + rowstep});
  return boxes;
}

void bindplacementboxes(placementpreview& preview, bool& subchange, const PlacementBoxes& boxes,
                        placementpreview::WorkingRectangle placement) {
  const std::pair<ui::TextBox*, Member> corners[] = {{boxes.X1Coord, &tables::decorationinfo::x1},
                                                     {boxes.Y1Coord, &tables::decorationinfo::y1},
                                                     {boxes.X2Coord, &tables::decorationinfo::x2},
                                                     {boxes.Y2Coord, &tables::decorationinfo::y2}};
  // Each rule keeps its own copy of the placement callback and calls it at every change, so the
  // byte goes into the record that is current then, not the one that was current at binding.
  for (const auto& [box, corner] : corners)
    preview.bindcoordinatebox(*box, [placement, corner](std::uint8_t v) {
      if (tables::decorationinfo* shown = placement())
        shown->*corner = v;
    });
  const std::pair<ui::TextBox*, Member> sizes[] = {{boxes.GWidth, &tables::decorationinfo::width},
                                                   {boxes.GHeight, &tables::decorationinfo::height}};
  for (const auto& [box, member] : sizes)
    bindnumber(*box, &subchange, {Clamp::int16, 0, 255}, [placement, member](std::int32_t v) {
      // The limits 0 to 255 given above make the narrowing to a byte lossless.
      if (tables::decorationinfo* shown = placement())
        shown->*member = static_cast<std::uint8_t>(v);
    });
}

// Takes no guard of its own, unlike showcorners: a caller that does not want the rules to run on
// the values written here must hold subchange itself.
void showplacement(const PlacementBoxes& boxes, const tables::decorationinfo* placement) {
  const std::pair<ui::TextBox*, Member> shown[] = {
      {boxes.X1Coord, &tables::decorationinfo::x1},   {boxes.X2Coord, &tables::decorationinfo::x2},
      {boxes.Y1Coord, &tables::decorationinfo::y1},   {boxes.Y2Coord, &tables::decorationinfo::y2},
      {boxes.GWidth, &tables::decorationinfo::width}, {boxes.GHeight, &tables::decorationinfo::height}};
  for (const auto& [box, member] : shown) {
    box->setEnabled(placement != nullptr);
    if (placement)
      shownumber(*box, placement->*member);
    else
      box->clear();
  }
}

void showcorners(const PlacementBoxes& boxes, bool& subchange, const tables::decorationinfo& placement) {
  // The boxes only repeat the stored values: their rule has nothing to store.
  const ui::GuardScope guard(subchange);
  // The size boxes are left alone, since a drag step changes only the corners.
  shownumber(*boxes.X1Coord, placement.x1);
  shownumber(*boxes.Y1Coord, placement.y1);
  shownumber(*boxes.X2Coord, placement.x2);
  shownumber(*boxes.Y2Coord, placement.y2);
}

} // namespace editors
