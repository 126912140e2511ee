#pragma once

#include "editors/objects/objecteditorbase.h"
#include "editors/packedword.h"
#include "tables/weapon.h"

#include <array>
#include <memory>

namespace ui {
class CheckBox;
}

namespace editors {

// The editor of the weapon objects (24..69): the shared fields, the object's
// weapon record and the attacks of its combo rated with the weapon's damage.
class WeaponEditor final : public ObjectEditorBase {
  Q_OBJECT

public:
  WeaponEditor();
  ~WeaponEditor() override;

  // The three attack rows from the working copy's combo and damage.
  void init_combo();
  // An attack's damage scaled by the weapon's: nearest of the product / 32.
  static std::int32_t rating(std::uint8_t attackdamage, std::uint8_t weapondamage);

  tables::weapon weapon;

  ui::TextBox* Weight = nullptr;
  ui::TextBox* Damage = nullptr;
  ui::TextBox* Distance = nullptr;
  ui::TextBox* Word4 = nullptr;
  ui::TextBox* W4ShootDamage = nullptr;
  ui::TextBox* W4AirbornGraphic = nullptr;
  ui::TextBox* Byte1 = nullptr;
  ui::TextBox* B1DEnergy = nullptr;
  ui::CheckBox* CBFiresA = nullptr;
  ui::CheckBox* CBFiresB = nullptr;
  struct AttackRow {
    ui::TextBox* Name = nullptr;
    ui::TextBox* Dam = nullptr;
    ui::TextBox* Rating = nullptr;
    ui::TextBox* Speed = nullptr;
  };
  std::array<AttackRow, 3> attackrows; // A1.. to A3..

protected:
  QString combonumber(std::int16_t k) const override;
  void loadrecord() override;
  void showrecord() override;
  void writerecord() override;
  void combochanged() override { init_combo(); }

private:
  tables::weapon& live() const;
  void showfires();
  void CBFires_Click(const ui::CheckBox& box, void (tables::weapon::*setfiredby)(std::int16_t));

  std::unique_ptr<PackedWord> byte1;
  std::unique_ptr<PackedWord> word4;
};

} // namespace editors
