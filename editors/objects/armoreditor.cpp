#include "editors/objects/armoreditor.h"

#include "editors/numericbox.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

ArmorEditor::ArmorEditor() : ObjectEditorBase("ArmorEditor", "Armor Editor", 472, 358, 328) {
  Weight = addlabelledbox("ST(5)", "weight:", "Weight", 8, 256);
  Pierce = addlabelledbox("ST(7)", "piercing resistance:", "Pierce", 176, 256);
  Defense = addlabelledbox("ST(6)", "defense:", "Defense", 8, 280);
  Unused1 = addlabelledbox("ST(8)", "unused1:", "Unused1", 176, 280);
  CBHeld = new ui::CheckBox(this, "CBHeld", "adds defense when held");
  CBHeld->setGeometry(40, 304, 153, 17);

  constexpr Range byte{Clamp::int16, 0, 255};
  bindnumber(*Weight, &subchange, byte,
             [this](std::int32_t v) { Armor.Weight = static_cast<std::uint8_t>(v); });
  bindnumber(*Defense, &subchange, byte,
             [this](std::int32_t v) { Armor.Armor = static_cast<std::uint8_t>(v); });
  bindnumber(*Unused1, &subchange, byte,
             [this](std::int32_t v) { Armor.Unused1 = static_cast<std::uint8_t>(v); });
  bindnumber(*Pierce, &subchange, {Clamp::int16, 0, 7},
             [this](std::int32_t v) { Armor.setscaledarmor(static_cast<std::int16_t>(v)); });
  connect(CBHeld, &ui::CheckBox::Click, this, [this] {
    const ui::GuardScope guard(subchange);
    if (guard)
      Armor.setnoarmor(static_cast<std::int16_t>(CBHeld->value()));
  });
}

tables::Armor& ArmorEditor::live() const {
  return tables::gametables().f559.Armor(static_cast<std::int16_t>(itemnum - 69));
}

void ArmorEditor::loadrecord() {
  Armor = live();
}

void ArmorEditor::showrecord() {
  shownumber(*Weight, Armor.Weight);
  shownumber(*Defense, Armor.Armor);
  shownumber(*Unused1, Armor.Unused1);
  shownumber(*Pierce, Armor.scaledarmor());
  CBHeld->setvalue(Armor.noarmor());
}

void ArmorEditor::writerecord() {
  live() = Armor;
}

} // namespace editors
