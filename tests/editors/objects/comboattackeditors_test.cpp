/*
 * Tests the combo and attack editors, which edit separate copies of table 560, list the records
 * that refer to each other, and open one another. Numbers stored in a record and shown in the
 * lists count from 0, while the table's accessors count from 1: a stored 4 means attack(5). A
 * reference beyond 43 means none. SetUp() starts with no references at all, so a row in a
 * reference list comes from the test itself.
 */
#include "editors/objects/attackeditor.h"
#include "editors/objects/comboeditor.h"
#include "editors/objects/objecteditorbase.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::AttackEditor;
using editors::ComboEditor;

class ComboAttackTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    tables::file560& live = tables::gametables().f560;
    // The name carries the stored number and not the accessor's index, so attack(4) appears as A3.
    for (std::int16_t a = 1; a <= 44; ++a)
      live.attack(a).name = "A" + std::to_string(a - 1);
    for (std::int16_t c = 1; c <= 44; ++c) {
      // Zero would be a valid reference to the first attack, so the unused fields have to be set
      // to 255.
      live.Combo(c).attack1 = live.Combo(c).attack2 = live.Combo(c).attack3 = 255;
    }
    tables::file556& names = tables::gametables().f556;
    for (std::int16_t n = 1; n <= 200; ++n)
      names.setobjstring(n, "TYPE " + std::to_string(n - 1));
    tables::file559& objects = tables::gametables().f559;
    // For the same reason: a zero here would put the object into combo 0 and fill the items lists.
    for (std::int16_t n = 1; n <= 180; ++n)
      objects.obj(n).Combos = 255;
    live.update();
    objects.update();
  }
  static ui::TextBox& box(QWidget& window, const char* name) {
    auto* found = window.findChild<ui::TextBox*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Emits the signal by hand after selecting the row, because the handlers act on the list's
  // current selection.
  static void doubleclick(ui::ListBox& list, int row) {
    list.setlistindex(row);
    emit list.DblClick();
  }
};

// Reopening must refill the choosers instead of adding to them. 45 rows are the 44 attacks and the
// closing "---".
TEST_F(ComboAttackTest, ChoosersKeepTheirRowsHoweverOftenTheComboEditorOpens) {
  for (int i = 0; i < 3; ++i)
    open<ComboEditor>("Combos");
  ComboEditor& editor = open<ComboEditor>("Combos");
  EXPECT_EQ(editor.ComboList->cell(0, 0), "00");
  EXPECT_EQ(editor.ComboList->cell(43, 0), "43");
  for (const ComboEditor::AttackControls& c : editor.A) {
    EXPECT_EQ(c.CBAttack->listcount(), 45);
    EXPECT_EQ(c.CBAttack->itemText(44), "---");
    EXPECT_EQ(c.CBDifficulty->listcount(), 16);
  }
}

// Loading must not correct what the choosers cannot express. Attack 200 shows as "---" and level
// 20 as the last of the 16 names, while the record keeps 200 and 20.
TEST_F(ComboAttackTest, AFieldWithoutAttackShowsItsNumberAndNoChoice) {
  tables::Combo& live = tables::gametables().f560.Combo(1);
  live.attack1 = 3;
  live.attack2 = 200;
  live.Byte4 = 20; // skill level 20
  ComboEditor& editor = open<ComboEditor>("Combos");
  EXPECT_EQ(editor.ComboList->cell(0, 1), "A3");
  EXPECT_EQ(editor.ComboList->cell(0, 2), "-");
  const ComboEditor::AttackControls& second = editor.A[1];
  EXPECT_EQ(second.Attack->text(), " 200");
  EXPECT_EQ(second.CBAttack->currentText(), "---");
  EXPECT_FALSE(second.AttackEdit->isEnabled());
  EXPECT_EQ(editor.combos(1).attack2, 200); // the load stores nothing
  EXPECT_EQ(editor.A[0].Difficulty->text(), " 20");
  EXPECT_EQ(editor.A[0].CBDifficulty->currentText(), "archmaster");
  EXPECT_EQ(editor.combos(1).Byte4, 20);

  // Qt emits activated only when the user picks an entry, so after setting the index the test has
  // to emit it itself. Picking "---" stores 255, not the row number 44.
  second.CBAttack->setCurrentIndex(44);
  emit second.CBAttack->activated(44);
  EXPECT_EQ(editor.combos(1).attack2, 255);
  EXPECT_EQ(second.Attack->text(), " 255");
  second.Attack->setText("7");
  EXPECT_EQ(second.CBAttack->listindex(), 7);
  EXPECT_TRUE(second.AttackEdit->isEnabled());
  EXPECT_EQ(editor.ComboList->cell(0, 2), "A7");
  // 44 is the first number without an attack and falls on the "---" row.
  second.Attack->setText("44");
  EXPECT_EQ(second.CBAttack->listindex(), 44);
  EXPECT_FALSE(second.AttackEdit->isEnabled());
}

