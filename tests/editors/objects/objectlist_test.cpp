/*
 * Checks the object list: its layout, its rows, the editors it opens and how they report back. Row
 * r stands for object r + 1, and the position of the object, not its item type, decides its
 * category and editor. An editor opened from the list keeps a pointer to it, so that Ok can
 * rewrite the one row. That pointer may go null while the editor lives on, and the write to the
 * table must not depend on it.
 */
#include "editors/objects/objectlist.h"

#include "tests/editors/objects/objecteditorfixture.h"

#include "editors/objects/armoreditor.h"
#include "editors/objects/foodeditor.h"
#include "editors/objects/miscobjecteditor.h"
#include "editors/objects/objectlistlayout.h"
#include "editors/objects/weaponeditor.h"
#include "platform/ui/commandbutton.h"

namespace editortests {
namespace {

using editors::ObjectList;

TEST(ObjectListLayout, ListAndButtonsFollowTheInnerSize) {
  struct Case {
    int width, height;
    int listwidth, listheight, middlecolumn, buttontop, cancelleft;
    const char* columns;
  };
  // The list is 16 pixels narrower than the window, and its middle column gets the list width less
  // 132, turned into points at 0.75: (384 - 132) * 0.75 = 189. The buttons sit 31 above the
  // bottom, and Cancel starts 97 from the right edge. From height 439 to 446 the list stays at
  // 395, as there is no room yet for another row.
  const Case cases[] = {
      {400, 446, 384, 395, 189, 415, 303, "38 pt; 189 pt;49.95 pt"},
      {150, 446, 134, 395, 12, 415, 53, "38 pt; 12 pt;49.95 pt"},    // middle column at its 16-pixel least
      {480, 439, 464, 395, 249, 408, 383, "38 pt; 249 pt;49.95 pt"}, // the design size
      {480, 450, 464, 408, 249, 419, 383, "38 pt; 249 pt;49.95 pt"}, // whole rows of 13 only
      {10, 20, 0, 0, 12, -11, -87, "38 pt; 12 pt;49.95 pt"},         // below the margins: no negative size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const editors::ObjectListLayout layout = editors::objectlistlayout(c.width, c.height);
    EXPECT_EQ(layout.listwidth, c.listwidth);
    EXPECT_EQ(layout.listheight, c.listheight);
    EXPECT_EQ(layout.middlecolumn, c.middlecolumn);
    EXPECT_EQ(layout.buttontop, c.buttontop);
    EXPECT_EQ(layout.cancelleft, c.cancelleft);
    EXPECT_EQ(layout.columnwidths(), c.columns);
  }
}

class ObjectListTest : public ObjectEditorTest {};

TEST_F(ObjectListTest, TheEntryShowsTheListWithOneRowPerObject) {
  tables::file559& objects = tables::gametables().f559;
  objects.obj(1).ItemType = 5;
  objects.obj(24).ItemType = 8;
  objects.obj(180).ItemType = 250; // no such type
  ObjectList& shown = list();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.windowTitle(), "Objects");
  EXPECT_EQ(shown.Cancel->text(), "Close");
  ASSERT_EQ(shown.List->listcount(), 180);
  struct Row {
    int row;
    const char* number;
    const char* name;
    const char* category;
  };
  // Rows 0, 69 and 156 show that the category follows the position: the last two share type 0, yet
  // one is armor and the other food.
  const Row rows[] = {{0, "000", "type 5", "Misc"},
                      {23, "023", "type 8", "Weapon"},
                      {69, "069", "type 0", "Armor"},
                      {156, "156", "type 0", "Food"},
                      {179, "179", "(no type 250)", "Misc"}};
  for (const Row& r : rows) {
    EXPECT_EQ(shown.List->cell(r.row, 0), r.number);
    EXPECT_EQ(shown.List->cell(r.row, 1), r.name);
    EXPECT_EQ(shown.List->cell(r.row, 2), r.category);
  }

