/*
 * Checks the spell editor, where boxes and choosers show one spell of item 560 and a list labels
 * each spell by its runes. Some stored values lie outside what a chooser can show; they appear as
 * a substitute row but must stay in the record until the user really changes them. Edits gather in
 * the editor's copy across selections, and Ok moves them to the live table and encodes the item.
 * List rows count from 0 and spells from 1.
 */
#include "editors/rules/spelleditor.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::SpellEditor;
using tables::Spell;

// A spell as item 560 stores it.
struct StoredSpell {
  std::uint8_t runes[4];
  std::uint8_t difficulty;
  std::uint8_t skill;
  // Three fields in one word: the type in bits 0 to 3, the result in bits 4 to 9 and the fatigue
  // in bits 10 to 15.
  std::int32_t word6;
};

class SpellEditorTest : public EditorTest {
protected:
  // Changes the live record only. A test that compares item bytes must call update() before it
  // takes them.
  static void store(std::int16_t n, const StoredSpell& stored) {
    Spell& spell = tables::gametables().f560.Spell(n);
    spell.Rune1 = stored.runes[0];
    spell.Rune2 = stored.runes[1];
    spell.Rune3 = stored.runes[2];
    spell.Rune4 = stored.runes[3];
    spell.Difficulty = stored.difficulty;
    spell.Skill = stored.skill;
    spell.word6 = stored.word6;
  }

  // A pick of the row by the user.
  static void pick(ui::DropDown& chooser, int row) {
    // In Qt, setting the index does not emit activated, while a user's choice does, even for the
    // row already shown. Both steps are needed to imitate a pick.
    chooser.setCurrentIndex(row);
    emit chooser.activated(row);
  }

  static std::vector<int> fields(const Spell& s) {
    return {s.Rune1, s.Rune2, s.Rune3, s.Rune4, s.Difficulty, s.Skill, s.word6};
  }
};

TEST_F(SpellEditorTest, TheListLabelsEachSpellByItsRunes) {
  struct Case {
    StoredSpell stored;
    const char* label;
  };
  const Case cases[] = {{{{96, 103, 110, 117}, 0, 0, 0}, "1234"}, {{{101, 107, 113, 119}, 0, 0, 0}, "6666"},
                        {{{96, 104, 0, 0}, 0, 0, 0}, "13xx"},     {{{96, 200, 0, 200}, 0, 0, 0}, "1?x?"},
                        {{{200, 0, 0, 0}, 0, 0, 0}, "xxxx"},      {{{95, 101, 114, 113}, 0, 0, 0}, "x???"},
                        {{{0, 102, 108, 114}, 0, 0, 0}, "x111"}};
  std::int16_t n = 1;
  for (const Case& c : cases)
    store(n++, c.stored);
  SpellEditor& editor = open<SpellEditor>("Spells");
  EXPECT_EQ(editor.windowTitle(), "Spell Editor");
  ASSERT_EQ(editor.SpellList->listcount(), 25);
  EXPECT_EQ(editor.SpellList->listindex(), 0);
  EXPECT_EQ(editor.SpellList->cell(24, 0), "24");
  EXPECT_EQ(editor.SpellList->cell(24, 1), "xxxx");
  for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
    // The fixed leading zero works because the cases fill fewer than ten rows.
    EXPECT_EQ(editor.SpellList->cell(row, 0), QStringLiteral("0%1").arg(row));
    EXPECT_EQ(editor.SpellList->cell(row, 1), cases[row].label) << row;
  }

  // 115 is the second rune of the last place, so "1234" turns into "1232" as soon as the text
  // changes.
  editor.Rune[3]->setText("115");
  EXPECT_EQ(editor.spells(1).Rune4, 115);
  EXPECT_EQ(editor.SpellList->cell(0, 1), "1232");
  // 255 is outside the first place's range, and that place then reads x.
  editor.Rune[0]->setText("300");
  EXPECT_EQ(editor.spells(1).Rune1, 255);
  EXPECT_EQ(editor.Rune[0]->text(), " 255");
  EXPECT_EQ(editor.SpellList->cell(0, 1), "x232");
}

TEST_F(SpellEditorTest, BrowsingChangesNothingAndOkKeepsItem560ByteForByte) {
  // Difficulties 40 and 16 and skills 25 and 20 lie past the last chooser rows, 15 and 19. Spell 2
  // sits exactly on those rows, so both sides of each limit are browsed.
  store(1, {{96, 103, 110, 117}, 40, 25, 0xFFFF});
  store(2, {{1, 2, 3, 4}, 15, 19, 0x1234});
  store(3, {{97, 0, 0, 0}, 16, 20, 0x0021});
  tables::gametables().f560.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(560);
  SpellEditor& editor = open<SpellEditor>("Spells");
  for (int row : {1, 2, 0, 24, 2, 1, 0})
    editor.SpellList->setlistindex(row);
  for (std::int16_t n = 1; n <= 25; ++n)
    EXPECT_EQ(fields(editor.spells(static_cast<std::size_t>(n))), fields(tables::gametables().f560.Spell(n)))
        << n;
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
}

