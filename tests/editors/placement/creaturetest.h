/*
 * Gives the creature and palette tests one sprite of two colours, shortcuts for planting monsters
 * and points, and access to the windows they open. Planting comes first and creatures() after it,
 * as the editor shows what the tables held when it was opened.
 */
#pragma once

#include "editors/placement/creaturegraphicinfoeditor.h"
#include "editors/placement/custompaletteeditor.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"
#include "tests/editors/placement/placementtest.h"

#include <QApplication>

#include <vector>

namespace placementtests {

// Item 446 (the front picture of GraphicNum 0): 10 x 10, its left half in
// colour 10, its right half in colour 5.
inline constexpr int frontpicture = 446;

class CreatureTest : public PlacementTest {
protected:
  // The two halves let a pixel tell which source colour was drawn and where the sprite's middle
  // is.
  std::map<int, fixtures::Img1Sample> sprites() const override {
    return {{frontpicture, fixtures::paintedimg1(10, 10, [](int x, int) { return x < 5 ? 10 : 5; })}};
  }

  // Monster m's space and view pictures in item 559.
  static void setmonster(std::int16_t m, int space, int side = 0, int back = 0, int attack = 0) {
    tables::monster& monster = tables::gametables().f559.monster(m);
    monster.set_w2_space(space);
    monster.set_w4_sideimage(side);
    monster.set_w4_backimage(back);
    monster.set_w4_attackimage(attack);
  }
  // Changes one point in a copy of the group and stores the copy, so the location's other points
  // survive. Component 1 is x and 2 is y, and both must fit a byte.
  static void setpoint(std::int16_t group, std::int16_t location, std::int16_t point, int x, int y) {
    tables::file558& live = tables::gametables().f558;
    tables::drawlocgroup g = live.creaturegroup(group, location);
    g.setloc(point, 1, static_cast<std::uint8_t>(x));
    g.setloc(point, 2, static_cast<std::uint8_t>(y));
    live.setcreaturegroup(group, location, g);
  }

  // Calling this again reloads the editor from the live tables.
  editors::CreatureGraphicInfoEditor& creatures() {
    return open<editors::CreatureGraphicInfoEditor>("GICreatures");
  }
  // The custom-palette editors that are open.
  static std::vector<editors::CustomPaletteEditor*> paletteeditors() {
    std::vector<editors::CustomPaletteEditor*> shown;
    // Closed editors may still exist as hidden widgets, so only visible ones count.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<editors::CustomPaletteEditor*>(widget); editor && editor->isVisible())
        shown.push_back(editor);
    return shown;
  }
};

} // namespace placementtests