  // The same size as the first layout case, now checked on the real controls, so a resize must
  // apply the computed layout.
  shown.resize(400, 446);
  EXPECT_EQ(shown.List->width(), 384);
  EXPECT_EQ(shown.List->height(), 395);
  EXPECT_EQ(shown.Cancel->geometry(), QRect(303, 415, 89, 25));
  EXPECT_EQ(shown.Ok->geometry(), QRect(8, 415, 89, 25));
}

TEST_F(ObjectListTest, ADoubleClickOpensTheEditorOfTheRowsCategory) {
  ObjectList& shown = list();
  struct Case {
    int row;
    const char* editor;
  };
  // The cases stand at both ends of each run of rows: 0 to 22 misc, 23 to 68 weapons, 69 to 126
  // armor, 127 to 155 misc, 156 to 163 food and 164 to 179 misc.
  const Case cases[] = {{0, "MiscObjectEditor"},   {22, "MiscObjectEditor"},  {23, "WeaponEditor"},
                        {68, "WeaponEditor"},      {69, "ArmorEditor"},       {126, "ArmorEditor"},
                        {127, "MiscObjectEditor"}, {155, "MiscObjectEditor"}, {156, "FoodEditor"},
                        {163, "FoodEditor"},       {164, "MiscObjectEditor"}, {179, "MiscObjectEditor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Editors from earlier cases stay open, so the new one is found by comparing with this
    // snapshot. newest() also gives null if a double-click opened two.
    const std::vector<editors::ObjectEditorBase*> before = openeditors();
    doubleclick(shown, c.row);
    const editors::ObjectEditorBase* editor = newest(before);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), c.editor);
    EXPECT_EQ(editor->itemnum, c.row + 1);
    EXPECT_EQ(editor->parenttype, 3);
    EXPECT_EQ(editor->dlg_objectlist, &shown);
  }
}

TEST_F(ObjectListTest, TwoDoubleClicksOnOneRowOpenTwoEditors) {
  ObjectList& shown = list();
  doubleclick(shown, 23);
  doubleclick(shown, 23);
  const std::vector<editors::ObjectEditorBase*> editors = openeditors();
  ASSERT_EQ(editors.size(), 2u);
  EXPECT_NE(editors[0], editors[1]);
  // openeditors() promises no order, which does no harm here: both editors are on object 24, and
  // the point is that each has its own working copy.
  auto& first = *qobject_cast<editors::WeaponEditor*>(editors[0]);
  auto& second = *qobject_cast<editors::WeaponEditor*>(editors[1]);
  first.Weight->setText("9");
  EXPECT_EQ(first.weapon.Weight, 9);
  EXPECT_EQ(second.weapon.Weight, 0);
}

TEST_F(ObjectListTest, ADoubleClickWithoutACurrentRowOpensNothing) {
  ObjectList& shown = list();
  ASSERT_EQ(shown.List->listindex(), -1);
  // A real double-click would first make its row current, so the signal is emitted directly to
  // reach the handler with index -1.
  emit shown.List->DblClick();
  EXPECT_TRUE(openeditors().empty());
}

TEST_F(ObjectListTest, OkOfAnEditorRewritesItsRowEvenWhileTheListIsHidden) {
  ObjectList& shown = list();
  auto& editor = edit<editors::MiscObjectEditor>(6);
  // The list's Ok only hides the window. Its rows remain and must be kept up to date for the next
  // time it is shown.
  shown.Ok->click();
  ASSERT_FALSE(shown.isVisible());
  editor.ItemType->setText("7");
  editor.Ok->click();
  EXPECT_EQ(shown.List->cell(5, 1), "type 7");
  EXPECT_EQ(shown.List->cell(4, 1), "type 0");
}

TEST_F(ObjectListTest, AnEditorOpenedElsewhereLeavesTheRowsAlone) {
  ObjectList& shown = list();
  // Without an opener the editor has no list to tell: Ok still writes the table, and the open list
  // goes on showing the old name.
  editors::ObjectEditorBase* editor = editors::openObjectEditor(6, editors::Opener::none, nullptr);
  editor->ItemType->setText("7");
  editor->Ok->click();
  EXPECT_EQ(tables::gametables().f559.obj(6).ItemType, 7);
  EXPECT_EQ(shown.List->cell(5, 1), "type 0");
}

TEST_F(ObjectListTest, AnEditorWhoseListHasGoneStillWritesItsObject) {
  auto& editor = edit<editors::FoodEditor>(157);
  // Closes the list but not the food editor. After the deferred deletion the editor's list pointer
  // is null, and Ok has to skip the row and still write the food value.
  mainwindow::editorregistry().closeall();
  deletelater();
  ASSERT_EQ(editor.dlg_objectlist, nullptr);
  editor.FoodValue->setText("1234");
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f559.FoodValue(1), 1234);
}

TEST_F(ObjectListTest, OpeningAFileClosesTheEditorsWithoutWriting) {
  auto& editor = edit<editors::ArmorEditor>(70);
  editor.Weight->setText("99");
  const QPointer<QWidget> watched(&editor);
  // Opens the same file again. The typed 99 was never confirmed, so it must vanish with the editor
  // and leave the first armor's weight at 0.
  window->openfile(QString::fromStdString(datfile.string()));
  deletelater();
  EXPECT_EQ(watched, nullptr);
  EXPECT_TRUE(openeditors().empty());
  EXPECT_EQ(tables::gametables().f559.Armor(1).Weight, 0);
}

} // namespace
} // namespace editortests
