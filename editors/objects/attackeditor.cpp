/*
 * Edits the 44 attack records of item 560 on working copies. init copies the live records in and
 * selects the first, a change in a field goes straight to the selected copy, and confirm writes
 * the copies back. The 1-based selectedattack is shared state that selected() and both usage lists
 * depend on, and subchange marks values set by code rather than by the user. The combo and item
 * lists read the live tables, so changes still pending in another window do not show in them.
 */
#include "editors/objects/attackeditor.h"

#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "editors/objects/comboeditor.h"
#include "editors/objects/openobjecteditor.h"
#include "editors/skillnames.h"
#include "editors/typenames.h"
#include "platform/ui/codepage.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

constexpr std::int16_t attackcount = 44;
constexpr int skillrows = 20;
constexpr int labelleft = 288, boxleft = 360;

} // namespace

AttackEditor::AttackEditor() : TableEditor("AttackEditor", "Attack Editor", 567, 424) {
  placeat(140, 120);
  AttackList = new ui::ListBox(this, "AttackList", 2);
  AttackList->setGeometry(8, 8, 273, 304);
  AttackList->setcolumnwidths("28 pt");

  // Numbers the label names in call order: the eight boxes take ST(0) to ST(7) and the two list
  // captions ST(8) and ST(9), so moving a call renames labels.
  int label = 0;
  auto box = [&](const char* name, const char* caption, int top, int width) {
    return addfield(*this, {.labelwidth = 65, .boxoffset = boxleft - labelleft, .boxwidth = width},
                    {name, caption, labelleft, top, QStringLiteral("ST(%1)").arg(label++)});
  };
  AttackName = box("AttackName", "name:", 24, 201);
  Skill = box("Skill", "skill:", 48, 49);
  CBSkill = new ui::DropDown(this, "CBSkill");
  CBSkill->setGeometry(416, 48, 145, 21);
  Exp = box("Exp", "experience:", 72, 49);
  Defense = box("Defense", "defense:", 96, 49);
  Stamina = box("Stamina", "stamina:", 120, 49);
  HitProb = box("HitProb", "hitprob:", 144, 49);
  Damage = box("Damage", "damage:", 168, 49);
  Fatigue = box("Fatigue", "fatigue:", 192, 49);

  (new ui::Label(this, QStringLiteral("ST(%1)").arg(label++), "combos with this attack", ui::Align::centre))
      ->setGeometry(8, 312, 273, 17);
  ComboList = new ui::ListBox(this, "ComboList", 2);
  ComboList->setGeometry(8, 328, 273, 57);
  ComboList->setcolumnwidths("38 pt");
  (new ui::Label(this, QStringLiteral("ST(%1)").arg(label++), "items with this attack", ui::Align::centre))
      ->setGeometry(288, 312, 273, 17);
  ItemList = new ui::ListBox(this, "ItemList", 2);
  ItemList->setGeometry(288, 328, 273, 57);
  ItemList->setcolumnwidths("38 pt");
  addokcancel(8, 472, 392, 89, 25);

  connect(AttackList, &ui::ListBox::Click, this, [this] {
    if (!subchange)
      selectattack(static_cast<std::int16_t>(AttackList->listindex() + 1));
  });
  connect(AttackName, &ui::TextBox::Change, this, &AttackEditor::AttackName_Change);
  // Number box and chooser edit the same field: each stores the value, then updates the other.
  // subchange keeps that update from coming back as a second edit.
  bindnumber(
      *Skill, &subchange, {Clamp::int16, 0, skillrows - 1},
      [this](std::int32_t v) { selected().Skill = static_cast<std::uint8_t>(v); },
      [this] { CBSkill->setlistindex(selected().Skill); });
  connect(CBSkill, &ui::DropDown::Click, this, [this] {
    const ui::GuardScope guard(subchange);
    if (!guard)
      return;
    selected().Skill = static_cast<std::uint8_t>(CBSkill->listindex());
    shownumber(*Skill, selected().Skill);
  });
  // Binds a one-byte field by its member pointer, copied into the setter because the setter
  // outlives this constructor. selected() is looked up at each edit, so one binding serves
  // whichever attack is shown.
  auto byte = [this](ui::TextBox* field, std::uint8_t tables::attack::*member) {
    bindnumber(*field, &subchange, {Clamp::int16, 0, 255},
               [this, member](std::int32_t v) { selected().*member = static_cast<std::uint8_t>(v); });
  };
  byte(Exp, &tables::attack::Exp);
  bindnumber(*Defense, &subchange, {Clamp::int16, -127, 127},
             [this](std::int32_t v) { selected().Defense = static_cast<std::int16_t>(v); });
  byte(Stamina, &tables::attack::Stamina);
  byte(HitProb, &tables::attack::HitProb);
  byte(Damage, &tables::attack::Damage);
  byte(Fatigue, &tables::attack::Fatigue);
  connect(ComboList, &ui::ListBox::DblClick, this, &AttackEditor::ComboList_DblClick);
  connect(ItemList, &ui::ListBox::DblClick, this, &AttackEditor::ItemList_DblClick);
}

