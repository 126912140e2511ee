#pragma once

#include "editors/objects/itemlistowner.h"
#include "editors/tableeditor.h"
#include "tables/combo.h"

#include <array>
#include <cstdint>

namespace ui {
class CheckBox;
class CommandButton;
class DropDown;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The 44 combos of item 560: up to three attacks each, with their skill
// levels and uses-charges flags, and the objects that use a combo.
class ComboEditor final : public TableEditor, public ItemListOwner {
  Q_OBJECT

public:
  ComboEditor();

  void modifiedcombo(std::int16_t num);
  void init() override;
  void selectcombo(std::int16_t num);
  void init_itemlist() override;

  WorkingCopy<tables::Combo, 44> combos;
  std::int16_t selectedcombo = 0;

  // The controls of attack k + 1.
  struct AttackControls {
    ui::TextBox* Attack = nullptr;
    ui::CommandButton* AttackEdit = nullptr;
    ui::DropDown* CBAttack = nullptr;
    ui::TextBox* Difficulty = nullptr;
    ui::DropDown* CBDifficulty = nullptr;
    ui::CheckBox* UsesCharges = nullptr;
  };
  std::array<AttackControls, 3> A;

  ui::ListBox* ComboList = nullptr;
  ui::TextBox* Unused1 = nullptr;
  ui::TextBox* Unused2 = nullptr;
  ui::ListBox* ItemList = nullptr;

protected:
  void confirm() override;

private:
  tables::Combo& selected() { return combos(static_cast<std::size_t>(selectedcombo)); }
  void addattackcontrols(int k);
  void showattack(int k);
  void showdifficultyrow(int k);
  void AttackEdit_Click(int k);
  void ItemList_DblClick();
};

} // namespace editors
