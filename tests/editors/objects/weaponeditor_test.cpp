/*
 * Drives the weapon editor's controls and checks the boxes, the editor's working record and the
 * live tables behind them. SetUp plants one combo and its attacks before a test opens the window
 * through edit(). From there an edit in one control has to reach the record and the other controls
 * that show the same bits. Only the last test presses Ok and looks for the result in the live
 * weapon record, which it then puts back.
 */
#include "editors/objects/weaponeditor.h"

#include "tests/editors/objects/objecteditorfixture.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"

namespace editortests {
namespace {

using editors::WeaponEditor;

// Object 24 (weapon record 1) with combo 2: attacks 0 and 2 (damage 40 and 4)
// and no second attack.
class WeaponEditorTest : public ObjectEditorTest {
protected:
  void SetUp() override {
    ObjectEditorTest::SetUp();
    tables::gametables_t& tables = tables::gametables();
    // The accessors count from 1 while the stored numbers count from 0: Combo(3) is combo 2, and
    // its entries 0 and 2 name attack(1) and attack(3). The entry 255 means no attack and shows as
    // "-".
    tables.f560.Combo(3) = {0, 255, 2, 0, 0, 0, 0, 0};
    tables.f560.attack(1).Damage = 40;
    tables.f560.attack(1).Fatigue = 7;
    tables.f560.attack(3).Damage = 4;
    tables.f560.attack(3).Fatigue = 9;
    tables.f559.obj(24).Combos = 2;
    tables.f559.weapon(1).Damage = 40;
  }

