/*
 * Opens the miscellaneous object editor on chosen objects and checks what its boxes, wear shapes
 * and pictures do. The fixture first sets button positions, floor records and pictures. A test
 * then writes the object it needs into the live tables and calls edit, in that order, because the
 * editor fills its working copy obj on opening. Typing and clicks change obj and the controls,
 * while the live table and the bytes of item 559 change on Ok alone. Expected pixels are worked
 * out here from the same sample pictures that the fixture supplies.
 */
#include "editors/objects/miscobjecteditor.h"

#include "tests/editors/objects/objecteditorfixture.h"

#include "core/graphics.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"

#include <set>

namespace editortests {
namespace {

using editors::MiscObjectEditor;

// The clickable buttons that place the wear shapes, 18-pixel cells apart.
struct ButtonPlace {
  std::int16_t record;
  int x1;
  int y1; // game screen: 33 above the inventory picture
};
// A shape stands at (x1, y1 - 33) in the picture. Record 86 at (20, 33) gives the rectangle from
// (20, 0), and the rows at 73 and 113 become 40 and 80, which are the heights the clicks below
// use.
constexpr ButtonPlace buttonplaces[] = {
    {91, 0, 33},   {86, 20, 33},   {96, 40, 33},   {87, 60, 33},   {88, 80, 33},
    {89, 100, 33}, {98, 120, 33},  {94, 140, 33},  {97, 160, 33},  {84, 0, 73},
    {85, 20, 73},  {33, 0, 113},   {34, 20, 113},  {35, 40, 113},  {36, 60, 113},
    {37, 80, 113}, {38, 100, 113}, {39, 120, 113}, {40, 140, 113},
};

// Inventory pictures 17 and 25 and the floor picture 367 of graphic-info record 85.
class ObjectEditorBaseTest : public ObjectEditorTest {
protected:
  void SetUp() override {
    ObjectEditorTest::SetUp();
    tables::gametables_t& tables = tables::gametables();
    for (const ButtonPlace& place : buttonplaces) {
      tables.f561.csbbutton(place.record).x1 = place.x1;
      tables.f561.csbbutton(place.record).y1 = place.y1;
    }
    // The picture number is 360 plus GraphicNum, so record 85 leads to picture 367 and record 1 to
    // 362. Floor graphic 255 uses record 85 and floor graphic 0 uses record 1.
    tables.f558.itemgraphicinfo(85).GraphicNum = 7;
    tables.f558.itemgraphicinfo(1).GraphicNum = 2;
    // The picture view of the title leaves its palette current: the editors draw in the main one still.
    holdpalette(core::thegraphics().gPALETTE_TITLE);
  }

  // The fixed seed makes each call return the same pixels, so a test can call this again and
  // compare the screen with the result. The three pictures draw on one generator in turn, so a
  // change to one also alters those made after it.
  std::map<int, fixtures::Img1Sample> pictures() const override {
    std::mt19937 random(15);
    std::map<int, fixtures::Img1Sample> made;
    made[17] = fixtures::randomimg1(random, 120, 90);
    made[25] = fixtures::randomimg1(random, 20, 10);
    made[367] = fixtures::randomimg1(random, 6, 5);
    return made;
  }

  // Index 16 is read as entry 0. The mask keeps the three colour bytes, as the tests do with the
  // value of point().
  static COLORREF colour(int index) {
    const core::graphics& store = core::thegraphics();
    return store.getpalette(store.gPALETTE_MAIN, index == 16 ? 0 : index) & 0xFFFFFF;
  }

  // Asks isHidden and not isVisible, so the answer depends on the shape's own state and not on
  // whether its window is on the screen.
  static std::set<QString> shownshapes(const MiscObjectEditor& editor) {
    std::set<QString> shown;
    for (const auto& shapes : editor.wearshapes)
      for (const ui::Shape* shape : shapes)
        if (!shape->isHidden())
          shown.insert(shape->objectName());
    return shown;
  }

