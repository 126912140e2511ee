/*
 * Checks how the monster drop editor keeps a number box, an item chooser and a check box in step
 * with one packed word per drop. The low 15 bits hold the item number and the top bit is the flag
 * for a drop that happens sometimes. Numbers beyond the chooser's rows are still kept, and
 * opening, browsing or pressing Ok must not alter them.
 */
#include "editors/rules/monsterdropeditor.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/commandbutton.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::MonsterDropEditor;

using MonsterDropEditorTest = EditorTest;

TEST_F(MonsterDropEditorTest, OpensOnTheFirstDragonDropWithTheItemChooserFilled) {
  // Type 3 is named by string 4, so type names are stored one place above their type number.
  // Objects shift in the same way: record 2 is object 1.
  tables::gametables().f556.setobjstring(4, "TORCH");
  tables::gametables().f559.obj(2).ItemType = 3;   // object 1
  tables::gametables().f559.obj(3).ItemType = 250; // object 2: no such type
  MonsterDropEditor& editor = open<MonsterDropEditor>("MonsterDrops");
  EXPECT_EQ(editor.windowTitle(), "Monster Drops Editor");
  EXPECT_EQ(editor.selectedMonsterDrop, 1);
  EXPECT_EQ(editor.MonsterDropList->listindex(), 0);
  EXPECT_EQ(editor.MonsterDropList->cell(0, 0), "00");
  EXPECT_EQ(editor.MonsterDropList->cell(0, 1), "Dragon");
  EXPECT_EQ(editor.MonsterDropList->cell(11, 1), "Worm");
  EXPECT_EQ(editor.MonsterDropList->cell(39, 1), "Skeleton");
  ASSERT_EQ(editor.CBItem->listcount(), 180);
  EXPECT_EQ(editor.CBItem->itemText(0), " 0 -");
  EXPECT_EQ(editor.CBItem->itemText(1), " 1 TORCH");
  EXPECT_EQ(editor.CBItem->itemText(2), " 2 (no type 250)");
}

TEST_F(MonsterDropEditorTest, TheItemBoxClampsAndPicksTheChooserRow) {
  MonsterDropEditor& editor = open<MonsterDropEditor>("MonsterDrops");
  struct Case {
    const char* typed;
    std::int32_t stored;
    int row;
  };
  // The chooser has rows 0 to 179, so 180 is stored but shows row 0. 40000 is clamped to 32767,
  // the largest number that leaves the flag bit alone.
  for (const Case& c :
       {Case{"180", 180, 0}, Case{"179", 179, 179}, Case{"40000", 32767, 0}, Case{"12", 12, 12}}) {
    editor.Item->setText(c.typed);
    EXPECT_EQ(editor.monsterdrops(1).itemnum(), c.stored) << c.typed;
    EXPECT_EQ(editor.CBItem->listindex(), c.row) << c.typed;
  }
  editor.Item->setText("40000");
  EXPECT_EQ(editor.Item->text(), " 32767");
  // Rewriting the text must leave the cursor behind its last character; " 32767" is six characters
  // long.
  EXPECT_EQ(editor.Item->cursorPosition(), 6);
}

TEST_F(MonsterDropEditorTest, APickStoresItsNumberAndKeepsTheFlag) {
  MonsterDropEditor& editor = open<MonsterDropEditor>("MonsterDrops");
  editor.Item->setText("25");
  editor.SometimesDropped->setvalue(1);
  // 25 is 0x19, and the flag adds 0x8000.
  EXPECT_EQ(editor.monsterdrops(1).word0, 0x8019);
  editor.SometimesDropped->setvalue(0);
  EXPECT_EQ(editor.monsterdrops(1).word0, 0x0019);

  editor.SometimesDropped->setvalue(1);
  editor.CBItem->setCurrentIndex(40);
  // Qt's setCurrentIndex does not emit activated, so the test emits it to stand for the user's
  // choice.
  emit editor.CBItem->activated(40); // as a pick by the user
  EXPECT_EQ(editor.monsterdrops(1).word0, 0x8000 | 40);
  EXPECT_EQ(editor.Item->text(), " 40");
}

TEST_F(MonsterDropEditorTest, ADropWithoutChooserRowOpensUnchangedAndOkKeepsItsBytes) {
  // 0x80C8 is the flag plus item 200, which is past the last chooser row.
  tables::gametables().f559.monsterdrop(1).word0 = 0x80C8;
  // Encodes the changed record into the item, so that the bytes taken next already contain it.
  tables::gametables().f559.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(559);
  MonsterDropEditor& editor = open<MonsterDropEditor>("MonsterDrops");
  EXPECT_EQ(editor.Item->text(), " 200");
  EXPECT_EQ(editor.CBItem->listindex(), 0);
  EXPECT_EQ(editor.SometimesDropped->value(), 1);
  EXPECT_EQ(editor.monsterdrops(1).word0, 0x80C8);
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(559), before);
}

TEST_F(MonsterDropEditorTest, MovingToAnotherDropKeepsTheEditsOfTheFirst) {
  MonsterDropEditor& editor = open<MonsterDropEditor>("MonsterDrops");
  editor.Item->setText("7");
  editor.MonsterDropList->setlistindex(5);
  EXPECT_EQ(editor.selectedMonsterDrop, 6);
  editor.Item->setText("9");
  EXPECT_EQ(editor.monsterdrops(1).itemnum(), 7);
  EXPECT_EQ(editor.monsterdrops(6).itemnum(), 9);
}

} // namespace
} // namespace editortests
