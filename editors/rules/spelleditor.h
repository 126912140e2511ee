#pragma once

#include "editors/tableeditor.h"
#include "tables/spell.h"

#include <array>
#include <cstdint>

namespace ui {
class DropDown;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The 25 spells of item 560: runes, difficulty, skill, and the word packing
// type, result and fatigue. The four choosers only name the number in the box
// beside them: a pick writes its row number into that box, whose own handler
// stores it.
class SpellEditor final : public TableEditor {
  Q_OBJECT

public:
  SpellEditor();

  void init() override;
  void selectSpell(std::int16_t num);
  // Rewrites list row n-1 from spells(n).
  void modifiedspell(std::int16_t n);

  WorkingCopy<tables::Spell, 25> spells;
  std::int16_t selectedSpell = 0;

  ui::ListBox* SpellList = nullptr;
  std::array<ui::TextBox*, 4> Rune{}; // Rune1 .. Rune4
  ui::TextBox* Fatigue = nullptr;
  ui::TextBox* Difficulty = nullptr;
  ui::DropDown* CBDifficulty = nullptr;
  ui::TextBox* Skill = nullptr;
  ui::DropDown* CBSkill = nullptr;
  ui::TextBox* SpellType = nullptr;
  ui::DropDown* CBType = nullptr;
  ui::TextBox* Result = nullptr;
  ui::DropDown* CBResult = nullptr;

protected:
  void confirm() override;

private:
  tables::Spell& selected() { return spells(static_cast<std::size_t>(selectedSpell)); }
  // Refills the result chooser with the rows of the type, keeping its row index.
  void init_resultlist(std::int16_t type);
  ui::DropDown* forwardingchooser(const char* name, int top, ui::TextBox* box);
  void showdifficultyrow();
};

} // namespace editors
