/*
 * Draws the item types as a grid of 16 columns, frames one of them, and turns a mouse position
 * into a type. Its windows call draw for the icons, typeat on a click and frame for the type
 * chosen.
 */
#include "editors/objects/itemtypegrid.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"

namespace editors {

namespace {

constexpr int firsticons = 42, lasticons = 48;
constexpr int columns = 16;

} // namespace

ItemTypeGrid::ItemTypeGrid(QWidget* window, int left, int top) {
  Graphic = new ui::PictureBox(window, "Graphic");
  Graphic->move(left, top);
  Graphic->setoutersize(516, 452);
  SelectBox = new ui::Shape(Graphic, "SelectBox", RGB(0, 255, 255), 2);
  SelectBox->setrect(0, 0, cell, cell);
}

void ItemTypeGrid::draw() {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  // The bitmaps are placed two rows apart, so item 43 starts at 2 * cell.
  for (int item = firsticons; item <= lasticons; ++item)
    store.stretchbmpby(Graphic->hDC(), item, 0, 2 * cell * (item - firsticons), 0, 0, 200, 200);
  Graphic->update();
}

void ItemTypeGrid::frame(std::int32_t type) {
  // Type 37 lies in column 5 of row 2, both counted from 0.
  SelectBox->setrect((type % columns) * cell, (type / columns) * cell, cell, cell);
}

std::optional<std::int32_t> ItemTypeGrid::typeat(int x, int y) {
  if (x < 0 || y < 0 || x >= columns * cell)
    return std::nullopt;
  const std::int32_t type = (y / cell) * columns + x / cell;
  // The last row is part full: 200 types fill 12 rows and 8 cells. This also stops any y below the
  // grid.
  if (type >= types)
    return std::nullopt;
  return type;
}

} // namespace editors
