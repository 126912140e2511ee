#pragma once

#include "editors/objects/objecteditorbase.h"
#include "tables/armor.h"

#include <cstdint>

namespace ui {
class CheckBox;
}

namespace editors {

// The editor of the armour objects (70..127): the shared fields and the
// object's armour record.
class ArmorEditor final : public ObjectEditorBase {
  Q_OBJECT

public:
  ArmorEditor();

  tables::Armor Armor;

  ui::TextBox* Weight = nullptr;
  ui::TextBox* Pierce = nullptr;
  ui::TextBox* Defense = nullptr;
  ui::TextBox* Unused1 = nullptr;
  ui::CheckBox* CBHeld = nullptr;

protected:
  void loadrecord() override;
  void showrecord() override;
  void writerecord() override;

private:
  tables::Armor& live() const;
};

} // namespace editors