TEST_F(SpellEditorTest, AStoredSkillWithoutRowShowsRowZeroAndIsKept) {
  store(1, {{0, 0, 0, 0}, 0, 25, 0});
  SpellEditor& editor = open<SpellEditor>("Spells");
  EXPECT_EQ(editor.CBSkill->listindex(), 0);
  EXPECT_EQ(editor.CBSkill->currentText(), "00 - Fighter 1");
  // The box shows the substitute row's number while the record keeps 25, so filling the controls
  // must not count as an edit.
  EXPECT_EQ(editor.Skill->text(), " 0");
  EXPECT_EQ(editor.spells(1).Skill, 25);
  pick(*editor.CBSkill, 0); // the row already shown: no new text, nothing stored
  EXPECT_EQ(editor.spells(1).Skill, 25);
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f560.Spell(1).Skill, 25);

  // The test goes on using the first reference, so opening again must bring back the same editor
  // object.
  open<SpellEditor>("Spells");
  pick(*editor.CBSkill, 7);
  EXPECT_EQ(editor.Skill->text(), " 7");
  EXPECT_EQ(editor.spells(1).Skill, 7);
  // Typing 25 is clamped to 19, the last skill, unlike a stored 25, which is left alone.
  editor.Skill->setText("25");
  EXPECT_EQ(editor.spells(1).Skill, 19);
  EXPECT_EQ(editor.Skill->text(), " 19");
  EXPECT_EQ(editor.CBSkill->currentText(), "19 - Wizard 5");
}

TEST_F(SpellEditorTest, ADifficultyAboveFifteenReadsFifteenAndIsKept) {
  store(1, {{0, 0, 0, 0}, 40, 0, 0});
  store(2, {{0, 0, 0, 0}, 16, 0, 0});
  SpellEditor& editor = open<SpellEditor>("Spells");
  EXPECT_EQ(editor.Difficulty->text(), " 15");
  EXPECT_EQ(editor.CBDifficulty->currentText(), "archmaster");
  EXPECT_EQ(editor.spells(1).Difficulty, 40);
  editor.SpellList->setlistindex(1); // row 15 again
  EXPECT_EQ(editor.Difficulty->text(), " 15");
  EXPECT_EQ(editor.spells(2).Difficulty, 16);
  // Typed difficulties may exceed the chooser: 20 is stored as it is, and only the display stops
  // at 15.
  editor.Difficulty->setText("20");
  EXPECT_EQ(editor.spells(2).Difficulty, 20);
  EXPECT_EQ(editor.Difficulty->text(), " 15");
  // Row 15 is already showing, so this pick must not replace the stored 20. Picking row 8 below is
  // a real change and is stored.
  pick(*editor.CBDifficulty, 15);
  EXPECT_EQ(editor.spells(2).Difficulty, 20);
  pick(*editor.CBDifficulty, 8);
  EXPECT_EQ(editor.spells(2).Difficulty, 8);
  EXPECT_EQ(editor.Difficulty->text(), " 8");
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f560.Spell(1).Difficulty, 40);
  EXPECT_EQ(tables::gametables().f560.Spell(2).Difficulty, 8);
}

TEST_F(SpellEditorTest, TheWordsFieldsChangeOnlyTheirOwnBits) {
  // Fatigue 5, result 20 and type 1, each with bits set, so an edit that spills into a neighbour
  // changes the word.
  store(1, {{0, 0, 0, 0}, 0, 0, (5 << 10) | (20 << 4) | 1});
  SpellEditor& editor = open<SpellEditor>("Spells");
  EXPECT_EQ(editor.Fatigue->text(), " 5");
  EXPECT_EQ(editor.CBResult->currentText(), "20 Empty Flask");

  editor.Fatigue->setText("20");
  EXPECT_EQ(editor.spells(1).word6, (20 << 10) | (20 << 4) | 1);
  // Fatigue has six bits, so 99 is clamped to 63 instead of running out of its field.
  editor.Fatigue->setText("99");
  EXPECT_EQ(editor.spells(1).Fatigue(), 63);
  EXPECT_EQ(editor.Fatigue->text(), " 63");

  editor.SpellType->setText("2"); // the results of another type, the same row
  EXPECT_EQ(editor.spells(1).word6, (63 << 10) | (20 << 4) | 2);
  EXPECT_EQ(editor.CBType->currentText(), "02 Missile Launcher");
  EXPECT_EQ(editor.CBResult->listcount(), 64);
  EXPECT_EQ(editor.CBResult->listindex(), 20);
  EXPECT_EQ(editor.CBResult->currentText(), "20 Unknown");
  EXPECT_EQ(editor.CBResult->itemText(0), "00 Fireball");

  pick(*editor.CBResult, 6);
  EXPECT_EQ(editor.Result->text(), " 6");
  EXPECT_EQ(editor.spells(1).word6, (63 << 10) | (6 << 4) | 2);
  // The result number 6 stays while its name changes, because names depend on the type.
  pick(*editor.CBType, 3);
  EXPECT_EQ(editor.SpellType->text(), " 3");
  EXPECT_EQ(editor.CBResult->currentText(), "06 Magic Footprints");
  // Result also has six bits: 70 becomes 63, and neither fatigue nor type moves.
  editor.Result->setText("70");
  EXPECT_EQ(editor.spells(1).word6, (63 << 10) | (63 << 4) | 3);
}

