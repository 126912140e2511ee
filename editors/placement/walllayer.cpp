/*
 * Paints a list of wall steps in list order, later rectangles over earlier ones.
 */
#include "editors/placement/walllayer.h"

#include "core/graphics.h"

namespace editors {

void drawwalllayer(HDC dst, std::span<const wallstep> steps, std::int16_t location,
                   std::int32_t doorpicture) {
  core::graphics& graphics = core::thegraphics();
  for (const wallstep& step : steps) {
    // With the default location 0, steps tied to one location are skipped.
    if (step.onlyat != 0 && step.onlyat != location)
      continue;
    graphics.drawgrect(dst, step.grect, step.door ? doorpicture : -1, 10, 200);
  }
}

} // namespace editors
