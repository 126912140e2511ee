/*
 * Checks the item type editor, which renames the 200 types, and the chooser, which passes a picked
 * type to the window that opened it. Both use a grid of icons 32 pixels square on screen, 16 to a
 * row, where column + 16 * row is the type. Types count from 0 but their names from 1, so the name
 * of type 5 is string 6. The editor changes a working copy that reaches table 556 on Ok, while the
 * chooser reads the table itself.
 */
#include "editors/objects/itemtypechooser.h"
#include "editors/objects/itemtypeeditor.h"

#include "tests/editors/editorfixture.h"

#include "core/drawscope.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::ItemTypeChooser;
using editors::ItemTypeEditor;

class ItemTypeEditorTest : public EditorTest {
protected:
  // The seven icon pictures, 16 icons of 16 x 16 to a row, two rows.
  std::map<int, fixtures::Img1Sample> pictures() const override {
    // The fixed seed gives the same pictures at each call. The drawing test relies on this when it
    // calls pictures() again to learn which pixels to expect.
    std::mt19937 random(3);
    std::map<int, fixtures::Img1Sample> made;
    for (int item = 42; item <= 48; ++item)
      made[item] = fixtures::randomimg1(random, 256, 32);
    return made;
  }
  void SetUp() override {
    // The base set-up runs first, so the names written below come on top of what it prepares.
    EditorTest::SetUp();
    tables::file556& names = tables::gametables().f556;
    for (std::int16_t n = 1; n <= 200; ++n)
      names.setobjstring(n, "TYPE " + std::to_string(n - 1));
  }
};

TEST_F(ItemTypeEditorTest, AClickSelectsTheTypeOfItsCellAndFramesIt) {
  ItemTypeEditor& editor = open<ItemTypeEditor>("ItemTypes");
  struct Case {
    int x, y;
    std::int16_t selected; // type + 1 afterwards
    QRect frame;
  };
  // Point (40, 70) is column 1, row 2, so type 2 * 16 + 1 = 33 and selection 34. The seven
  // pictures hold 224 icons for 200 types, so the last cells select nothing; the second case
  // expects the selection of the first to stay and so depends on the order.
  const Case cases[] = {{40, 70, 34, QRect(32, 64, 32, 32)},
                        {10, 420, 34, QRect(32, 64, 32, 32)}, // type 208: no such type
                        {255, 399, 200, QRect(7 * 32, 12 * 32, 32, 32)},
                        {0, 0, 1, QRect(0, 0, 32, 32)}};
  for (const Case& c : cases) {
    pressat(*editor.grid.Graphic, c.x, c.y, Qt::RightButton);
    EXPECT_EQ(editor.selecteditem, c.selected) << c.x << "," << c.y;
    EXPECT_EQ(editor.grid.SelectBox->rect(), c.frame) << c.x << "," << c.y;
  }
}

TEST_F(ItemTypeEditorTest, TheIconsAreDrawnAtTwiceTheirSizeInTheMainPalette) {
  const core::PaletteScope leftover(core::thegraphics().gPALETTE_CREDITS); // as another window leaves it
  ItemTypeEditor& editor = open<ItemTypeEditor>("ItemTypes");
  const core::graphics& store = core::thegraphics();
  EXPECT_EQ(store.curPalette, store.gPALETTE_CREDITS);
  for (const auto& [item, picture] : pictures())
    for (const QPoint at : {QPoint(0, 0), QPoint(255, 31), QPoint(100, 17)}) {
      // Pixels are stored row by row: (100, 17) is at 17 * 256 + 100 = 4452.
      const int index = picture.pixels[static_cast<std::size_t>(at.y() * picture.width + at.x())];
      // A picture 32 high takes 64 rows on screen, so item 43 starts at row 64.
      const int y = 64 * (item - 42) + 2 * at.y();
      // The + 1 reads the far corner of the 2 by 2 block a pixel is doubled to, so an undoubled
      // picture would not match. Index 16 is expected as colour 0, and the mask leaves just the
      // three colour bytes to compare.
      EXPECT_EQ(editor.grid.Graphic->point(2 * at.x() + 1, y + 1) & 0xFFFFFF,
                store.getpalette(store.gPALETTE_MAIN, index == 16 ? 0 : index) & 0xFFFFFF)
          << item << " " << at.x() << "," << at.y();
    }
}