TEST_F(SpellEditorTest, ResultRowsAreNamedByTheSpellsType) {
  struct Case {
    int type;
    int result;
    const char* row;
  };
  // For types 1 to 3 the cases include the last named result and the unnamed one after it, such as
  // 20 and 21 for type 1. Type 2 also has a gap at 5, before the named 7.
  std::vector<Case> cases = {{1, 0, "00 Mon Potion A"},
                             {1, 10, "10 Antivenom Potion"},
                             {1, 13, "13 EE Potion"},
                             {1, 20, "20 Empty Flask"},
                             {1, 21, "21 Unknown"},
                             {2, 1, "01 Poison Blob?"},
                             {2, 5, "05 Unknown"},
                             {2, 7, "07 Poison Cloud"},
                             {2, 8, "08 Unknown"},
                             {3, 3, "03 Invisability"},
                             {3, 7, "07 Create Item ZoKathRa"},
                             {3, 8, "08 Fire Shield"},
                             {3, 9, "09 Unknown"},
                             {0, 0, "00 Unknown"},
                             {4, 2, "02 Unknown"},
                             {15, 20, "20 Unknown"}};
  // 63 is the last row, so each of the 16 types must offer the full list of 64 results.
  for (int type = 0; type < 16; ++type)
    cases.push_back({type, 63, "63 Unknown"});
  SpellEditor& editor = open<SpellEditor>("Spells");
  for (const Case& c : cases) {
    editor.SpellType->setText(QString::number(c.type));
    editor.Result->setText(QString::number(c.result));
    EXPECT_EQ(editor.CBResult->currentText(), c.row) << c.type << " " << c.result;
  }
  EXPECT_EQ(editor.CBType->itemText(0), "00 Unknown");
  EXPECT_EQ(editor.CBType->itemText(1), "01 Needs a Flask");
  EXPECT_EQ(editor.CBType->itemText(3), "03 Durational");
  EXPECT_EQ(editor.CBType->itemText(15), "15 Unknown");
}

TEST_F(SpellEditorTest, EditsOfSeveralSpellsLiveInTheCopyUntilOk) {
  SpellEditor& editor = open<SpellEditor>("Spells");
  // 105 is the fourth rune of the second place, and the other runes are 0, hence the label "x4xx"
  // below.
  editor.Rune[1]->setText("105");
  editor.SpellList->setlistindex(24);
  editor.Skill->setText("12");
  editor.SpellList->setlistindex(0);
  EXPECT_EQ(editor.Rune[1]->text(), " 105");
  EXPECT_EQ(editor.SpellList->cell(0, 1), "x4xx");
  // Returning to spell 25 must load the skill from the copy, since nothing has reached the live
  // table yet.
  editor.SpellList->setlistindex(24);
  EXPECT_EQ(editor.CBSkill->listindex(), 12);
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f560.Spell(1).Rune2, 105);
  EXPECT_EQ(tables::gametables().f560.Spell(25).Skill, 12);
  saveandreopen();
  EXPECT_EQ(tables::gametables().f560.Spell(1).Rune2, 105);
  EXPECT_EQ(tables::gametables().f560.Spell(25).Skill, 12);
}

TEST_F(SpellEditorTest, OkWithAttackNamesTooLongShowsTheMessageKeepsTheItemAndHides) {
  const core::ItemBytes before = core::thegraphics().getgitemdata(560);
  // A name of 300 characters makes encoding item 560 fail. It is set after the bytes were taken,
  // so they show the item as it was.
  tables::gametables().f560.attack(1).name = std::string(300, 'A');
  SpellEditor& editor = open<SpellEditor>("Spells");
  editor.Rune[0]->setText("96");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(core::thegraphics().getgitemdata(560), before);
  // The live record takes the edit even though the item's bytes stay as they were, so after a
  // failed Ok the two differ.
  EXPECT_EQ(tables::gametables().f560.Spell(1).Rune1, 96);
}

} // namespace
} // namespace editortests
