/*
 * Adds a weapon's record and its combo's attacks to the shared object editor. The base's init
 * calls loadrecord, showrecord and combochanged in that order, and its Ok calls writerecord, so
 * edits stay in the weapon member until then. Byte1 and Word4 are packed numbers shown both whole
 * and as separate fields; a PackedWord for each ties the boxes together. The attack rows are
 * display only.
 */
#include "editors/objects/weaponeditor.h"

#include "core/numbertext.h"
#include "core/rounding.h"
#include "editors/numericbox.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/codepage.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

constexpr std::uint8_t combos = 44;
// Attack numbers from 44 up mean no attack, and init_combo uses 44 itself for an object without a
// combo.
constexpr std::uint8_t attacks = 44;

struct Column {
  const char* heading;
  const char* suffix;
  int left;
  int width;
};
// The order must match the members of AttackRow, because the constructor fills each row by
// position.
constexpr Column columns[] = {{"name", "Name", 240, 97},
                              {"dam", "Dam", 344, 33},
                              {"rating", "Rating", 384, 33},
                              {"speed", "Speed", 424, 33}};
constexpr int rowtops[] = {320, 344, 368};
constexpr const char* rowlabels[] = {"ST(13)", "ST(18)", "ST(19)"};

ui::TextBox* addreadonly(QWidget* window, const QString& name, int left, int top, int width) {
  auto* box = new ui::TextBox(window, name);
  box->setGeometry(left, top, width, 19);
  box->setReadOnly(true);
  box->setEnabled(false);
  return box;
}

QString blanked(std::int64_t number) {
  return QString::fromStdString(core::blankednumber(number));
}

} // namespace

WeaponEditor::WeaponEditor() : ObjectEditorBase("WeaponEditor", "Weapon Editor", 471, 423, 392) {
  // Keeps entries within what the uint8 fields can hold, so the casts below lose nothing.
  constexpr Range byte{Clamp::int16, 0, 255};
  Weight =
      addfield(*this, fieldshape, {"Weight", "weight:", 8, 248, "ST(5)"},
               {&subchange, byte, [this](std::int32_t v) { weapon.Weight = static_cast<std::uint8_t>(v); }});
  Damage =
      addfield(*this, fieldshape, {"Damage", "damage:", 8, 272, "ST(6)"},
               {&subchange, byte, [this](std::int32_t v) { weapon.Damage = static_cast<std::uint8_t>(v); }});
  Distance = addfield(
      *this, fieldshape, {"Distance", "distance:", 8, 296, "ST(7)"},
      {&subchange, byte, [this](std::int32_t v) { weapon.Distance = static_cast<std::uint8_t>(v); }});
  Word4 = addfield(*this, fieldshape, {"Word4", "word4:", 8, 320, "ST(9)"});
  W4ShootDamage = addfield(*this, fieldshape, {"W4ShootDamage", "shoot damage:", 8, 344, "ST(11)"});
  W4AirbornGraphic = addfield(*this, fieldshape, {"W4AirbornGraphic", "airborn graphic:", 8, 368, "ST(12)"});
  Byte1 = addfield(*this, fieldshape, {"Byte1", "byte1:", 176, 248, "ST(8)"});
  B1DEnergy = addfield(*this, fieldshape, {"B1DEnergy", "delta energy:", 176, 272, "ST(10)"});
  CBFiresA = new ui::CheckBox(this, "CBFiresA", "fires 0x0a");
  CBFiresA->setGeometry(344, 248, 121, 17);
  CBFiresB = new ui::CheckBox(this, "CBFiresB", "fires 0x0b");
  CBFiresB->setGeometry(344, 272, 121, 17);
  for (int c = 0; c < 4; ++c)
    (new ui::Label(this, QStringLiteral("ST(%1)").arg(14 + c), columns[c].heading, ui::Align::centre))
        ->setGeometry(columns[c].left, 304, columns[c].width, 17);
  for (int r = 0; r < 3; ++r) {
    (new ui::Label(this, rowlabels[r], QStringLiteral("attack %1:").arg(r + 1), ui::Align::right))
        ->setGeometry(176, rowtops[r], 57, 17);
    ui::TextBox* row[4];
    for (int c = 0; c < 4; ++c)
      row[c] = addreadonly(this, QStringLiteral("A%1%2").arg(r + 1).arg(columns[c].suffix), columns[c].left,
                           rowtops[r], columns[c].width);
    attackrows[static_cast<std::size_t>(r)] = {row[0], row[1], row[2], row[3]};
  }

  // Reads the value through a callback, so it sees the current weapon.Byte1 after loadrecord has
  // replaced the whole record.
  byte1 = std::make_unique<PackedWord>(subchange, [this] { return std::int32_t{weapon.Byte1}; });
  byte1->bindword(*Byte1, byte, [this](std::int32_t v) { weapon.Byte1 = static_cast<std::uint8_t>(v); });
  byte1->addfield(*B1DEnergy, 0, 4, {Clamp::int16, 0, 15},
                  [this](std::int32_t v) { weapon.setdeltaenergy(static_cast<std::int16_t>(v)); });
  // The check boxes show flags of Byte1 too, so a new value has to refresh them.
  byte1->onstore([this] { showfires(); });
  connect(CBFiresA, &ui::CheckBox::Click, this,
          [this] { CBFires_Click(*CBFiresA, &tables::weapon::setfiredby1); });
  connect(CBFiresB, &ui::CheckBox::Click, this,
          [this] { CBFires_Click(*CBFiresB, &tables::weapon::setfiredby2); });

  word4 = std::make_unique<PackedWord>(subchange, [this] { return weapon.Word4; });
  word4->bindword(*Word4, {Clamp::int32, 0, 65535}, [this](std::int32_t v) { weapon.Word4 = v; });
  // Shoot damage is the low 8 bits and the graphic the 5 bits above: 773, which is 3 * 256 + 5,
  // gives damage 5 and graphic 3.
  word4->addfield(*W4ShootDamage, 0, 8, byte,
                  [this](std::int32_t v) { weapon.setshootdamage(static_cast<std::int16_t>(v)); });
  word4->addfield(*W4AirbornGraphic, 8, 5, {Clamp::int16, 0, 31},
                  [this](std::int32_t v) { weapon.setgraphic(static_cast<std::int16_t>(v)); });
}