// Bit 7 says that the attack uses charges and the low seven bits hold the level, so 200 is clamped
// to 127. The flag and the level are set in both orders to show that neither wipes out the other.
TEST_F(ComboAttackTest, SkillLevelsAndChargesShareTheirByte) {
  ComboEditor& editor = open<ComboEditor>("Combos");
  editor.A[0].UsesCharges->setvalue(1);
  editor.A[0].Difficulty->setText("200");
  EXPECT_EQ(editor.combos(1).Byte4, 0x80 | 127);
  EXPECT_EQ(editor.A[0].Difficulty->text(), " 127");
  EXPECT_EQ(editor.A[0].CBDifficulty->currentText(), "archmaster");
  editor.A[0].CBDifficulty->setCurrentIndex(8);
  emit editor.A[0].CBDifficulty->activated(8); // "expert"
  EXPECT_EQ(editor.combos(1).Byte4, 0x80 | 8);
  EXPECT_EQ(editor.A[0].Difficulty->text(), " 8");

  editor.A[2].Difficulty->setText("5");
  editor.A[2].UsesCharges->setvalue(1);
  EXPECT_EQ(editor.combos(1).byte6, 0x80 | 5);
}

TEST_F(ComboAttackTest, TheItemsListOpensTheEditorOfTheObjectInIt) {
  tables::file559& objects = tables::gametables().f559;
  objects.obj(24).Combos = 0;  // a weapon, row "023"
  objects.obj(124).Combos = 0; // row "123"
  ComboEditor& editor = open<ComboEditor>("Combos");
  ASSERT_EQ(editor.ItemList->listcount(), 2);
  EXPECT_EQ(editor.ItemList->cell(0, 0), "023");
  EXPECT_EQ(editor.ItemList->cell(1, 0), "123");
  EXPECT_EQ(editor.ItemList->cell(1, 1), "TYPE 0");
  doubleclick(*editor.ItemList, 1);
  doubleclick(*editor.ItemList, 0);
  const std::vector<editors::ObjectEditorBase*> opened = shownwindows<editors::ObjectEditorBase>();
  ASSERT_EQ(opened.size(), 2u);
  // Collected in a set because the order in which the windows are found does not matter here.
  std::set<std::int16_t> numbers;
  for (editors::ObjectEditorBase* object : opened) {
    numbers.insert(object->itemnum);
    if (object->itemnum == 24) {
      EXPECT_EQ(object->objectName(), "WeaponEditor");
    }
  }
  EXPECT_EQ(numbers, (std::set<std::int16_t>{24, 124}));
}

// The combo editor relists its items when an object it opened is confirmed. An attack editor that
// is open at the same time did not open that object and keeps its list.
TEST_F(ComboAttackTest, ConfirmingAnObjectOpenedFromTheItemsListRelistsThem) {
  tables::gametables().f559.obj(24).Combos = 0;
  ComboEditor& combos = open<ComboEditor>("Combos");
  doubleclick(*combos.ItemList, 0);
  AttackEditor& attacks = open<AttackEditor>("Attacks");
  ASSERT_EQ(attacks.ItemList->listcount(), 0);
  const std::vector<editors::ObjectEditorBase*> opened = shownwindows<editors::ObjectEditorBase>();
  ASSERT_EQ(opened.size(), 1u);
  // Makes the object a user of attack 1 once it moves to combo 6, stored as 5. Had the attack
  // editor been told, it would now list one item.
  tables::gametables().f560.Combo(6).attack1 = 0; // combo 6 holds attack 1
  opened.front()->Combo->setText("5");
  opened.front()->Ok->click();
  EXPECT_EQ(combos.ItemList->listcount(), 0);  // object 24 left combo 1
  EXPECT_EQ(attacks.ItemList->listcount(), 0); // opened by the combo editor: not told
}

