#pragma once

#include "platform/gdi/gdi.h"

namespace editors {

// The empty dungeon view at twice the game's scale, in the main palette:
// width x height black from (0, 0), the ceiling (item 76) at (0, 0) and the
// floor (item 75) at (0, 132).
void drawemptyview(HDC dst, int width, int height);

} // namespace editors