  // Numbers show with a leading space, and the Speed box shows the attack's Fatigue.
  static std::vector<QString> row(const WeaponEditor& editor, std::size_t k) {
    const WeaponEditor::AttackRow& r = editor.attackrows[k];
    return {r.Name->text(), r.Dam->text(), r.Rating->text(), r.Speed->text()};
  }
  static std::vector<int> fires(const WeaponEditor& editor) {
    return {editor.CBFiresA->value(), editor.CBFiresB->value()};
  }
};

TEST_F(WeaponEditorTest, TheCombosAttacksShowWithRatingsFromTheWeaponsDamage) {
  WeaponEditor& editor = edit<WeaponEditor>(24);
  EXPECT_EQ(editor.windowTitle(), "Weapon Editor");
  EXPECT_EQ(editor.CBCombo->itemText(2), "02 attack 0/-/attack 2");
  EXPECT_EQ(editor.findChild<ui::TextBox*>("A1Name"), editor.attackrows[0].Name);
  EXPECT_EQ(row(editor, 0), (std::vector<QString>{"attack 0", " 40", " 50", " 7"}));
  // The missing second attack keeps its empty row, so attack 2 stays in the third.
  EXPECT_EQ(row(editor, 1), (std::vector<QString>{"", "", "", ""}));
  EXPECT_EQ(row(editor, 2), (std::vector<QString>{"attack 2", " 4", " 5", " 9"}));

  editor.Damage->setText("12"); // the ratings keep the damage they were made with
  EXPECT_EQ(editor.weapon.Damage, 12);
  EXPECT_EQ(editor.attackrows[0].Rating->text(), " 50");
  // Leaving combo 2 first makes the return to it a change, which fills the rows again with damage
  // 12: 40 x 12 / 32 = 15.
  editor.Combo->setText("1");
  editor.CBCombo->setlistindex(2); // back: rated anew
  EXPECT_EQ(editor.Combo->text(), " 2");
  EXPECT_EQ(editor.attackrows[0].Rating->text(), " 15");
  EXPECT_EQ(editor.attackrows[2].Rating->text(), " 2"); // 4 x 12 / 32 = 1.5

  // The box stops at 43, so the 44 used below has to be planted in the table.
  editor.Combo->setText("60");
  EXPECT_EQ(editor.obj.Combos, 43);
  tables::gametables().f559.obj(24).Combos = 44; // no combo at all
  WeaponEditor& nocombo = edit<WeaponEditor>(24);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(row(nocombo, k), (std::vector<QString>{"", "", "", ""}));
}

TEST(WeaponRating, IsTheNearestOfBothDamagesOver32HalvesToEven) {
  struct Case {
    std::uint8_t attack, weapon;
    std::int32_t rating;
  };
  // 12 x 4 / 32 = 1.5 and 20 x 4 / 32 = 2.5 both give 2, so rounding halves up would fail the
  // third case. 255 x 255 / 32 is 2032.03, far more than a byte holds.
  const Case cases[] = {{40, 40, 50}, {12, 4, 2}, {20, 4, 2}, {1, 15, 0}, {255, 255, 2032}};
  for (const Case& c : cases)
    EXPECT_EQ(WeaponEditor::rating(c.attack, c.weapon), c.rating) << int{c.attack} << " x " << int{c.weapon};
}

// The upper four bits of Byte1 say what fires the weapon, 1 for CBFiresA and 2 for CBFiresB; the
// lower four are the delta energy. So 37, which is 0x25, ticks B and shows 5.
TEST_F(WeaponEditorTest, Byte1ItsFiringChecksAndDeltaEnergyFollowEachOther) {
  tables::gametables().f559.weapon(1).Byte1 = 37; // fired by 2, delta energy 5
  WeaponEditor& editor = edit<WeaponEditor>(24);
  EXPECT_EQ(fires(editor), (std::vector<int>{0, 1}));
  EXPECT_EQ(editor.B1DEnergy->text(), " 5");
  EXPECT_EQ(editor.Byte1->text(), " 37");

  // Ticking A replaces the upper half, 0x25 to 0x15, so B has to untick by itself.
  editor.CBFiresA->setvalue(1);
  EXPECT_EQ(editor.weapon.Byte1, 21);
  EXPECT_EQ(editor.Byte1->text(), " 21");
  EXPECT_EQ(fires(editor), (std::vector<int>{1, 0}));
  editor.CBFiresA->setvalue(0);
  EXPECT_EQ(editor.weapon.Byte1, 5);
  EXPECT_EQ(fires(editor), (std::vector<int>{0, 0}));

  editor.Byte1->setText("245"); // upper half 15: neither
  EXPECT_EQ(fires(editor), (std::vector<int>{0, 0}));
  EXPECT_EQ(editor.B1DEnergy->text(), " 5");
  // The 15 is replaced, not merged: or-ing 2 into 0xF5 would leave it at 0xF5.
  editor.CBFiresB->setvalue(1);
  EXPECT_EQ(editor.weapon.Byte1, 0x25);

  // Clamped to the four bits it has; 20 is 0x14 and would spill into the firing half.
  editor.B1DEnergy->setText("20");
  EXPECT_EQ(editor.B1DEnergy->text(), " 15");
  EXPECT_EQ(editor.weapon.Byte1, 0x2F);
  EXPECT_EQ(editor.Byte1->text(), " 47");
  EXPECT_EQ(fires(editor), (std::vector<int>{0, 1}));
}

// The low byte is the shoot damage and bits 8 to 12 are the airborne graphic, so 0xE034 shows 52
// and 0.
TEST_F(WeaponEditorTest, Word4ShowsShootDamageAndAirborneGraphic) {
  tables::gametables().f559.weapon(1).Word4 = 57396; // 0xE034
  WeaponEditor& editor = edit<WeaponEditor>(24);
  EXPECT_EQ(editor.W4AirbornGraphic->text(), " 0");
  EXPECT_EQ(editor.W4ShootDamage->text(), " 52");

  editor.W4AirbornGraphic->setText("1"); // bits 13-15, which no field shows, are kept
  EXPECT_EQ(editor.weapon.Word4, 0xE134);
  EXPECT_EQ(editor.Word4->text(), " 57652");
  // Without the clamp 300, which is 0x12C, would reach into the graphic's bits.
  editor.W4ShootDamage->setText("300");
  EXPECT_EQ(editor.W4ShootDamage->text(), " 255");
  EXPECT_EQ(editor.weapon.Word4, 0xE1FF);
  editor.Word4->setText("70000");
  EXPECT_EQ(editor.Word4->text(), " 65535");
  EXPECT_EQ(editor.W4AirbornGraphic->text(), " 31");
  EXPECT_EQ(editor.W4ShootDamage->text(), " 255");
}

TEST_F(WeaponEditorTest, OkWritesTheObjectsOwnWeaponRecord) {
  struct Case {
    std::int16_t object;
    std::int16_t record;
  };
  // In both pairs the weapon record is the object number less 23.
  for (const Case c : {Case{24, 1}, Case{69, 46}}) {
    SCOPED_TRACE(c.object);
    tables::file559& live = tables::gametables().f559;
    // Both snapshots of the item follow an update(), so they can be compared byte for byte.
    live.update();
    const core::ItemBytes before = item559();
    // Copies, not references, because Ok overwrites the live records.
    const tables::weapon old = live.weapon(c.record);
    const tables::obj oldobj = live.obj(c.object);
    WeaponEditor& editor = edit<WeaponEditor>(c.object);
    editor.Weight->setText("11");
    editor.Damage->setText("300");
    editor.Distance->setText("13");
    editor.Byte1->setText("37");
    editor.Word4->setText("4660");
    editor.Ok->click();
    const tables::weapon& written = live.weapon(c.record);
    EXPECT_EQ(written.Weight, 11);
    EXPECT_EQ(written.Damage, 255);
    EXPECT_EQ(written.Distance, 13);
    EXPECT_EQ(written.Byte1, 37);
    EXPECT_EQ(written.Word4, 4660);
    live.weapon(c.record) = old; // undone, the item is as before
    live.obj(c.object) = oldobj;
    live.update();
    EXPECT_EQ(item559(), before);
  }
}

} // namespace
} // namespace editortests
