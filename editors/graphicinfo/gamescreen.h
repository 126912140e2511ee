#pragma once

#include "platform/gdi/gdi.h"

namespace editors {

// The game's 320 x 200 screen with a champion's inventory open, at twice its
// size (640 x 400 pixels from (0, 0) of dst), composed from the open file's
// own pictures in the main palette; a panel whose picture the file lacks is
// drawn as a plain framed panel, so the layout always shows.
void drawgamescreen(HDC dst);

} // namespace editors
