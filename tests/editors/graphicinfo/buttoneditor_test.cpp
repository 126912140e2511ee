/*
 * Tests the editor for the 152 clickable screen areas held in graphics item 561. Each test opens
 * the window through the fixture, types into its boxes, and reads back the editor's working copy,
 * the outline or the live table. Edits stay in the working copy until Ok writes them to the table;
 * Cancel or a new opening drops them. A second fixture loads a file with a shorter item, to check
 * that its size and its unreachable buttons stay as they are.
 */
#include "editors/graphicinfo/buttoneditor.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "platform/ui/textview.h"
#include "tables/gametables.h"

#include <random>

namespace editortests {
namespace {

using editors::ButtonEditor;

constexpr int inventoryitem = 17;

class ButtonEditorTest : public EditorTest {
protected:
  std::map<int, fixtures::Img1Sample> pictures() const override {
    // The fixed seed gives the same pixels on every call, so a test can call pictures() again to
    // get what the loaded file holds.
    std::mt19937 random(5);
    return {{inventoryitem, fixtures::randomimg1(random, 224, 136)}};
  }

  ButtonEditor& openeditor() { return open<ButtonEditor>("GIClickableButtons"); }
  // Corners come here as x1, y1, x2, y2, while numbers() lists them as x1, x2, y1, y2. The outline
  // can be reversed in between, so check it only after all four boxes are set.
  static void type(ButtonEditor& editor, int x1, int y1, int x2, int y2) {
    editor.GX1->setText(QString::number(x1));
    editor.GY1->setText(QString::number(y1));
    editor.GX2->setText(QString::number(x2));
    editor.GY2->setText(QString::number(y2));
  }
  static std::vector<std::int32_t> numbers(const tables::csbbutton& b) {
    return {b.word0, b.x1, b.x2, b.y1, b.y2, b.button};
  }
};

TEST_F(ButtonEditorTest, OpensOnButtonOneOverTheGameScreenAtTwiceItsSize) {
  // Set before opening, because the window copies the table when it opens. 40000 lies above the
  // signed 16-bit range and must still be shown as a positive number.
  tables::gametables().f561.csbbutton(1).x1 = 3;
  tables::gametables().f561.csbbutton(1).button = 40000;
  ButtonEditor& editor = openeditor();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Button Editor");
  ASSERT_EQ(editor.CGCSBButtonList->listcount(), 152);
  EXPECT_EQ(editor.CGCSBButtonList->cell(0, 0), "001");
  EXPECT_EQ(editor.CGCSBButtonList->cell(0, 1), "Top left dialog button");
  EXPECT_EQ(editor.CGCSBButtonList->cell(151, 0), "152");
  EXPECT_EQ(editor.CGCSBButtonList->listindex(), 0);
  EXPECT_EQ(editor.GName->text(), "Top left dialog button");
  EXPECT_TRUE(editor.GDescription->text().isEmpty());
  EXPECT_EQ(editor.GX1->text(), " 3");
  EXPECT_EQ(editor.GButton->text(), " 40000");

  // The picture's own pixels start at (224, 112) of the window.
  EXPECT_EQ(editor.ImageA->mapTo(&editor, QPoint(ui::PictureBox::border, ui::PictureBox::border)),
            QPoint(224, 112));
  ASSERT_EQ(editor.ImageA->scalewidth(), 640);
  ASSERT_EQ(editor.ImageA->scaleheight(), 400);
  // The inventory panel is the file's own picture, at twice its size.
  const fixtures::Img1Sample inventory = pictures().at(inventoryitem);
  const core::graphics& store = core::thegraphics();
  // The panel starts 66 pixels down and doubles each picture pixel, so 224 x 136 becomes 448 x
  // 272. Steps of 3 hit both even and odd positions of the doubled pixels. Picture index 16 is
  // expected in colour 0.
  for (int y = 0; y < 272; y += 3)
    for (int x = 0; x < 448; x += 3) {
      const int index = inventory.pixels[static_cast<std::size_t>((y / 2) * 224 + x / 2)];
      ASSERT_EQ(editor.ImageA->point(x, 66 + y) & 0xFFFFFF,
                store.getpalette(store.gPALETTE_MAIN, index == 16 ? 0 : index) & 0xFFFFFF)
          << x << "," << y;
    }
  EXPECT_EQ(editor.ImageA->point(0, 400 - 1) & 0xFFFFFF, 0u); // below the panels
  // A panel whose picture the file lacks is a framed grey panel.
  EXPECT_EQ(editor.ImageA->point(0, 0) & 0xFFFFFF, 0xA0A0A0u);
  EXPECT_EQ(editor.ImageA->point(10, 10) & 0xFFFFFF, 0x505050u);
}

TEST_F(ButtonEditorTest, TheOutlineCoversTheAreaAtTwiceItsSize) {
  ButtonEditor& editor = openeditor();
  struct Case {
    int x1, y1, x2, y2;
    QRect outline;
  };
  // The left edge is 224 + 1 + 2 * x1 and the width 2 * (x2 - x1) + 1, with top and height alike
  // from 112. For 10, 20, 30, 25 this gives 225 + 20 = 245, 113 + 40 = 153, 41 and 11. A reversed
  // pair shrinks that side to 1, and large corners are not clipped to the screen.
  for (const Case& c :
       {Case{10, 20, 30, 25, {245, 153, 41, 11}}, Case{30, 20, 10, 25, {285, 153, 1, 11}}, // x2 below x1
        Case{10, 25, 30, 20, {245, 163, 41, 1}},                                           // y2 below y1
        Case{319, 199, 400, 300, {863, 511, 163, 203}}, // beyond the screen
        Case{65535, 65535, 65535, 65535, {131295, 131183, 1, 1}}}) {
    type(editor, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(editor.RectShape->rect(), c.outline) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  // The last case leaves 65535 in all four corners; the two numbers that were not typed stay 0.
  EXPECT_EQ(numbers(editor.clickablebuttons(1)),
            (std::vector<std::int32_t>{0, 65535, 65535, 65535, 65535, 0}));
}

TEST_F(ButtonEditorTest, TypedValuesAreClampedToAWord) {
  ButtonEditor& editor = openeditor();
  // An entry above the range is stored as the limit and the box itself is rewritten to match; an
  // empty box counts as 0.
  editor.GWord0->setText("70000");
  EXPECT_EQ(editor.clickablebuttons(1).word0, 65535);
  EXPECT_EQ(editor.GWord0->text(), " 65535");
  editor.GWord0->setText("");
  EXPECT_EQ(editor.clickablebuttons(1).word0, 0);
  EXPECT_EQ(editor.GWord0->text(), " 0");
}

TEST_F(ButtonEditorTest, OkStoresTheSixNumbersAndCancelOrReopeningDropsEdits) {
  tables::file561& live = tables::gametables().f561;
  ButtonEditor& editor = openeditor();
  editor.GWord0->setText("9");
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(live.csbbutton(1).word0, 0);
  // Opening again returns the same window object, so the dropped edit shows that the values were
  // loaded anew.
  EXPECT_EQ(&openeditor(), &editor);
  EXPECT_EQ(editor.GWord0->text(), " 0");

  // Rows count from 0 and buttons from 1, so row 151 is button 152.
  editor.CGCSBButtonList->setlistindex(151);
  EXPECT_EQ(editor.selectedcsbbutton, 152);
  EXPECT_EQ(editor.GName->text(), "Unused");
  editor.GWord0->setText("1");
  editor.GButton->setText("6");
  type(editor, 2, 4, 3, 5);
  // Leaving button 152 with unsaved edits must keep them: one Ok has to store both this button and
  // 152.
  editor.CGCSBButtonList->setlistindex(28);
  editor.GY2->setText("65000");
  editor.Ok->click();
  EXPECT_FALSE(editor.isVisible());
  // Reading the file back shows that the values reached the item, not just the table. The
  // reference live is used across the reload, so the table object must stay in place.
  saveandreopen();
  EXPECT_EQ(numbers(live.csbbutton(152)), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(live.csbbutton(29).y2, 65000);
  // 2052 bytes are 171 records of 12 bytes: the 152 buttons and 19 further slots after button 28.
  EXPECT_EQ(core::thegraphics().getgitemsize(561), 2052);
}

// A 2,004-byte item holds buttons 1..148 only: the last four are shown but
// cannot be edited, since the item keeps no room for them.
class ShortButtonItemTest : public ButtonEditorTest {
protected:
  void SetUp() override {
    // The base set-up comes first, since the window it provides is used below to open the second
    // file.
    ButtonEditorTest::SetUp();
    fixtures::GraphicsDat dat = mainwindowtests::validdat();
    fixtures::DatBytes item(2004, 0);
    // Each word gets its own index modulo 200, which fits in the low byte. The first byte of each
    // pair stays 0, so words are stored high byte first.
    for (std::size_t i = 0; i < item.size(); i += 2)
      item[i + 1] = static_cast<std::uint8_t>(i / 2 % 200); // low bytes of the words
    dat.items[561] = fixtures::plainitem(item);
    shortitem = item;
    window->openfile(QString::fromStdString(writedat("short.dat", dat).string()));
    ASSERT_EQ(core::thegraphics().getgitemsize(561), 2004);
  }
  fixtures::DatBytes shortitem;
};

TEST_F(ShortButtonItemTest, OkKeepsTheItemAt2004BytesAndTheLastFourAreReadOnly) {
  ButtonEditor& editor = openeditor();
  // Row 147 is button 148, the last one the item has room for: (148 + 19) * 12 = 2004.
  editor.CGCSBButtonList->setlistindex(147);
  EXPECT_TRUE(editor.GX1->isEnabled());
  editor.CGCSBButtonList->setlistindex(148);
  EXPECT_EQ(editor.selectedcsbbutton, 149);
  for (ui::TextBox* box : {editor.GWord0, editor.GButton, editor.GX1, editor.GY1, editor.GX2, editor.GY2})
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
  editor.GX1->setText("12"); // by code: still not stored
  EXPECT_EQ(editor.clickablebuttons(149).x1, 0);
  editor.CGCSBButtonList->setlistindex(0);
  EXPECT_TRUE(editor.GX1->isEnabled());

  editor.Ok->click();
  // Comparing the whole item also covers the 19 slots between buttons 28 and 29, which no row
  // shows.
  EXPECT_EQ(core::thegraphics().getgitemdata(561), shortitem);

  openeditor().CGCSBButtonList->setlistindex(147);
  editor.GButton->setText("4321");
  editor.Ok->click();
  saveandreopen();
  EXPECT_EQ(core::thegraphics().getgitemsize(561), 2004);
  EXPECT_EQ(tables::gametables().f561.csbbutton(148).button, 4321);
  // Button k starts at word 6 * (k - 1), and from button 29 on 19 slots later. Button 29 therefore
  // starts at word 6 * 47 = 282, which was filled with 282 % 200 = 82. Button 148 is left out
  // because its last number was edited above.
  for (std::int16_t k = 1; k <= 147; ++k)
    ASSERT_EQ(tables::gametables().f561.csbbutton(k).word0, 6 * (k <= 28 ? k - 1 : k - 1 + 19) % 200) << k;
}

} // namespace
} // namespace editortests