  // Emits the picture's signal directly, with x and y in picture pixels. No mouse event is sent,
  // so it makes no difference whether a shape is hidden.
  static void clickinventory(MiscObjectEditor& editor, int x, int y) {
    emit editor.GraphicInventory->MouseDown(Qt::LeftButton, x, y);
  }
};

TEST_F(ObjectEditorBaseTest, TheWearShapesStandOverTheirButtonsAndShowTheirBits) {
  // 1536 is 1024 + 512, bits 10 and 9. Bit b belongs to IWearRect(b + 1), so the two shapes of
  // IWearRect10 and the eight of IWearRect11 show. The boxes write a number with a leading space.
  tables::gametables().f559.obj(5).WearLocs = 1536;
  MiscObjectEditor& editor = edit<MiscObjectEditor>(5);
  EXPECT_EQ(editor.windowTitle(), "Miscellaneous Object Editor");
  EXPECT_EQ(editor.WearLocs->text(), " 1536");
  EXPECT_EQ(shownshapes(editor),
            (std::set<QString>{"IWearRect10(0)", "IWearRect10(1)", "IWearRect11(0)", "IWearRect11(1)",
                               "IWearRect11(2)", "IWearRect11(3)", "IWearRect11(4)", "IWearRect11(5)",
                               "IWearRect11(6)", "IWearRect11(7)"}));
  const auto* head = editor.GraphicInventory->findChild<ui::Shape*>("IWearRect2");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->rect(), QRect(20, 0, 18, 18));
  EXPECT_EQ(head->bordercolor(), RGB(128, 255, 255));