WeaponEditor::~WeaponEditor() = default;

// Weapon records count from 1 and begin at object 24: object 24 is record 1 and object 69 is
// record 46. An itemnum outside the weapon objects has no place here.
tables::weapon& WeaponEditor::live() const {
  return tables::gametables().f559.weapon(static_cast<std::int16_t>(itemnum - 23));
}

// Replaces the base's plain number by two digits, so k = 8 reads "07".
QString WeaponEditor::combonumber(std::int16_t k) const {
  return QString::fromStdString(core::zeropad(k - 1, 2));
}

void WeaponEditor::loadrecord() {
  weapon = live();
}

void WeaponEditor::showrecord() {
  shownumber(*Weight, weapon.Weight);
  shownumber(*Damage, weapon.Damage);
  shownumber(*Distance, weapon.Distance);
  word4->show();
  byte1->show();
  showfires();
}

void WeaponEditor::writerecord() {
  // Copies the whole record, unlike the base, which writes its fields one by one.
  live() = weapon;
}

void WeaponEditor::showfires() {
  CBFiresA->setvalue(weapon.firedby1());
  CBFiresB->setvalue(weapon.firedby2());
}

// Serves both boxes; the member pointer says which flag to set from the box's value.
void WeaponEditor::CBFires_Click(const ui::CheckBox& box, void (tables::weapon::*setfiredby)(std::int16_t)) {
  // Refused while another change is under way, so a Click raised by setting a box from code
  // changes nothing.
  const ui::GuardScope guard(subchange);
  if (!guard)
    return;
  (weapon.*setfiredby)(static_cast<std::int16_t>(box.value()));
  // The flag is part of Byte1, so the number is shown again, and then both boxes are set from what
  // the record now holds.
  byte1->show();
  showfires();
}

std::int32_t WeaponEditor::rating(std::uint8_t attackdamage, std::uint8_t weapondamage) {
  // An exact half goes to the even number: 4 * 20 / 32 is 2.5 and gives 2, 7 * 16 / 32 is 3.5 and
  // gives 4. The largest result, from 255 and 255, is 2032.
  return static_cast<std::int32_t>(core::roundhalfeven(std::int64_t{attackdamage} * weapondamage, 32));
}

void WeaponEditor::init_combo() {
  tables::file560& table = tables::gametables().f560;
  // A combo number of 44 or more has no record; the null pointer then makes all three attack
  // numbers 44 and the rows come out empty.
  const tables::Combo* combo =
      obj.Combos < combos ? &table.Combo(static_cast<std::int16_t>(obj.Combos + 1)) : nullptr;
  const std::uint8_t numbers[] = {combo ? combo->attack1 : attacks, combo ? combo->attack2 : attacks,
                                  combo ? combo->attack3 : attacks};
  for (std::size_t k = 0; k < attackrows.size(); ++k) {
    const AttackRow& row = attackrows[k];
    if (numbers[k] >= attacks) {
      // Clears the row, or the attack of the combo shown before would remain.
      for (ui::TextBox* box : {row.Dam, row.Name, row.Rating, row.Speed})
        box->setText(QString());
      continue;
    }
    // Attack numbers are stored from 0 and looked up from 1, so 5 reads attack 6.
    const tables::attack& a = table.attack(static_cast<std::int16_t>(numbers[k] + 1));
    row.Dam->setText(blanked(a.Damage));
    row.Name->setText(ui::fromcp1252(a.name));
    row.Rating->setText(blanked(rating(a.Damage, weapon.Damage)));
    // The Speed column shows the attack's Fatigue field as it is stored.
    row.Speed->setText(blanked(a.Fatigue));
  }
}

} // namespace editors
