#pragma once

#include "editors/placement/placementpreview.h"

#include <array>

class QWidget;

namespace ui {
class CheckBox;
}

namespace editors {

// The five position rows of a point placement window, under "Coordinates:"
// beside the lists: each position's label, its XCoord(i) and YCoord(i)
// boxes and its Draw(i) check box.
struct PointRows {
  placementpreview::Boxes XCoord{};
  placementpreview::Boxes YCoord{};
  std::array<ui::CheckBox*, placementpreview::positions> Draw{};
};

PointRows makepointrows(QWidget& window, const std::array<const char*, placementpreview::positions>& labels);

// A group without a row: no position shows its markers, and the boxes are
// empty and take nothing. showpointboxes enables them again.
void hidepointpositions(placementpreview& preview, bool& subchange, const placementpreview::Boxes& XCoord,
                        const placementpreview::Boxes& YCoord);
void showpointboxes(const placementpreview::Boxes& XCoord, const placementpreview::Boxes& YCoord);

} // namespace editors
