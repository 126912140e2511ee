/*
 * Edits the 44 combo records of item 560 on working copies, through three like groups of attack
 * controls. init copies the live records, refills the choosers and selects the first combo;
 * confirm writes the copies back. The field controls act on selected(), the copy numbered by the
 * 1-based selectedcombo, and subchange is up while code rather than the user sets them. Attack
 * names and the item list come from the live tables. The Edit buttons and a double-clicked item
 * open the attack editor or an object editor at the record concerned.
 */
#include "editors/objects/comboeditor.h"

#include "core/numbertext.h"
#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "editors/objects/attackeditor.h"
#include "editors/objects/openobjecteditor.h"
#include "editors/skillnames.h"
#include "editors/typenames.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/codepage.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

constexpr std::int16_t combocount = 44;
// The attack chooser's rows 0 to 43 are the attacks, and row 44 is the extra --- entry. Picking
// that one stores noattack.
constexpr int noattackrow = 44;
constexpr std::uint8_t noattack = 255;

// How each attack's fields are reached in a combo record.
struct AttackFields {
  // The attack number is a plain member, while the skill level and the charges flag are reached
  // through the record's own accessors.
  std::uint8_t tables::Combo::*attack;
  std::uint8_t (tables::Combo::*skill)() const;
  std::int16_t (tables::Combo::*charges)() const;
  void (tables::Combo::*setskill)(std::int16_t);
  void (tables::Combo::*setcharges)(std::int16_t);
};
// Element k serves attack k + 1, so loops over k treat the three alike. The array has static
// storage, which lets the handlers keep references to its elements.
constexpr AttackFields fields[3] = {
    {&tables::Combo::attack1, &tables::Combo::skill1, &tables::Combo::charges1, &tables::Combo::setskill1,
     &tables::Combo::setcharges1},
    {&tables::Combo::attack2, &tables::Combo::skill2, &tables::Combo::charges2, &tables::Combo::setskill2,
     &tables::Combo::setcharges2},
    {&tables::Combo::attack3, &tables::Combo::skill3, &tables::Combo::charges3, &tables::Combo::setskill3,
     &tables::Combo::setcharges3}};

// field is 0-based and must be below 44: field 7 reads attack 8. The name is the live one, not one
// still being edited in the attack editor.
QString attackname(std::uint8_t field) {
  return ui::fromcp1252(tables::gametables().f560.attack(static_cast<std::int16_t>(field + 1)).name);
}

} // namespace

ComboEditor::ComboEditor() : TableEditor("ComboEditor", "Combo Editor", 657, 423) {
  ComboList = new ui::ListBox(this, "ComboList", 4);
  ComboList->setGeometry(8, 8, 360, 304);
  ComboList->setcolumnwidths("28 pt;74 pt;74 pt");
  for (int k = 0; k < 3; ++k)
    addattackcontrols(k);
  constexpr FieldShape unusedshape{.labelwidth = 65, .boxoffset = 72, .boxwidth = 81, .labeldrop = 2};
  constexpr Range byte{Clamp::int16, 0, 255};
  Unused1 = addfield(
      *this, unusedshape, {"Unused1", "unused1:", 376, 296, "ST(6)"},
      {&subchange, byte, [this](std::int32_t v) { selected().Unused1 = static_cast<std::uint8_t>(v); }});
  Unused2 = addfield(
      *this, unusedshape, {"Unused2", "unused2:", 376, 320, "ST(7)"},
      {&subchange, byte, [this](std::int32_t v) { selected().Unused2 = static_cast<std::uint8_t>(v); }});
  (new ui::Label(this, "ST(8)", "items with this combo", ui::Align::centre))->setGeometry(8, 312, 361, 17);
  ItemList = new ui::ListBox(this, "ItemList", 2);
  ItemList->setGeometry(8, 328, 361, 57);
  ItemList->setcolumnwidths("38 pt");
  addokcancel(8, 560, 392, 89, 25);

  connect(ComboList, &ui::ListBox::Click, this, [this] {
    if (!subchange)
      selectcombo(static_cast<std::int16_t>(ComboList->listindex() + 1));
  });
  connect(ItemList, &ui::ListBox::DblClick, this, &ComboEditor::ItemList_DblClick);
}

