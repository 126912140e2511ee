#pragma once

#include "platform/gdi/gdi.h"

#include <cstdint>
#include <span>

namespace editors {

// One graphic rectangle of a placement window's walls and doors.
struct wallstep {
  std::int16_t grect = 0;  // graphic rectangle 1 to 171 of item 558
  std::int16_t onlyat = 0; // drawn only at this view location; 0: at every one
  bool door = false;       // drawn with the window's door picture instead of its own graphic
};

// The centre view locations D3, D2 and D1 (1 to 3): every depth's side
// walls, with the door frame and closed door of the selected depth between them.
inline constexpr wallstep centredoorwalls[] = {{107}, {108},    {102, 1}, {103, 1}, {71, 1, true}, {110},
                                               {111}, {100, 2}, {101, 2}, {95, 2},  {41, 2, true}, {113},
                                               {114}, {98, 3},  {99, 3},  {92, 3},  {11, 3, true}, {116},
                                               {117}};

// The wall layer, drawn between the background and the sprites, still in the
// main palette: the steps in order, each by graphics.drawgrect with
// transparent colour 10 at 200 %, with the rectangle's own graphic and mirror
// flag or, for a door step, picture doorpicture. location picks the steps
// that are drawn at one location only.
void drawwalllayer(HDC dst, std::span<const wallstep> steps, std::int16_t location = 0,
                   std::int32_t doorpicture = -1);

} // namespace editors
