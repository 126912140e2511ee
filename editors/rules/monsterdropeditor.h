#pragma once

#include "editors/tableeditor.h"
#include "tables/monsterdrop.h"

#include <cstdint>

namespace ui {
class CheckBox;
class DropDown;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The 40 monster-drop words of item 559: the object a monster leaves behind
// and whether it leaves it only sometimes.
class MonsterDropEditor final : public TableEditor {
  Q_OBJECT

public:
  MonsterDropEditor();

  void init() override;
  void selectMonsterDrop(std::int16_t n);

  WorkingCopy<tables::monsterdrop, 40> monsterdrops;
  std::int16_t selectedMonsterDrop = 0;

  ui::ListBox* MonsterDropList = nullptr;
  ui::TextBox* Item = nullptr;
  ui::DropDown* CBItem = nullptr;
  ui::CheckBox* SometimesDropped = nullptr;

protected:
  void confirm() override;

private:
  tables::monsterdrop& selected() { return monsterdrops(static_cast<std::size_t>(selectedMonsterDrop)); }
  // The chooser's row for the stored item number; row 0 for numbers it has no row for.
  void showchooserrow();
  void MonsterDropList_Click();
  void CBItem_Click();
  void SometimesDropped_Click();
};

} // namespace editors
