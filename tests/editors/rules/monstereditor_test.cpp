/*
 * Checks that the monster editor's boxes, its records behind editor.monsters(n) and the live table
 * of item 559 agree. Tests prepare the live records first, then open the editor, which takes them
 * over, and edit through the controls; Ok carries the edits back to the live table. Much of the
 * work concerns packed words, where several controls share one 16-bit value: packedsides() lists
 * which bits belong to which control, and expectsidesagree() uses that list to compare the whole
 * display with the selected record. List rows count from 0, monsters from 1.
 */
#include "editors/rules/monstereditor.h"

#include "tests/editors/editorfixture.h"

#include "core/numbertext.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <random>

namespace editortests {
namespace {

using editors::MonsterEditor;
using tables::monster;

// A control of a packed word and the bits it shows.
struct Side {
  std::string name;
  // The lowest bit of the field. With shift 12 and width 4, the word 0x1234 shows 1.
  int shift;
  // Also selects the kind of control: a width of 1 is looked up as a check box, a larger one as a
  // text box.
  int width;
};
// One packed word with its controls. The member pointer lets the same loop read this word from
// whichever record is selected.
struct PackedSides {
  std::int32_t monster::*word;
  const char* wordbox; // nullptr: the word has no box of its own
  std::vector<Side> sides;
};

std::vector<PackedSides> packedsides() {
  // Space takes bits 0 and 1, so check box k stands for bit k + 2, up to bit 12 for k = 10. Bits
  // 13 to 15 have no side and show only in the Word2 box.
  PackedSides word2{&monster::Word2, "Word2", {{"Space", 0, 2}}};
  for (int k = 0; k < 11; ++k)
    word2.sides.push_back({"CBW2(" + std::to_string(k) + ")", k + 2, 1});
  return {word2,
          {&monster::Word4,
           "Word4",
           {{"W4FrontGraphics", 0, 2},
            {"CBW4MirrorImage", 2, 1},
            {"CBW4SideImage", 3, 1},
            {"CBW4BackImage", 4, 1},
            {"CBW4AttackImage", 5, 1},
            {"CBW4Unknown1", 6, 1},
            {"CBW4Unknown2", 7, 1},
            {"CBW4Unknown3", 8, 1},
            {"CBW4MirrorAttack", 9, 1},
            {"CBW4DontMirrorWhileAttacking", 10, 1},
            {"CBW4Unknown4", 11, 1},
            {"W4XShiftGroup", 12, 2},
            {"W4YShiftGroup", 14, 2}}},
          {&monster::word14,
           nullptr,
           {{"W14Sightrange", 0, 4}, {"W14Unused1", 4, 4}, {"W14Awareness", 8, 4}, {"W14Spellrange", 12, 4}}},
          {&monster::word16,
           nullptr,
           {{"W16Unused1", 0, 4}, {"W16Bravery", 4, 4}, {"W16Skill", 8, 4}, {"W16Teleport", 12, 4}}},
          {&monster::word18,
           nullptr,
           {{"W18Unused1", 0, 4}, {"W18Magicres", 4, 4}, {"W18Poisonres", 8, 4}, {"W18Unused2", 12, 4}}},
          {&monster::word20,
           nullptr,
           {{"W20AttackLength", 0, 4},
            {"W20StatusUpdate", 4, 4},
            {"W20AttackStatusUpdate", 8, 4},
            {"W20Unused1", 12, 4}}}};
}

// Every member of a record, the byte members in item order.
std::vector<std::int32_t> members(const monster& m) {
  // Used to compare two records as vectors. A member left out of this list would go unnoticed when
  // it differs, so a new one belongs here and in fillmonsters().
  return {m.IdNum,      m.attacksound, m.Word2,  m.Word4,  m.Speed,      m.MinSpeed, m.Armor,
          m.BaseHealth, m.quickness,   m.Poison, m.power,  m.Unused1,    m.word14,   m.word16,
          m.word18,     m.word20,      m.byte22, m.byte23, m.damagetype, m.Unused2};
}

class MonsterEditorTest : public EditorTest {
protected:
  // Every member of every live monster set to a different value, item 559 re-encoded.
  void fillmonsters() {
    // A fixed seed gives the same records on every run. The comma expressions below run from left
    // to right, so the order of the assignments decides which value each member gets.
    std::mt19937 random(11);
    auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    auto word = [&] { return static_cast<std::int32_t>(random() & 0xFFFF); };
    for (std::int16_t n = 1; n <= 27; ++n) {
      monster& m = tables::gametables().f559.monster(n);
      m.IdNum = byte(), m.attacksound = byte(), m.Word2 = word(), m.Word4 = word();
      m.Speed = byte(), m.MinSpeed = byte(), m.Armor = byte(), m.BaseHealth = byte();
      m.quickness = byte(), m.Poison = byte(), m.power = byte(), m.Unused1 = byte();
      m.word14 = word(), m.word16 = word(), m.word18 = word(), m.word20 = word();
      m.byte22 = byte(), m.byte23 = byte(), m.damagetype = byte(), m.Unused2 = byte();
    }
    // Without this the item would still hold the bytes from before the fill, and a comparison of
    // its bytes around Ok would report a change that no edit made.
    tables::gametables().f559.update();
  }

