#pragma once

#include "editors/placement/custompaletteeditor.h"
#include "editors/placement/decorationplacementeditor.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

namespace placementtests {

// A decoration picture: its left half in colour 5, its right half in colour 6.
inline fixtures::Img1Sample halvedpicture(int width, int height) {
  return fixtures::paintedimg1(width, height, [width](int x, int) { return x < width / 2 ? 5 : 6; });
}

class DecorationTest : public PlacementTest {
protected:
  // Graphic rectangle n covers viewport (left, top) to (left + 5, top + 5) with its own graphic.
  static void placerect(std::int16_t n, int left, int top) {
    tables::graphicrect& rect = tables::gametables().f558.graphicrect(n);
    rect.x1 = static_cast<std::uint8_t>(left);
    rect.x2 = static_cast<std::uint8_t>(left + 5);
    rect.y1 = static_cast<std::uint8_t>(top);
    rect.y2 = static_cast<std::uint8_t>(top + 5);
  }
  static COLORREF at(editors::DecorationPlacementEditor& editor, int x, int y) {
    return editor.preview->Graphic->point(x, y);
  }
  // Opens the window's custom-palette editor, sets D3 entry 1 to value and confirms it.
  static void returnpalette(editors::DecorationPlacementEditor& editor, int value) {
    editor.PaletteInfo->click();
    const std::vector<editors::CustomPaletteEditor*> shown = shownwindows<editors::CustomPaletteEditor>();
    ASSERT_EQ(shown.size(), 1u);
    shown.front()->D3Color[0]->setText(QString::number(value));
    shown.front()->findChild<ui::CommandButton*>("Ok")->click();
  }
};

} // namespace placementtests
