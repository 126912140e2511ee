#include "tests/editors/editorfixture.h"

#include "editors/tableeditor.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <functional>

namespace editortests {
namespace {

// One box of a reused table editor and the live value it edits.
struct EditedBox {
  const char* entry;
  const char* box;
  std::function<int()> live;
};

void PrintTo(const EditedBox& edited, std::ostream* out) {
  *out << edited.entry << " " << edited.box;
}

class TableEditorsTest : public EditorTest, public ::testing::WithParamInterface<EditedBox> {
protected:
  editors::TableEditor& openeditor() { return open<editors::TableEditor>(GetParam().entry); }
  ui::TextBox& box(editors::TableEditor& editor) {
    ui::TextBox* found = editor.findChild<ui::TextBox*>(GetParam().box);
    EXPECT_NE(found, nullptr);
    return *found;
  }
};

TEST_P(TableEditorsTest, CancelAndReopeningDropTheEditsAndOkWritesTheSavedFile) {
  editors::TableEditor& editor = openeditor();
  box(editor).setText("77");
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(GetParam().live(), 0);
  EXPECT_EQ(box(openeditor()).text(), " 0");

  box(editor).setText("77");
  EXPECT_EQ(&openeditor(), &editor); // one window, refilled
  EXPECT_EQ(box(editor).text(), " 0");

  box(editor).setText("77");
  editor.close(); // the close box
  EXPECT_EQ(GetParam().live(), 0);

  box(openeditor()).setText("77");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(GetParam().live(), 77);
  saveandreopen();
  EXPECT_EQ(GetParam().live(), 77);
}

TEST_P(TableEditorsTest, ASuccessfulOpenHidesTheEditor) {
  editors::TableEditor& editor = openeditor();
  window->openfile(QString::fromStdString(datfile.string()));
  EXPECT_FALSE(editor.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    RulesEditors, TableEditorsTest,
    ::testing::Values(
        EditedBox{"Doors", "Strength", [] { return int{tables::gametables().f559.door(1).Strength}; }},
        EditedBox{"MonsterDrops", "Item",
                  [] { return int{tables::gametables().f559.monsterdrop(1).itemnum()}; }},
        EditedBox{"Runes", "ManaMultipliers(0)", [] { return int{tables::gametables().f560.rune(1)}; }},
        EditedBox{"Monsters", "IdNum", [] { return int{tables::gametables().f559.monster(1).IdNum}; }},
        EditedBox{"Spells", "Rune1", [] { return int{tables::gametables().f560.Spell(1).Rune1}; }}),
    [](const ::testing::TestParamInfo<EditedBox>& info) { return std::string(info.param.entry); });

} // namespace
} // namespace editortests
