/*
 * Edits one armor record in the copy Armor. loadrecord fills the copy from the live table,
 * showrecord puts it into the controls, their handlers change the copy, and writerecord puts it
 * back whole. Until then the live record is untouched.
 */
#include "editors/objects/armoreditor.h"

#include "editors/numericbox.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

ArmorEditor::ArmorEditor() : ObjectEditorBase("ArmorEditor", "Armor Editor", 472, 358, 328) {
  // The range keeps each value within 0 to 255, so the casts to uint8_t below lose nothing.
  constexpr Range byte{Clamp::int16, 0, 255};
  Weight =
      addfield(*this, fieldshape, {"Weight", "weight:", 8, 256, "ST(5)"},
               {&subchange, byte, [this](std::int32_t v) { Armor.Weight = static_cast<std::uint8_t>(v); }});
  Pierce = addfield(*this, fieldshape, {"Pierce", "piercing resistance:", 176, 256, "ST(7)"},
                    {&subchange, {Clamp::int16, 0, 7}, [this](std::int32_t v) {
                       Armor.setscaledarmor(static_cast<std::int16_t>(v));
                     }});
  Defense =
      addfield(*this, fieldshape, {"Defense", "defense:", 8, 280, "ST(6)"},
               {&subchange, byte, [this](std::int32_t v) { Armor.Armor = static_cast<std::uint8_t>(v); }});
  Unused1 =
      addfield(*this, fieldshape, {"Unused1", "unused1:", 176, 280, "ST(8)"},
               {&subchange, byte, [this](std::int32_t v) { Armor.Unused1 = static_cast<std::uint8_t>(v); }});
  CBHeld = new ui::CheckBox(this, "CBHeld", "adds defense when held");
  CBHeld->setGeometry(40, 304, 153, 17);

  connect(CBHeld, &ui::CheckBox::Click, this, [this] {
    // A Click that arrives while subchange is already held leaves the copy alone.
    const ui::GuardScope guard(subchange);
    if (guard)
      Armor.setnoarmor(static_cast<std::int16_t>(CBHeld->value()));
  });
}

tables::Armor& ArmorEditor::live() const {
  // Armor items follow item 69, so item 70 is record 1. The record is looked up from itemnum on
  // each call, so itemnum must be the same at writerecord as it was at loadrecord, or the copy
  // would overwrite another record.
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
