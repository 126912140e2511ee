#pragma once

#include "editors/placement/custompaletteeditor.h"
#include "editors/placement/placementpreview.h"
#include "editors/tableeditor.h"
#include "tables/drawlocgroup.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ui {
class CheckBox;
class CommandButton;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// Where the game draws creatures in the dungeon view: the 3 x 11 creature
// drawing-location groups of item 558 and the group each of the 27 monster
// types uses, shown with the selected monster's picture at the five points
// of the selected group and location, dragged or typed.
class CreatureGraphicInfoEditor final : public TableEditor, public CustomPaletteOpener {
  Q_OBJECT

public:
  CreatureGraphicInfoEditor();

  void init() override;
  void selectmonster(std::int16_t num);
  void selectview(std::int16_t num);
  void selectgroup(std::int16_t num);
  void selectlocation(std::int16_t num);
  void updatemonster();
  // The full redraw of the view.
  void update();
  void returnCustomPaletteEditor(CustomPaletteEditor& window) override;

  // Working copies: group g (1 to 3) at location l (1 to 11), and the group
  // number (0 to 2 in use) of monster m (1 to 27).
  tables::drawlocgroup& creaturegroup(std::int16_t g, std::int16_t l);
  std::int16_t& monstergroup(std::int16_t m) { return monstergroups.at(static_cast<std::size_t>(m - 1)); }

  std::int16_t selectedmonster = 1;
  std::int16_t selectedgroup = 1;
  std::int16_t selectedlocation = 1;
  std::int16_t selectedview = 1;
  std::int16_t selectedimage = 0;
  QString selectedviewname;

  ui::ListBox* CGMonsterList = nullptr;
  ui::ListBox* CGGroupList = nullptr;
  ui::ListBox* CGLocationList = nullptr;
  ui::ListBox* CGViewList = nullptr;
  std::array<ui::TextBox*, 5> XCoord{};
  std::array<ui::TextBox*, 5> YCoord{};
  std::array<ui::CheckBox*, 5> Draw{};
  ui::CommandButton* PaletteInfo = nullptr;
  placementpreview* preview = nullptr;

protected:
  void confirm() override;

private:
  // The working group of the selected group and location; nullptr for a
  // monster whose stored group has no row (3 to 15).
  tables::drawlocgroup* workinggroup();
  void showpositions(const tables::drawlocgroup& group);
  void CGViewList_Click();

  std::array<std::array<tables::drawlocgroup, 11>, 3> creaturegroups{};
  std::array<std::int16_t, 27> monstergroups{};
};

} // namespace editors