  // Finds a control by object name and widget type, so that test rows can name controls as plain
  // strings, including names such as "CBW2(2)" that could not be C++ members.
  template <class W> static W& control(MonsterEditor& editor, const std::string& name) {
    W* found = editor.findChild<W*>(QString::fromStdString(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Each box and check box shows its bits of the selected monster's words.
  static void expectsidesagree(MonsterEditor& editor, const std::string& context) {
    // The record read here is the editor's own, so this shows that the display matches the record
    // but not that the record is right. Tests of an edit therefore check the stored value as well.
    const monster& m = editor.monsters(static_cast<std::size_t>(editor.selectedmonster));
    for (const PackedSides& packed : packedsides()) {
      const std::int32_t word = m.*packed.word;
      if (packed.wordbox) {
        EXPECT_EQ(control<ui::TextBox>(editor, packed.wordbox).text().toStdString(),
                  core::blankednumber(word))
            << context << " " << packed.wordbox;
      }
      for (const Side& side : packed.sides) {
        // Moves the field down to bit 0 and masks off what lies above it: for W14Awareness in
        // 1280, 1280 >> 8 is 5, and 5 & 15 stays 5.
        const int value = (word >> side.shift) & ((1 << side.width) - 1);
        if (side.width == 1) {
          EXPECT_EQ(control<ui::CheckBox>(editor, side.name).value(), value) << context << " " << side.name;
        } else {
          EXPECT_EQ(control<ui::TextBox>(editor, side.name).text().toStdString(), core::blankednumber(value))
              << context << " " << side.name;
        }
      }
    }
  }
};

TEST_F(MonsterEditorTest, OpensOnTheScorpionWithItsValues) {
  fillmonsters();
  const monster& live = tables::gametables().f559.monster(1);
  MonsterEditor& editor = open<MonsterEditor>("Monsters");
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Monster Editor");
  EXPECT_EQ(editor.selectedmonster, 1);
  EXPECT_EQ(editor.MonsterList->listindex(), 0);
  // Stops the test here on a wrong count, before the cells up to row 26 are read.
  ASSERT_EQ(editor.MonsterList->listcount(), 27);
  EXPECT_EQ(editor.MonsterList->cell(0, 0), "00");
  EXPECT_EQ(editor.MonsterList->cell(0, 1), "Scorpion");
  EXPECT_EQ(editor.MonsterList->cell(5, 1), "Unrecognized Type");
  EXPECT_EQ(editor.MonsterList->cell(25, 1), "Unrecognized Type");
  EXPECT_EQ(editor.MonsterList->cell(26, 0), "26");
  EXPECT_EQ(editor.MonsterList->cell(26, 1), "Grey Lord");
  EXPECT_EQ(control<ui::TextBox>(editor, "IdNum").text().toStdString(), core::blankednumber(live.IdNum));
  // The box names differ from the member names here: Strength shows power, and HitProb shows
  // quickness.
  EXPECT_EQ(control<ui::TextBox>(editor, "Strength").text().toStdString(), core::blankednumber(live.power));
  EXPECT_EQ(control<ui::TextBox>(editor, "HitProb").text().toStdString(),
            core::blankednumber(live.quickness));
  expectsidesagree(editor, "monster 1");
}

TEST_F(MonsterEditorTest, BrowsingChangesNothingAndOkKeepsItem559ByteForByte) {
  fillmonsters();
  // Taken before the editor opens, so it covers loading, browsing and Ok together. The random fill
  // also sets bits that no check box shows, such as the top three of Word2, and losing them would
  // alter the item.
  const core::ItemBytes before = core::thegraphics().getgitemdata(559);
  MonsterEditor& editor = open<MonsterEditor>("Monsters");
  // Jumps in both directions, includes an unrecognized type at row 25 and comes back to row 0
  // twice, so values left over from another monster would show up.
  for (int row : {26, 3, 0, 25, 12, 0}) {
    editor.MonsterList->setlistindex(row);
    ASSERT_EQ(editor.selectedmonster, row + 1);
    expectsidesagree(editor, "monster " + std::to_string(row + 1));
  }
  // Compares all 27 records, not just the visited ones, because a load that writes its boxes back
  // could also hit the wrong record.
  for (std::int16_t n = 1; n <= 27; ++n)
    EXPECT_EQ(members(editor.monsters(static_cast<std::size_t>(n))),
              members(tables::gametables().f559.monster(n)))
        << n;
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(559), before);
}

TEST_F(MonsterEditorTest, ByteBoxesClampIntoTheirMembers) {
  MonsterEditor& editor = open<MonsterEditor>("Monsters");
  struct Case {
    const char* box;
    const char* typed;
    std::uint8_t monster::*member;
    std::uint8_t stored;
  };
  // Each row pairs a box with the member it must write, which the names alone do not tell: Sound
  // writes attacksound and AttackType writes damagetype. 300 is held to 255, and text without a
  // number gives 0.
  for (const Case& c :
       {Case{"IdNum", "300", &monster::IdNum, 255}, Case{"Sound", "abc", &monster::attacksound, 0},
        Case{"Strength", "17", &monster::power, 17}, Case{"AttackType", "4", &monster::damagetype, 4},
        Case{"MinSpeed", "9", &monster::MinSpeed, 9}, Case{"HitProb", "33", &monster::quickness, 33},
        Case{"Unused1", "12", &monster::Unused1, 12}, Case{"Unused2", "250", &monster::Unused2, 250}}) {
    control<ui::TextBox>(editor, c.box).setText(c.typed);
    EXPECT_EQ(editor.monsters(1).*c.member, c.stored) << c.box << " " << c.typed;
    EXPECT_EQ(control<ui::TextBox>(editor, c.box).text().toStdString(), core::blankednumber(c.stored))
        << c.box;
  }
}

// One edit of one side of a packed word, from a stored word.
struct PackedEdit {
  std::int32_t monster::*word;
  std::int32_t start;
  const char* control;
  const char* typed; // nullptr: tick (tick = 1) or untick the check box
  // Read only when typed is null; rows that type a text carry 0 here.
  int tick;
  std::int32_t stored;
};

TEST_F(MonsterEditorTest, EachSideOfAPackedWordRewritesTheOthers) {
  // The stored values are whole words, so they also prove that the neighbouring bits survive.
  // Fields are clamped, not masked: 9 typed into Space becomes 3, and 16 + 3 is 19, where masking
  // would give 17. W4XShiftGroup 2 on 5 gives 2 * 4096 + 5 = 8197. The rows with 57344 (bits 13 to
  // 15) show that bits without a check box are kept.
  const PackedEdit edits[] = {
      {&monster::Word2, 0, "CBW2(2)", nullptr, 1, 16},
      {&monster::Word2, 16, "CBW2(2)", nullptr, 0, 0},
      {&monster::Word2, 0, "Word2", "65535", 0, 65535},
      {&monster::Word2, 0, "Word2", "70000", 0, 65535},
      {&monster::Word2, 100, "Word2", "-5", 0, 0},
      {&monster::Word2, 16, "Space", "3", 0, 19},
      {&monster::Word2, 16, "Space", "9", 0, 19},
      {&monster::Word2, 65535, "CBW2(0)", nullptr, 0, 65531},
      {&monster::Word2, 57344, "CBW2(10)", nullptr, 1, 61440},
      {&monster::Word2, 61440, "CBW2(10)", nullptr, 0, 57344},
      {&monster::Word2, 57344, "Space", "2", 0, 57346},
      {&monster::Word2, 57347, "Space", "0", 0, 57344},
      {&monster::Word4, 5, "W4XShiftGroup", "2", 0, 8197},
      {&monster::Word4, 0, "W4YShiftGroup", "3", 0, 49152},
      {&monster::Word4, 0, "W4YShiftGroup", "7", 0, 49152},
      {&monster::Word4, 4096, "W4XShiftGroup", "-1", 0, 0},
      {&monster::Word4, 0, "W4FrontGraphics", "7", 0, 3},
      {&monster::Word4, 65535, "Word4", "49152", 0, 49152},
      {&monster::Word4, 0, "CBW4MirrorImage", nullptr, 1, 4},
      {&monster::Word4, 0, "CBW4MirrorAttack", nullptr, 1, 512},
      {&monster::Word4, 0, "CBW4DontMirrorWhileAttacking", nullptr, 1, 1024},
      {&monster::Word4, 0, "CBW4Unknown4", nullptr, 1, 2048},
      {&monster::Word4, 65535, "CBW4Unknown1", nullptr, 0, 65471},
      {&monster::word14, 0, "W14Awareness", "5", 0, 1280},
      {&monster::word14, 0x0ABC, "W14Spellrange", "20", 0, 0xFABC},
      {&monster::word16, 0, "W16Teleport", "1", 0, 0x1000},
      {&monster::word18, 0xFFFF, "W18Magicres", "0", 0, 0xFF0F},
      {&monster::word20, 0, "W20AttackStatusUpdate", "-3", 0, 0},
      {&monster::word20, 0x1234, "W20AttackLength", "20", 0, 0x123F},
  };
  for (const PackedEdit& edit : edits) {
    const std::string context = std::string(edit.control) + " " + (edit.typed ? edit.typed : "check") +
                                " on " + std::to_string(edit.start);
    monster& live = tables::gametables().f559.monster(1);
    // Drops what the previous row left in the record, so that only the start value counts.
    live = monster{};
    live.*edit.word = edit.start;
    // Nothing closes the window between rows, so opening again has to replace the last row's edit
    // with the record just prepared.
    MonsterEditor& editor = open<MonsterEditor>("Monsters");
    if (edit.typed)
      control<ui::TextBox>(editor, edit.control).setText(edit.typed);
    else
      control<ui::CheckBox>(editor, edit.control).setvalue(edit.tick);
    EXPECT_EQ(editor.monsters(1).*edit.word, edit.stored) << context;
    expectsidesagree(editor, context);
  }
}

// Each Word2 box against the record's flag it stands for: ticking sets only
// that flag, unticking clears only it.
TEST_F(MonsterEditorTest, EachWord2BoxTicksItsOwnFlagOfTheRecord) {
  using Getter = std::uint8_t (monster::*)() const;
  // The order matters: entry k must be the getter of the flag at bit k + 2, the bit that check box
  // k changes.
  const Getter flags[11] = {
      &monster::w2_unknown1,     &monster::w2_walkthroughwalls, &monster::w2_dumb,
      &monster::w2_levitates,    &monster::w2_nonmaterial,      &monster::w2_immunetomissiles,
      &monster::w2_short,        &monster::w2_dropsitems,       &monster::w2_absorbsmissiles,
      &monster::w2_seeinvisible, &monster::w2_seedarkness};
  for (int k = 0; k < 11; ++k) {
    const std::string box = "CBW2(" + std::to_string(k) + ")";
    const std::int32_t bit = std::int32_t{1} << (k + 2);
    // Ticking starts from an all-clear word and unticking from an all-set one, so a change to any
    // other bit shows. For k = 0 the results are 4 and 65531.
    for (const bool tick : {true, false}) {
      monster& live = tables::gametables().f559.monster(1);
      live = monster{};
      live.Word2 = tick ? 0 : 0xFFFF;
      MonsterEditor& editor = open<MonsterEditor>("Monsters");
      control<ui::CheckBox>(editor, box).setvalue(tick ? 1 : 0);
      const monster& edited = editor.monsters(1);
      EXPECT_EQ((edited.*flags[k])(), tick ? 1 : 0) << box;
      EXPECT_EQ(edited.Word2, tick ? bit : 0xFFFF & ~bit) << box;
    }
  }
}

TEST_F(MonsterEditorTest, EditsOfSeveralMonstersLiveInTheCopyUntilOk) {
  fillmonsters();
  // Clears the random bits, so that typing 5 into W14Awareness must give exactly 5 * 256 = 1280.
  tables::gametables().f559.monster(1).word14 = 0;
  // A copy, not a reference, because Ok writes to the live record and the old byte22 and byte23
  // are needed afterwards.
  const monster first = tables::gametables().f559.monster(1);
  MonsterEditor& editor = open<MonsterEditor>("Monsters");
  control<ui::TextBox>(editor, "W14Awareness").setText("5");
  control<ui::TextBox>(editor, "Unused2").setText("201");
  // Leaves monster 1 with unsaved edits and changes monster 27 as well. Going back to each must
  // show its own edits: 49152 is 3 << 14, hence 3 in W4YShiftGroup.
  editor.MonsterList->setlistindex(26);
  editor.Word4->setText("49152");
  editor.MonsterList->setlistindex(0);
  EXPECT_EQ(control<ui::TextBox>(editor, "W14Awareness").text(), " 5");
  EXPECT_EQ(control<ui::TextBox>(editor, "Unused2").text(), " 201");
  editor.MonsterList->setlistindex(26);
  EXPECT_EQ(editor.W4YShiftGroup->text(), " 3");

  editor.Ok->click();
  const monster& live = tables::gametables().f559.monster(1);
  EXPECT_EQ(live.word14, 1280);
  EXPECT_EQ(live.Unused2, 201);
  EXPECT_EQ(live.byte22, first.byte22);
  EXPECT_EQ(live.byte23, first.byte23);
  EXPECT_EQ(tables::gametables().f559.monster(27).Word4, 49152);
  // The checks above cover only the tables in memory. After this the values come from the saved
  // file, so the records are fetched again.
  saveandreopen();
  EXPECT_EQ(tables::gametables().f559.monster(1).word14, 1280);
  EXPECT_EQ(tables::gametables().f559.monster(1).byte22, first.byte22);
  EXPECT_EQ(tables::gametables().f559.monster(27).Word4, 49152);
}

} // namespace
} // namespace editortests
