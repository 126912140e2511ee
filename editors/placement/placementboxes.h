#pragma once

#include "editors/placement/placementpreview.h"

class QWidget;

namespace tables {
class decorationinfo;
}

namespace ui {
class TextBox;
}

namespace editors {

// The six boxes of a rectangle placement: the corners under "Coordinates:"
// and the stored width and height, which are never drawn.
struct PlacementBoxes {
  ui::TextBox* X1Coord = nullptr;
  ui::TextBox* Y1Coord = nullptr;
  ui::TextBox* X2Coord = nullptr;
  ui::TextBox* Y2Coord = nullptr;
  ui::TextBox* GWidth = nullptr;
  ui::TextBox* GHeight = nullptr;
};

// The boxes with their labels, "Coordinates:" at (left, top); the size
// boxes stand in a second column from sizeleft, beside the corners or, with
// a sizetop, in two rows from there.
PlacementBoxes makeplacementboxes(QWidget& window, int left, int sizeleft, int top, int sizetop = -1);

// The corners follow the coordinate-box rule of the preview (stored, then
// the window's redraw); the sizes are stored under the guard without one.
// Nothing is stored while placement gives nullptr.
void bindplacementboxes(placementpreview& preview, bool& subchange, const PlacementBoxes& boxes,
                        placementpreview::WorkingRectangle placement);

// All six values, in the order X1, X2, Y1, Y2, width, height; a missing
// placement empties and disables the boxes.
void showplacement(const PlacementBoxes& boxes, const tables::decorationinfo* placement);

// The four corners as the redraw shows them, under the guard.
void showcorners(const PlacementBoxes& boxes, bool& subchange, const tables::decorationinfo& placement);

} // namespace editors
