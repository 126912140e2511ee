/*
 * Follows the edit buttons of an object editor to the windows they open. The item type button
 * opens a chooser of the editor's own, held in dlg_itemtypechooser, which answers into the working
 * copy and closes with the editor. The combo button brings up the shared combo editor, reloads it
 * and selects the object's combo.
 */
#include "editors/objects/comboeditor.h"
#include "editors/objects/itemtypechooser.h"
#include "editors/objects/miscobjecteditor.h"

#include "objecteditorfixture.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"

namespace editortests {
namespace {

using editors::ItemTypeChooser;
using editors::MiscObjectEditor;

using ObjectEditorLinksTest = ObjectEditorTest;

TEST_F(ObjectEditorLinksTest, TheItemTypeEditButtonOpensAChooserThatHandsTheTypeBack) {
  tables::gametables().f559.obj(1).ItemType = 12;
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  editor.ItemTypeEdit->click();
  auto* chooser = qobject_cast<ItemTypeChooser*>(editor.dlg_itemtypechooser.data());
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->selecteditem, 12);
  EXPECT_EQ(chooser->ItemName->text(), "type 12");
  pressat(*chooser->grid.Graphic, 40, 70); // type 33
  chooser->Ok->click();
  // The chooser's Ok changes the editor's copy and its boxes, while the table keeps 12.
  EXPECT_EQ(editor.obj.ItemType, 33);
  EXPECT_EQ(editor.ItemType->text(), " 33");
  EXPECT_EQ(editor.ItemName->text(), "type 33");
  EXPECT_EQ(tables::gametables().f559.obj(1).ItemType, 12); // until the editor's Ok
}

TEST_F(ObjectEditorLinksTest, AChooserGoesWithTheEditorThatOpenedIt) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  editor.ItemTypeEdit->click();
  // Copied before Cancel as a QPointer, which turns null when the chooser is deleted, so it can
  // still be checked after the editor has gone.
  const QPointer<QWidget> chooser = editor.dlg_itemtypechooser;
  ASSERT_TRUE(chooser);
  editor.Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(chooser.isNull());
  EXPECT_EQ(tables::gametables().f559.obj(1).ItemType, 0);
}

TEST_F(ObjectEditorLinksTest, TheComboEditButtonShowsTheComboEditorOnTheObjectsCombo) {
  tables::gametables().f559.obj(30).Combos = 6;
  auto& combos = open<editors::ComboEditor>("Combos");
  combos.Unused1->setText("9"); // not confirmed: dropped by the reload
  combos.hide();
  auto& editor = edit<editors::ObjectEditorBase>(30);
  editor.ComboEdit->click();
  EXPECT_TRUE(combos.isVisible());
  // The combo editor counts from 1, so combo 6 of the object is its number 7.
  EXPECT_EQ(combos.selectedcombo, 7);
  EXPECT_EQ(combos.combos(1).Unused1, 0);

  tables::gametables().f559.obj(31).Combos = 200; // no such combo: the editor stays where init put it
  // 200 would be number 201, beyond the 44 combos; the reload has already moved the selection from
  // 7 back to 1.
  edit<editors::ObjectEditorBase>(31).ComboEdit->click();
  EXPECT_EQ(combos.selectedcombo, 1);
}

} // namespace
} // namespace editortests