// Redraws one list row from the working copy; the row must already exist. num is 1-based while the
// row and the printed number are 0-based: attack 8 fills row 7 and shows 07.
void AttackEditor::modifiedattack(std::int16_t num) {
  AttackList->setcell(num - 1, 0, QString::fromStdString(core::zeropad(num - 1, 2)));
  AttackList->setcell(num - 1, 1, ui::fromcp1252(attacks(static_cast<std::size_t>(num)).name));
}

void AttackEditor::init() {
  AttackList->clearlist();
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t num = 1; num <= attackcount; ++num) {
    attacks(static_cast<std::size_t>(num)) = live.attack(num);
    AttackList->additem();
    modifiedattack(num);
  }
  fillchooser(*CBSkill, skillnames);
  // Selection comes last: it needs the filled copies and rows, and a chooser that already has its
  // entries.
  selectattack(1);
}

void AttackEditor::selectattack(std::int16_t num) {
  if (num < 1 || num > attackcount)
    return;
  // Set before the calls below, since selected() and the two list fillers read it.
  selectedattack = num;
  const ui::GuardScope guard(subchange);
  AttackList->setlistindex(num - 1);
  init_itemlist();
  init_combolist();
  AttackName->setText(ui::fromcp1252(selected().name));
  shownumber(*Skill, selected().Skill);
  // A stored skill of 20 or more has no chooser row: 25 shows as 25 in the box and as row 0 in the
  // chooser, and the record keeps 25.
  CBSkill->setlistindex(selected().Skill < skillrows ? selected().Skill : 0);
  shownumber(*Exp, selected().Exp);
  shownumber(*Defense, selected().Defense);
  shownumber(*Stamina, selected().Stamina);
  shownumber(*HitProb, selected().HitProb);
  shownumber(*Damage, selected().Damage);
  shownumber(*Fatigue, selected().Fatigue);
}

bool AttackEditor::usesselected(std::int16_t combo) const {
  const tables::Combo& c = tables::gametables().f560.Combo(combo);
  // The record counts attacks from 0 and selectedattack from 1, so field 7 matches attack 8. A
  // field of 255, no attack, becomes 256 in int arithmetic and matches none.
  return c.attack1 + 1 == selectedattack || c.attack2 + 1 == selectedattack ||
         c.attack3 + 1 == selectedattack;
}

void AttackEditor::init_combolist() {
  ComboList->clearlist();
  ComboList->setlistindex(-1);
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t i = 1; i <= attackcount; ++i) {
    if (!usesselected(i))
      continue;
    const int row = ComboList->additem();
    ComboList->setcell(row, 0, QString::fromStdString(core::zeropad(i - 1, 2)));
    ComboList->setcell(row, 1, ui::fromcp1252(live.Combo(i).tostring(live)));
  }
}

void AttackEditor::init_itemlist() {
  ItemList->clearlist();
  ItemList->setlistindex(-1);
  tables::file559& objects = tables::gametables().f559;
  for (std::int16_t i = 1; i <= 180; ++i) {
    const tables::obj& object = objects.obj(i);
    // object.Combos is 0-based; values above 43 name no combo and are dropped before usesselected
    // would index the table with them.
    if (object.Combos > attackcount - 1 || !usesselected(static_cast<std::int16_t>(object.Combos + 1)))
      continue;
    const int row = ItemList->additem();
    ItemList->setcell(row, 0, QString::fromStdString(core::zeropad(i - 1, 3)));
    ItemList->setcell(row, 1, itemtypename(object.ItemType));
  }
}

// A name with a character that Windows-1252 lacks is refused as it is typed:
// the item holds the name's bytes, and its 300-byte rule counts them.
void AttackEditor::AttackName_Change() {
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  const QString typed = AttackName->text();
  if (!ui::fitscp1252(typed)) {
    // Typing a refused character between a and b leaves the caret at 2; it goes back to 1 and is
    // held within the restored text.
    const int caret = std::max(0, AttackName->cursorPosition() - 1);
    AttackName->setText(ui::fromcp1252(selected().name));
    AttackName->setCursorPosition(std::min(caret, static_cast<int>(AttackName->text().size())));
    return;
  }
  selected().name = ui::tocp1252(typed);
  modifiedattack(selectedattack);
}

void AttackEditor::ComboList_DblClick() {
  const int row = ComboList->listindex();
  if (row < 0)
    return;
  ComboEditor* combos = mainwindow::editorregistry().windowas<ComboEditor>("Combos");
  if (!combos)
    return;
  combos->init();
  // The list holds just the matching combos, so the number comes from the cell, not the row: 07
  // leads to combo 8. This follows init, which would select combo 1 again.
  combos->selectcombo(static_cast<std::int16_t>(ComboList->cell(row, 0).toInt() + 1));
  combos->showmodeless();
}

void AttackEditor::ItemList_DblClick() {
  const int row = ItemList->listindex();
  if (row < 0)
    return;
  openObjectEditor(static_cast<std::int16_t>(ItemList->cell(row, 0).toInt() + 1), Opener::attackeditor, this);
}

void AttackEditor::confirm() {
  tables::file560& live = tables::gametables().f560;
  // Just the attack records are copied, so the combos in the same item keep their live values.
  // update follows once all 44 are in place.
  for (std::int16_t i = 1; i <= attackcount; ++i)
    live.attack(i) = attacks(static_cast<std::size_t>(i));
  live.update();
}

} // namespace editors