// Clamping happens on typing and not on loading: a stored skill of 25 is shown and kept, while
// typing 25 stores 19.
TEST_F(ComboAttackTest, AttackSkillsDefenceAndValuesAreClampedAsTyped) {
  tables::attack& live = tables::gametables().f560.attack(1);
  live.Skill = 25;
  live.Defense = -3;
  AttackEditor& editor = open<AttackEditor>("Attacks");
  EXPECT_EQ(editor.CBSkill->listcount(), 20);
  EXPECT_EQ(editor.Skill->text(), " 25");
  // 25 has no row among the 20, so the chooser falls back to the first one without changing the
  // record.
  EXPECT_EQ(editor.CBSkill->listindex(), 0);
  EXPECT_EQ(editor.attacks(1).Skill, 25);
  EXPECT_EQ(editor.Defense->text(), "-3");
  editor.Skill->setText("25");
  EXPECT_EQ(editor.attacks(1).Skill, 19);
  EXPECT_EQ(editor.Skill->text(), " 19");
  EXPECT_EQ(editor.CBSkill->currentText(), "19 - Wizard 5");

  struct Case {
    const char* typed;
    std::int16_t stored;
    const char* shown;
  };
  // A lone minus sign stays in the box so that a negative number can be typed on, and counts as 0
  // meanwhile. The lower limit is -127, not -128.
  for (const Case& c : {Case{"-", 0, "-"}, Case{"-200", -127, "-127"}, Case{"5", 5, " 5"}}) {
    editor.Defense->setText(c.typed);
    EXPECT_EQ(editor.attacks(1).Defense, c.stored) << c.typed;
    EXPECT_EQ(editor.Defense->text(), c.shown) << c.typed;
  }
  editor.Damage->setText("300");
  EXPECT_EQ(editor.attacks(1).Damage, 255);
  editor.AttackName->setText("SWING");
  EXPECT_EQ(editor.AttackList->cell(0, 1), "SWING");
  // The whole new text is refused and the previous one returns, so the name in the record stays
  // SWING.
  editor.AttackName->setText(QString::fromUtf8("SWING\xE2\x88\x9E")); // no Windows-1252 byte
  EXPECT_EQ(editor.AttackName->text(), "SWING");
  EXPECT_EQ(editor.attacks(1).name, "SWING");
}

// Combo 3 uses the attack twice and must still give one row. The items come through the combos:
// objects 5 and 6 hold combos 2 and 8, which are records 3 and 9, whereas 44 lies past the last
// combo.
TEST_F(ComboAttackTest, TheReferenceListsNameEachComboAndObjectOnce) {
  tables::file560& live = tables::gametables().f560;
  live.Combo(3).attack1 = 0;
  live.Combo(3).attack3 = 0; // twice in one combo
  live.Combo(9).attack2 = 0;
  tables::file559& objects = tables::gametables().f559;
  objects.obj(5).Combos = 2;
  objects.obj(6).Combos = 8;
  objects.obj(7).Combos = 44; // none
  AttackEditor& editor = open<AttackEditor>("Attacks");
  ASSERT_EQ(editor.ComboList->listcount(), 2);
  EXPECT_EQ(editor.ComboList->cell(0, 0), "02");
  EXPECT_EQ(editor.ComboList->cell(0, 1), "A0/-/A0");
  EXPECT_EQ(editor.ComboList->cell(1, 0), "08");
  ASSERT_EQ(editor.ItemList->listcount(), 2);
  EXPECT_EQ(editor.ItemList->cell(0, 0), "004");
  EXPECT_EQ(editor.ItemList->cell(1, 0), "005");
}

// Opening one editor from the other loads the table again, so unconfirmed edits in the window
// being opened are lost, even if it was already visible.
TEST_F(ComboAttackTest, ComboAndAttackEditorsOpenEachOtherAfreshDroppingTheirEdits) {
  tables::gametables().f560.Combo(13).attack1 = 4;
  AttackEditor& attacks = open<AttackEditor>("Attacks");
  ComboEditor& combos = open<ComboEditor>("Combos");
  combos.Unused1->setText("9"); // not confirmed
  attacks.selectattack(5);
  attacks.Exp->setText("50");         // not confirmed
  doubleclick(*attacks.ComboList, 0); // "12": combo 13
  EXPECT_EQ(combos.selectedcombo, 13);
  EXPECT_EQ(combos.combos(1).Unused1, 0);

  // Combo 13 stores attack 4, so this button opens attack(5), and the Exp of 50 typed there is
  // gone.
  combos.A[0].AttackEdit->click(); // attack 5
  EXPECT_EQ(attacks.selectedattack, 5);
  EXPECT_EQ(attacks.attacks(5).Exp, 0);
  EXPECT_TRUE(attacks.isVisible());
}

// Uses a negative defence and a level with its charge bit set, the values most easily damaged on
// the way through the boxes and back.
TEST_F(ComboAttackTest, OkWithoutEditsLeavesItem560AsItWas) {
  tables::gametables().f560.attack(2).Defense = -5;
  tables::gametables().f560.Combo(2).Byte5 = 0x85;
  tables::gametables().f560.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(560);
  open<AttackEditor>("Attacks").Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
  open<ComboEditor>("Combos").Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
}

TEST_F(ComboAttackTest, NamesTooLongForItem560AreRefusedWithTheTablesMessage) {
  const core::ItemBytes before = core::thegraphics().getgitemdata(560);
  AttackEditor& editor = open<AttackEditor>("Attacks");
  // The name alone is longer than the table can encode. Ok then reports the table's error and
  // closes the editor, leaving the item's bytes as they were.
  editor.AttackName->setText(QString(270, 'N'));
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.back().text.startsWith("Error: Attacks total name length too large!"));
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
}

} // namespace
} // namespace editortests