void ComboEditor::addattackcontrols(int k) {
  const int down = 96 * k;
  const QString prefix = QStringLiteral("A%1").arg(k + 1);
  // A is a member, so the handlers below may hold this reference for as long as the window lives.
  AttackControls& c = A[static_cast<std::size_t>(k)];
  // The third attack's difficulty caption is narrower, from 376.
  constexpr FieldShape wide{.labelwidth = 73, .boxoffset = 80, .boxwidth = 57, .labeldrop = 2};
  constexpr FieldShape narrow{.labelwidth = 65, .boxoffset = 72, .boxwidth = 57, .labeldrop = 2};
  // Label names run on across the groups: k = 2 gives ST(4) and ST(5), and the unused fields'
  // captions follow as ST(6) and ST(7).
  c.Attack = addfield(*this, wide,
                      {prefix + "Attack", QStringLiteral("attack #%1:").arg(k + 1), 368, 8 + down,
                       QStringLiteral("ST(%1)").arg(2 * k)});
  c.Difficulty = addfield(*this, k < 2 ? wide : narrow,
                          {prefix + "Difficulty", "difficulty:", k < 2 ? 368 : 376, 56 + down,
                           QStringLiteral("ST(%1)").arg(2 * k + 1)});
  c.AttackEdit = new ui::CommandButton(this, prefix + "AttackEdit", "Edit");
  c.AttackEdit->setGeometry(512, 8 + down, 65, 19);
  c.CBAttack = new ui::DropDown(this, prefix + "CBAttack");
  c.CBAttack->setGeometry(448, 32 + down, 201, 21);
  c.CBDifficulty = new ui::DropDown(this, prefix + "CBDifficulty");
  c.CBDifficulty->setGeometry(512, 56 + down, 137, 21);
  c.UsesCharges = new ui::CheckBox(this, prefix + "UsesCharges", "uses charges");
  c.UsesCharges->setGeometry(448, 80 + down, 201, 17);

  const AttackFields& f = fields[k];
  // A typed number from 44 to 254 is stored as it is, though the chooser then shows ---, the list
  // shows a dash and Edit is disabled.
  bindnumber(
      *c.Attack, &subchange, {Clamp::int16, 0, 255},
      [this, &f](std::int32_t v) { selected().*f.attack = static_cast<std::uint8_t>(v); },
      [this, k] {
        showattack(k);
        modifiedcombo(selectedcombo);
      });
  connect(c.CBAttack, &ui::DropDown::Click, this, [this, k, &f, &c] {
    const ui::GuardScope guard(subchange);
    if (!guard)
      return;
    const int row = c.CBAttack->listindex();
    // Row 44 becomes 255; the other rows equal the attack's stored number.
    selected().*f.attack = row == noattackrow ? noattack : static_cast<std::uint8_t>(row);
    shownumber(*c.Attack, selected().*f.attack);
    c.AttackEdit->setEnabled(selected().*f.attack < combocount);
    modifiedcombo(selectedcombo);
  });
  connect(c.AttackEdit, &ui::CommandButton::Click, this, [this, k] { AttackEdit_Click(k); });
  bindnumber(
      *c.Difficulty, &subchange, {Clamp::int16, 0, 127},
      [this, &f](std::int32_t v) { (selected().*f.setskill)(static_cast<std::int16_t>(v)); },
      [this, k] { showdifficultyrow(k); });
  connect(c.CBDifficulty, &ui::DropDown::Click, this, [this, &f, &c] {
    const ui::GuardScope guard(subchange);
    if (!guard)
      return;
    (selected().*f.setskill)(static_cast<std::int16_t>(c.CBDifficulty->listindex()));
    shownumber(*c.Difficulty, (selected().*f.skill)());
  });
  connect(c.UsesCharges, &ui::CheckBox::Click, this, [this, &f, &c] {
    const ui::GuardScope guard(subchange);
    if (!guard)
      return;
    (selected().*f.setcharges)(static_cast<std::int16_t>(c.UsesCharges->value()));
  });
}

// Redraws one list row from the working copy, which may differ from the live combo. The row must
// already exist, and a field of 44 or more gives a dash.
void ComboEditor::modifiedcombo(std::int16_t num) {
  const int row = num - 1;
  ComboList->setcell(row, 0, QString::fromStdString(core::zeropad(num - 1, 2)));
  const tables::Combo& combo = combos(static_cast<std::size_t>(num));
  for (int k = 0; k < 3; ++k) {
    const std::uint8_t field = combo.*fields[k].attack;
    ComboList->setcell(row, k + 1, field < combocount ? attackname(field) : QStringLiteral("-"));
  }
}

