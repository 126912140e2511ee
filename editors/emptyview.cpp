/*
 * Paints the empty view back to front under the main palette: the black fill must come first,
 * since the ceiling and floor, both at 200 percent, go over it.
 */
#include "editors/emptyview.h"

#include "core/drawscope.h"
#include "core/graphics.h"

namespace editors {

namespace {

constexpr int ceilingitem = 76;
constexpr int flooritem = 75;
constexpr int floortop = 132;

} // namespace

void drawemptyview(HDC dst, int width, int height) {
  core::graphics& graphics = core::thegraphics();
  const core::PaletteScope palette(graphics.gPALETTE_MAIN);
  graphics.fill(dst, 0, 0, width, height, 0);
  graphics.stretchbmpby(dst, ceilingitem, 0, 0, 0, 0, 200, 200);
  graphics.stretchbmpby(dst, flooritem, 0, floortop, 0, 0, 200, 200);
}

} // namespace editors
