/*
 * Composes a mock game screen on a device context, for use as a backdrop. A constant table gives
 * each panel's place in game pixels and the item that fills it. drawgamescreen clears the area to
 * black, then walks the table and either stretches the item's picture into the doubled panel or
 * draws a framed box there.
 */
#include "editors/graphicinfo/gamescreen.h"

#include "core/drawscope.h"
#include "core/graphics.h"

namespace editors {

namespace {

constexpr int scale = 2;

// A panel of the screen in game pixels and the item whose picture fills it.
struct Panel {
  int item;
  int x, y, width, height;
};

constexpr int championstatusbox = 7;
constexpr int spellarea = 9;
constexpr int actionarea = 10;
constexpr int movementarrows = 13;
constexpr int inventory = 17;

constexpr Panel panels[] = {
    {championstatusbox, 0, 0, 67, 29},   {championstatusbox, 69, 0, 67, 29},
    {championstatusbox, 138, 0, 67, 29}, {championstatusbox, 207, 0, 67, 29},
    {inventory, 0, 33, 224, 136},        {spellarea, 233, 42, 87, 33},
    {actionarea, 233, 77, 87, 45},       {movementarrows, 233, 124, 87, 45},
};

constexpr std::int32_t panelcolour = 0x505050; // grey
constexpr std::int32_t framecolour = 0xA0A0A0; // light grey

// The whole rectangle is filled in the frame colour first and the inside painted over it, so the
// order of the two fills matters. A 134 x 58 panel keeps an inside of 130 x 54.
void drawframedpanel(core::graphics& store, HDC dst, int x, int y, int width, int height) {
  store.fill(dst, x, y, width, height, framecolour);
  store.fill(dst, x + scale, y + scale, width - 2 * scale, height - 2 * scale, panelcolour);
}

} // namespace

void drawgamescreen(HDC dst) {
  core::graphics& store = core::thegraphics();
  const core::PaletteScope palette(store.gPALETTE_MAIN);
  store.fill(dst, 0, 0, 320 * scale, 200 * scale, 0);
  for (const Panel& panel : panels) {
    const int x = scale * panel.x, y = scale * panel.y;
    const int width = scale * panel.width, height = scale * panel.height;
    if (store.haspicture(panel.item))
      store.stretchbmp(dst, panel.item, x, y, width, height, 0, 0);
    else
      drawframedpanel(store, dst, x, y, width, height);
  }
}

} // namespace editors
