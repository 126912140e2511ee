#pragma once

#include "core/graphics.h"
#include "platform/ui/listbox.h"
#include "tables/decorationinfo.h"
#include "tests/editors/editorfixture.h"

#include <map>

namespace placementtests {

// Colours of the test pictures; a colour c is drawn as colour c of the palette in use.
inline constexpr int ceilingcolour = 1;
inline constexpr int floorcolour = 2;

// A file whose ceiling (item 76, 224 x 66) and floor (item 75, 224 x 70) are
// solid pictures, plus the pictures a test adds.
class PlacementTest : public editortests::EditorTest {
protected:
  std::map<int, fixtures::Img1Sample> pictures() const override {
    std::map<int, fixtures::Img1Sample> made = sprites();
    made[76] = solid(224, 66, ceilingcolour);
    made[75] = solid(224, 70, floorcolour);
    return made;
  }
  virtual std::map<int, fixtures::Img1Sample> sprites() const { return {}; }

  static fixtures::Img1Sample solid(int width, int height, int colour) {
    return fixtures::paintedimg1(width, height, [colour](int, int) { return colour; });
  }
  static COLORREF maincolour(int c) {
    core::graphics& graphics = core::thegraphics();
    return static_cast<COLORREF>(graphics.getpalette(graphics.gPALETTE_MAIN, c));
  }
  // The name column of a list's selected row.
  static QString rowname(ui::ListBox* list) { return list->cell(list->listindex(), 1); }
  // A rectangle placement from (x1, y1) to (x2, y2).
  static void place(tables::decorationinfo& placement, int x1, int y1, int x2, int y2) {
    placement.x1 = static_cast<std::uint8_t>(x1);
    placement.y1 = static_cast<std::uint8_t>(y1);
    placement.x2 = static_cast<std::uint8_t>(x2);
    placement.y2 = static_cast<std::uint8_t>(y2);
  }
  static COLORREF customcolour(int c) {
    core::graphics& graphics = core::thegraphics();
    return static_cast<COLORREF>(graphics.getpalette(graphics.gPALETTE_CUSTOM, c));
  }
};

} // namespace placementtests