  clickinventory(editor, 25, 5); // on the hidden head shape
  EXPECT_EQ(editor.obj.WearLocs, 1536 | 2);
  EXPECT_EQ(editor.WearLocs->text(), " 1538");
  EXPECT_FALSE(head->isHidden());
  clickinventory(editor, 25, 5);
  EXPECT_EQ(editor.obj.WearLocs, 1536);
  EXPECT_TRUE(head->isHidden());
}

TEST_F(ObjectEditorBaseTest, AClickTogglesTheBitsOfEveryShapeUnderIt) {
  tables::file561& buttons = tables::gametables().f561;
  // The left hand covers columns 0 to 18 and the right hand now 10 to 28, both from row 40, so
  // (15, 45) hits both. The head covers 20 to 38 and the chest now 30 to 48, so (35, 5) hits these
  // two.
  buttons.csbbutton(85).x1 = 10; // right hand overlaps the left hand (bit 9)
  buttons.csbbutton(87).x1 = 30; // chest (bit 3) overlaps the head (bit 1)
  struct Case {
    const char* what;
    std::int32_t before;
    int x, y;
    std::int32_t after;
  };
  // Two shapes of one bit must count as one toggle: toggled once for each shape, bit 9 would end
  // as it began. At (35, 5) the value 2 loses bit 1 and gains bit 3, which gives 8.
  const Case cases[] = {
      {"the shape's own corner", 0, 0, 0, 1},
      {"one past the outline at left + 18, top + 18", 0, 18, 18, 1},
      {"one past that", 0, 19, 19, 0},
      {"no shape", 0, 200, 130, 0},
      {"two shapes of one bit set it once", 0, 15, 45, 1 << 9},
      {"two shapes of one bit clear it once", 1 << 9, 15, 45, 0},
      {"shapes of two bits toggle both", 1 << 1, 35, 5, 1 << 3},
      {"a chest shape toggles bit 10", 0, 45, 85, 1 << 10},
      {"bits 11 to 15 stay", 65535, 45, 85, 65535 & ~(1 << 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables::gametables().f559.obj(5).WearLocs = c.before;
    MiscObjectEditor& editor = edit<MiscObjectEditor>(5);
    clickinventory(editor, c.x, c.y);
    EXPECT_EQ(editor.obj.WearLocs, c.after);
    // Checks the shapes of each bit and not just those under the click, as the second shape of a
    // bit has to follow the first.
    for (std::size_t bit = 0; bit < editor.wearshapes.size(); ++bit)
      for (const ui::Shape* shape : editor.wearshapes[bit])
        EXPECT_EQ(shape->isHidden(), ((c.after >> bit) & 1) == 0) << shape->objectName().toStdString();
    editor.close();
  }
}

TEST_F(ObjectEditorBaseTest, TheInventoryPictureShowsTheFirstThroughColourEightOfTheSecond) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  const std::map<int, fixtures::Img1Sample> made = pictures();
  const fixtures::Img1Sample& back = made.at(17);
  const fixtures::Img1Sample& front = made.at(25);
  for (int y = 0; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x) {
      int index = back.pixels[static_cast<std::size_t>(y * back.width + x)];
      // The second picture lies at (80, 52). Screen point (85, 55) is its pixel (5, 3), index 3 *
      // 20 + 5 = 65. If that pixel is colour 8, the first picture's pixel stays.
      const int fx = x - 80, fy = y - 52;
      if (fx >= 0 && fy >= 0 && fx < front.width && fy < front.height) {
        const int over = front.pixels[static_cast<std::size_t>(fy * front.width + fx)];
        if (over != 8)
          index = over;
      }
      // An assertion that ends the test at the first wrong pixel, since there are 10800 of them.
      ASSERT_EQ(editor.GraphicInventory->point(x, y) & 0xFFFFFF, colour(index)) << x << "," << y;
    }
}

TEST_F(ObjectEditorBaseTest, TheFloorGraphicBoxClampsAndShowsItsPictureAtTwiceItsSize) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  editor.FloorGraphic->setText("300");
  EXPECT_EQ(editor.FloorGraphic->text(), " 255");
  EXPECT_EQ(editor.obj.FloorGraphic, 255);
  const std::map<int, fixtures::Img1Sample> made = pictures();
  const fixtures::Img1Sample& floor = made.at(367);
  ASSERT_EQ(editor.GraphicFloorItem->scalewidth(), 2 * floor.width);
  ASSERT_EQ(editor.GraphicFloorItem->scaleheight(), 2 * floor.height);
  // Each picture pixel fills a block of 2 x 2. Point (7, 3) belongs to pixel (3, 1), index 1 * 6 +
  // 3 = 9.
  for (int y = 0; y < 2 * floor.height; ++y)
    for (int x = 0; x < 2 * floor.width; ++x)
      ASSERT_EQ(editor.GraphicFloorItem->point(x, y) & 0xFFFFFF,
                colour(floor.pixels[static_cast<std::size_t>((y / 2) * floor.width + x / 2)]))
          << x << "," << y;

  editor.FloorGraphic->setText("0"); // record 1: picture 362, which the file lacks
  EXPECT_EQ(editor.GraphicFloorItem->scalewidth(), 0);
  EXPECT_EQ(editor.GraphicFloorItem->scaleheight(), 0);
}

TEST_F(ObjectEditorBaseTest, TypeAndComboBoxesClampAndFollowTheirNamesAndChooser) {
  // Combo records count from 1 and the list from 0, so record 44 is the entry numbered 43. The
  // value 255 stands for no attack and is listed as a dash.
  tables::gametables().f560.Combo(44) = {3, 255, 4, 0, 0, 0, 0, 0};
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  ASSERT_EQ(editor.CBCombo->listcount(), 44);
  EXPECT_EQ(editor.CBCombo->itemText(0), " 0 attack 0/attack 0/attack 0");
  EXPECT_EQ(editor.CBCombo->itemText(43), " 43 attack 3/-/attack 4");

  editor.Combo->setText("50");
  EXPECT_EQ(editor.Combo->text(), " 43");
  EXPECT_EQ(editor.obj.Combos, 43);
  EXPECT_EQ(editor.CBCombo->listindex(), 43);
  // The other direction: a choice in the list has to reach both obj and the number box.
  editor.CBCombo->setlistindex(2);
  EXPECT_EQ(editor.obj.Combos, 2);
  EXPECT_EQ(editor.Combo->text(), " 2");

  editor.ItemType->setText("250");
  EXPECT_EQ(editor.ItemType->text(), " 199");
  EXPECT_EQ(editor.obj.ItemType, 199);
  EXPECT_EQ(editor.ItemName->text(), "type 199");

  // Clamped, not wrapped: 70000 cut to 16 bits would be 4464, whose bit 0 is clear, and the first
  // shape would be hidden.
  editor.WearLocs->setText("70000");
  EXPECT_EQ(editor.WearLocs->text(), " 65535");
  EXPECT_FALSE(editor.findChild<ui::Shape*>("IWearRect1")->isHidden());
}

// Clamping applies to typed values, not to loaded ones. If loading clamped type 250 to 199,
// pressing Ok without an edit would change the object.
TEST_F(ObjectEditorBaseTest, LoadingKeepsStoredValuesThatNoControlCanShow) {
  tables::obj& live = tables::gametables().f559.obj(9);
  live.ItemType = 250;
  live.Combos = 60;
  live.FloorGraphic = 200;
  live.WearLocs = 65535;
  MiscObjectEditor& editor = edit<MiscObjectEditor>(9);
  EXPECT_EQ(editor.obj.ItemType, 250);
  EXPECT_EQ(editor.obj.Combos, 60);
  EXPECT_EQ(editor.obj.FloorGraphic, 200);
  EXPECT_EQ(editor.obj.WearLocs, 65535);
  EXPECT_EQ(editor.ItemName->text(), "(no type 250)");
  EXPECT_EQ(editor.ItemType->text(), " 250");
  EXPECT_EQ(editor.Combo->text(), " 60");
  EXPECT_EQ(editor.CBCombo->listindex(), -1);
  EXPECT_EQ(editor.parenttype, 3); // set after init by the opening
}

TEST_F(ObjectEditorBaseTest, OkWritesOnlyTheObjectAndCancelWritesNothing) {
  // Brings the bytes up to date with the tables first, so that the later comparison shows nothing
  // but what the editors did.
  tables::gametables().f559.update();
  const core::ItemBytes before = item559();
  {
    MiscObjectEditor& editor = edit<MiscObjectEditor>(2);
    editor.ItemType->setText("12");
    editor.FloorGraphic->setText("40");
    editor.Cancel->click();
    EXPECT_TRUE(editor.isHidden());
  }
  {
    MiscObjectEditor& editor = edit<MiscObjectEditor>(2);
    editor.Combo->setText("3");
    editor.close(); // the close box
  }
  deletelater();
  EXPECT_TRUE(openeditors().empty());
  EXPECT_EQ(item559(), before);
  EXPECT_EQ(tables::gametables().f559.obj(2).ItemType, 0);

  MiscObjectEditor& editor = edit<MiscObjectEditor>(2);
  editor.ItemType->setText("12");
  editor.Combo->setText("3");
  editor.FloorGraphic->setText("40");
  editor.WearLocs->setText("1025");
  editor.Ok->click();
  EXPECT_TRUE(editor.isHidden());
  tables::obj& live = tables::gametables().f559.obj(2);
  EXPECT_EQ(live.ItemType, 12);
  EXPECT_EQ(live.Combos, 3);
  EXPECT_EQ(live.FloorGraphic, 40);
  EXPECT_EQ(live.WearLocs, 1025);
  // No update() is called before this line, so Ok itself must have brought the item's bytes up to
  // date.
  EXPECT_NE(item559(), before);
  live = tables::obj{}; // undone, the item is as before: nothing else changed
  tables::gametables().f559.update();
  EXPECT_EQ(item559(), before);
}

TEST_F(ObjectEditorBaseTest, TheFloorGraphicEditButtonOpensNothing) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  // Counts hidden top-level widgets too, so a window that was created but never shown would also
  // be noticed.
  const int windows = static_cast<int>(QApplication::topLevelWidgets().size());
  editor.FloorGraphicEdit->click();
  EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windows);
}

TEST_F(ObjectEditorBaseTest, AWindowTheEditorOpenedClosesWithIt) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  // Has no parent, so Qt does not delete it along with the editor: it goes only if the editor
  // closes it. The deletion is deferred, hence deletelater() before the check, and the QPointer
  // then reads null.
  auto* chooser = new QWidget(nullptr, Qt::Window);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  chooser->show();
  editor.dlg_itemtypechooser = chooser;
  const QPointer<QWidget> watched(chooser);
  editor.Cancel->click();
  deletelater();
  EXPECT_EQ(watched, nullptr);
}

class NoPicturesTest : public ObjectEditorTest {};

TEST_F(NoPicturesTest, PicturesTheFileLacksDrawNothing) {
  MiscObjectEditor& editor = edit<MiscObjectEditor>(1);
  EXPECT_EQ(editor.GraphicInventory->point(0, 0), editor.GraphicInventory->backcolor());
  EXPECT_EQ(editor.GraphicInventory->point(100, 60), editor.GraphicInventory->backcolor());
  EXPECT_EQ(editor.GraphicFloorItem->scalewidth(), 0);
}

} // namespace
} // namespace editortests