void ComboEditor::init() {
  ComboList->clearlist();
  tables::file560& live = tables::gametables().f560;
  for (std::int16_t num = 1; num <= combocount; ++num) {
    combos(static_cast<std::size_t>(num)) = live.Combo(num);
    ComboList->additem();
    modifiedcombo(num);
  }
  for (AttackControls& c : A) {
    c.CBAttack->clearlist();
    // combocount also bounds the attacks, since both tables have 44 records. Row a - 1 thus equals
    // the number a combo stores for attack a.
    for (std::int16_t a = 1; a <= combocount; ++a)
      c.CBAttack->additem(ui::fromcp1252(live.attack(a).name));
    c.CBAttack->additem("---");
    fillchooser(*c.CBDifficulty, skilllevelnames);
  }
  selectcombo(1);
}

void ComboEditor::selectcombo(std::int16_t num) {
  // A list without a selected row leads to 0 here, which leaves the current combo in place.
  if (num < 1 || num > combocount)
    return;
  const ui::GuardScope guard(subchange);
  // Must precede the first selected() below. The flag raised just above keeps the values shown
  // here from being written back as edits.
  selectedcombo = num;
  ComboList->setlistindex(num - 1);
  for (int k = 0; k < 3; ++k)
    shownumber(*A[static_cast<std::size_t>(k)].Attack, selected().*fields[k].attack);
  for (int k = 0; k < 3; ++k)
    showattack(k);
  for (int k = 0; k < 3; ++k)
    shownumber(*A[static_cast<std::size_t>(k)].Difficulty, (selected().*fields[k].skill)());
  for (int k = 0; k < 3; ++k)
    showdifficultyrow(k);
  for (int k = 0; k < 3; ++k)
    A[static_cast<std::size_t>(k)].UsesCharges->setvalue((selected().*fields[k].charges)());
  shownumber(*Unused1, selected().Unused1);
  shownumber(*Unused2, selected().Unused2);
  init_itemlist();
}

// The chooser's row and the Edit button for the attack field.
void ComboEditor::showattack(int k) {
  const std::uint8_t field = selected().*fields[k].attack;
  AttackControls& c = A[static_cast<std::size_t>(k)];
  c.CBAttack->setlistindex(field < combocount ? field : noattackrow);
  c.AttackEdit->setEnabled(field < combocount);
}

void ComboEditor::showdifficultyrow(int k) {
  const std::uint8_t level = (selected().*fields[k].skill)();
  // The box takes levels up to 127 but the rows used here stop at 15: level 40 shows as 40 in the
  // box and as row 15 in the chooser. The record is left alone.
  A[static_cast<std::size_t>(k)].CBDifficulty->setlistindex(level < 16 ? level : 15);
}

void ComboEditor::init_itemlist() {
  ItemList->clearlist();
  ItemList->setlistindex(-1);
  tables::file559& objects = tables::gametables().f559;
  for (std::int16_t i = 1; i <= 180; ++i) {
    const tables::obj& object = objects.obj(i);
    // Combos counts from 0: an object with 43 uses combo 44. Objects are read live, so a change
    // pending in an object editor does not show.
    if (object.Combos + 1 != selectedcombo)
      continue;
    const int row = ItemList->additem();
    ItemList->setcell(row, 0, QString::fromStdString(core::zeropad(i - 1, 3)));
    ItemList->setcell(row, 1, itemtypename(object.ItemType));
  }
}

void ComboEditor::AttackEdit_Click(int k) {
  AttackEditor* attacks = mainwindow::editorregistry().windowas<AttackEditor>("Attacks");
  if (!attacks)
    return;
  const std::uint8_t field = selected().*fields[k].attack;
  // init refills that window from the live tables and selects attack 1, so the wanted attack must
  // be chosen after it.
  attacks->init();
  // The button is enabled just for fields below 44; a field of 255 would give 256, which
  // selectattack ignores.
  attacks->selectattack(static_cast<std::int16_t>(field + 1));
  attacks->showmodeless();
}

void ComboEditor::ItemList_DblClick() {
  const int row = ItemList->listindex();
  if (row < 0)
    return;
  // The printed number is 0-based with three digits: 012 opens object 13.
  const std::int16_t n = static_cast<std::int16_t>(ItemList->cell(row, 0).toInt() + 1);
  openObjectEditor(n, Opener::comboeditor, this);
}

void ComboEditor::confirm() {
  tables::file560& live = tables::gametables().f560;
  // All the combos are written, changed or not, while the attacks in the same item are left as
  // they are.
  for (std::int16_t i = 1; i <= combocount; ++i)
    live.Combo(i) = combos(static_cast<std::size_t>(i));
  live.update();
}

} // namespace editors