TEST_F(ItemTypeEditorTest, ARenameLivesInTheWorkingCopyUntilOk) {
  tables::file559& objects = tables::gametables().f559;
  // Three objects share type 5, so the list must find all three, with numbers padded to at least
  // two digits: 01, 02, 120.
  for (std::int16_t n : {1, 2, 120})
    objects.obj(n).ItemType = 5;
  ItemTypeEditor& editor = open<ItemTypeEditor>("ItemTypes");
  editor.selectitem(5);
  ASSERT_EQ(editor.ItemList->listcount(), 3);
  EXPECT_EQ(editor.ItemList->cell(0, 0), "01");
  EXPECT_EQ(editor.ItemList->cell(1, 0), "02");
  EXPECT_EQ(editor.ItemList->cell(2, 0), "120");
  EXPECT_EQ(editor.ItemList->cell(2, 1), "TYPE 5");
  EXPECT_EQ(editor.ItemName->selectedText(), "TYPE 5");

  editor.ItemName->setText("DAGGER");
  // Going to another type and back reloads the name box, which shows that the new name was kept in
  // the working copy while string 6 of the table is still the old one.
  editor.selectitem(6);
  editor.selectitem(5);
  EXPECT_EQ(editor.ItemName->text(), "DAGGER");
  EXPECT_EQ(tables::gametables().f556.objstring(6), "TYPE 5");

  // The chooser shows the table's name, not the editor's unconfirmed one.
  auto* chooser = new ItemTypeChooser();
  chooser->init();
  chooser->selectitem(5);
  EXPECT_EQ(chooser->ItemName->text(), "TYPE 5");
  chooser->close();

  editor.Cancel->click();
  EXPECT_EQ(open<ItemTypeEditor>("ItemTypes").itemtypenames[6], "TYPE 5");
  editor.selectitem(5);
  editor.ItemName->setText("DAGGER");
  editor.Ok->click();
  EXPECT_EQ(tables::gametables().f556.objstring(6), "DAGGER");
  // Reading the name again after saving and reopening shows that it reached the file and not just
  // the table in memory.
  saveandreopen();
  EXPECT_EQ(tables::gametables().f556.objstring(6), "DAGGER");
}

TEST_F(ItemTypeEditorTest, NamesThatItem556CannotHoldAreRefusedAsTyped) {
  ItemTypeEditor& editor = open<ItemTypeEditor>("ItemTypes");
  editor.selectitem(9);
  // An accented letter and a null character are refused: the box returns to the previous name and
  // the working copy keeps it. A name of 200 letters and an empty one are accepted below.
  for (const QString& refused : {QString::fromUtf8("CAF\xC3\x89"), QString(QChar(0))}) {
    editor.ItemName->setText(refused);
    EXPECT_EQ(editor.ItemName->text(), "TYPE 9");
    EXPECT_EQ(editor.itemtypenames[10], "TYPE 9");
  }
  editor.ItemName->setText(QString(200, 'X'));
  EXPECT_EQ(editor.itemtypenames[10], std::string(200, 'X'));
  editor.ItemName->setText("");
  EXPECT_EQ(editor.itemtypenames[10], "");
}

TEST_F(ItemTypeEditorTest, OkWithoutEditsLeavesItem556AsItWas) {
  // The table is written out first, so that the copy is compared with bytes produced in the same
  // way as those Ok writes.
  tables::gametables().f556.update();
  const core::ItemBytes before = core::thegraphics().getgitemdata(556);
  open<ItemTypeEditor>("ItemTypes").Ok->click();
  EXPECT_EQ(core::thegraphics().getgitemdata(556), before);
}

TEST_F(ItemTypeEditorTest, TheChooserHandsItsTypeToItsOpenerOnlyWhileTheOpenerStands) {
  auto* opener = new QWidget();
  tables::obj object;
  object.ItemType = 250; // no such type: the chooser starts on 0
  auto* box = new ui::TextBox(opener, "ItemType");
  auto* chooser = new ItemTypeChooser();
  // The chooser is told which window it serves, which object to change and which box to refresh
  // before it is initialised.
  chooser->setopener(opener, &object, box);
  chooser->init();
  chooser->selectitem(object.ItemType);
  EXPECT_EQ(chooser->selecteditem, 0);
  pressat(*chooser->grid.Graphic, 40, 70);
  EXPECT_EQ(chooser->ItemName->text(), "TYPE 33");
  // Ok writes the picked type both to the object and to the opener's box.
  chooser->Ok->click();
  EXPECT_EQ(object.ItemType, 33);
  EXPECT_EQ(box->text(), " 33");

  auto* late = new ItemTypeChooser();
  late->setopener(opener, &object, box);
  late->init();
  late->selectitem(7);
  const QPointer<ItemTypeChooser> lateguard(late);
  // This also destroys the box, which is a child of the opener. The object is a local of the test
  // and outlives both, so it can still be read to show that type 7 was not stored.
  delete opener; // the opener closes first
  late->Ok->click();
  // Deferred deletes wait for an event loop, which the test does not run, so they are delivered by
  // hand. The guard then turns null if the chooser has deleted itself.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(object.ItemType, 33);
  EXPECT_TRUE(lateguard.isNull());
}

} // namespace
} // namespace editortests
