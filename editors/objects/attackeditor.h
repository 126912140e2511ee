#pragma once

#include "editors/objects/itemlistowner.h"
#include "editors/tableeditor.h"
#include "tables/attack.h"

#include <cstdint>

namespace ui {
class DropDown;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The 44 attacks of item 560: name, skill and values, with the combos and
// objects that use an attack.
class AttackEditor final : public TableEditor, public ItemListOwner {
  Q_OBJECT

public:
  AttackEditor();

  void modifiedattack(std::int16_t num);
  void init() override;
  void selectattack(std::int16_t num);
  void init_itemlist() override;
  void init_combolist();

  WorkingCopy<tables::attack, 44> attacks;
  std::int16_t selectedattack = 0;

  ui::ListBox* AttackList = nullptr;
  ui::TextBox* AttackName = nullptr;
  ui::TextBox* Skill = nullptr;
  ui::DropDown* CBSkill = nullptr;
  ui::TextBox* Exp = nullptr;
  ui::TextBox* Defense = nullptr;
  ui::TextBox* Stamina = nullptr;
  ui::TextBox* HitProb = nullptr;
  ui::TextBox* Damage = nullptr;
  ui::TextBox* Fatigue = nullptr;
  ui::ListBox* ComboList = nullptr;
  ui::ListBox* ItemList = nullptr;

protected:
  void confirm() override;

private:
  tables::attack& selected() { return attacks(static_cast<std::size_t>(selectedattack)); }
  // Whether the live combo uses the selected attack in any of its three fields.
  bool usesselected(std::int16_t combo) const;
  void AttackName_Change();
  void ComboList_DblClick();
  void ItemList_DblClick();
};

} // namespace editors
