/*
 * Checks the palette editor that the creature editor opens: which tables it loads, how it clamps
 * and colours entries, and when it stores them. Each click on the opener's button gives a new
 * editor with its own copy of the D2 and D3 monster tables. Ok writes both copies to the live
 * tables, even when the opener is gone; other ways of closing write nothing.
 */
#include "editors/placement/custompaletteeditor.h"

#include "platform/ui/colourswatch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/textbox.h"
#include "tests/editors/placement/creaturetest.h"

#include <algorithm>

namespace {

using editors::CustomPaletteEditor;

class CustomPaletteTest : public placementtests::CreatureTest {
protected:
  // The new editor that the opener's "Edit Palette" shows.
  CustomPaletteEditor& openpalette(editors::CreatureGraphicInfoEditor& opener) {
    // Several palette editors can be open at once, so the new one is found by comparing the lists
    // before and after the click.
    const std::vector<CustomPaletteEditor*> before = paletteeditors();
    opener.PaletteInfo->click();
    for (CustomPaletteEditor* editor : paletteeditors())
      if (std::find(before.begin(), before.end(), editor) == before.end())
        return *editor;
    ADD_FAILURE() << "no new editor";
    return *before.front();
  }
  // Finds the box by its name, such as "D2Color(4)". The index counts from 0, so box 4 edits table
  // entry 5.
  static ui::TextBox& box(CustomPaletteEditor& editor, const char* table, int i) {
    return *editor.findChild<ui::TextBox*>(QString("%1Color(%2)").arg(table).arg(i));
  }
  static COLORREF swatch(CustomPaletteEditor& editor, const char* name, int i) {
    return editor.findChild<ui::ColourSwatch*>(QString("%1(%2)").arg(name).arg(i))->backcolor();
  }
  static void click(CustomPaletteEditor& editor, const char* button) {
    editor.findChild<ui::CommandButton*>(button)->click();
  }
  static tables::file558& live() { return tables::gametables().f558; }
};

TEST_F(CustomPaletteTest, OpensOnTheOpenersTablesClampedTo159AndShowsTheColoursTheySelect) {
  // Above the limit of 159, so the editor shows 159 while the table keeps 200 until Ok.
  live().setd2monsterpalette(5, 200);
  live().setd3monsterpalette(1, 145);
  live().setd2flooritempalette(1, 77); // another kind's table is not shown
  CustomPaletteEditor& editor = openpalette(creatures());
  EXPECT_EQ(editor.windowTitle(), "Custom Palette Editor");
  EXPECT_EQ(editor.returnTo, 3);
  EXPECT_EQ(box(editor, "D2", 4).text(), " 159");
  EXPECT_EQ(editor.getd2palette(5), 159);
  // 159 / 10 rounds to 16, one past the last main colour 15, and the swatch turns black.
  EXPECT_EQ(swatch(editor, "D2ColorButton", 4), 0u); // main colour 16: black
  EXPECT_EQ(box(editor, "D3", 0).text(), " 145");
  EXPECT_EQ(swatch(editor, "D3ColorButton", 0), maincolour(14)); // 14.5 to even
  EXPECT_EQ(box(editor, "D2", 0).text(), " 0");
  for (int c : {0, 3, 15})
    EXPECT_EQ(swatch(editor, "MasterColorButton", c), maincolour(c)) << c;
  EXPECT_EQ(live().d2monsterpalette(5), 200); // nothing stored before Ok

  click(editor, "Ok");
  // Ok stores the clamped value although nobody typed in the box.
  EXPECT_EQ(live().d2monsterpalette(5), 159);
  EXPECT_EQ(live().d3monsterpalette(1), 145);
  EXPECT_EQ(live().d2flooritempalette(1), 77);
  EXPECT_TRUE(paletteeditors().empty());
}

TEST_F(CustomPaletteTest, TypedEntriesAreClampedAndCancelOrTheCloseBoxStoreNothing) {
  const struct {
    const char* typed;
    const char* shown;
    int stored;
    // The colour is the stored value divided by 10 with halves to even: 150 gives 15 and 25 gives
    // 2. Text that is no number counts as 0.
    int colour;
  } cases[] = {{"300", " 159", 159, 16}, {"abc", " 0", 0, 0}, {"150", " 150", 150, 15}, {"25", " 25", 25, 2}};
  // Each way of leaving gets a fresh editor, since both close it.
  for (const char* leave : {"Cancel", "close box"}) {
    CustomPaletteEditor& editor = openpalette(creatures());
    for (const auto& c : cases) {
      box(editor, "D3", 7).setText(c.typed);
      EXPECT_EQ(box(editor, "D3", 7).text(), c.shown) << c.typed;
      EXPECT_EQ(editor.getd3palette(8), c.stored) << c.typed;
      EXPECT_EQ(swatch(editor, "D3ColorButton", 7), c.colour >= 16 ? 0u : maincolour(c.colour)) << c.typed;
    }
    if (std::string(leave) == "Cancel")
      click(editor, "Cancel");
    else
      editor.close();
    // The last entry typed was 25, so a 0 here shows that leaving stored nothing.
    EXPECT_EQ(live().d3monsterpalette(8), 0) << leave;
    EXPECT_TRUE(paletteeditors().empty()) << leave;
  }
}

TEST_F(CustomPaletteTest, TwoEditorsFromOneOpenerEachStoreTheirTablesTheLastOkWinning) {
  editors::CreatureGraphicInfoEditor& opener = creatures();
  CustomPaletteEditor& first = openpalette(opener);
  CustomPaletteEditor& second = openpalette(opener);
  ASSERT_NE(&first, &second);
  box(first, "D2", 0).setText("10");
  box(second, "D2", 0).setText("20");
  box(second, "D3", 15).setText("30");
  // The first editor stores its own D3 table as well, in which entry 16 is still 0.
  click(first, "Ok");
  EXPECT_EQ(live().d2monsterpalette(1), 10);
  EXPECT_EQ(live().d3monsterpalette(16), 0);
  click(second, "Ok");
  // The second editor was opened before the first stored its 10, and its own 20 replaces it.
  EXPECT_EQ(live().d2monsterpalette(1), 20);
  EXPECT_EQ(live().d3monsterpalette(16), 30);
}

TEST_F(CustomPaletteTest, OkAfterTheOpenerClosedOrWentAwayStillStoresTheTables) {
  editors::CreatureGraphicInfoEditor& opener = creatures();
  CustomPaletteEditor& afterclose = openpalette(opener);
  // Both editors are opened while the opener is there: one is used after the opener closed, the
  // other after it was deleted.
  CustomPaletteEditor& afterdelete = openpalette(opener);
  opener.Cancel->click();
  box(afterclose, "D2", 2).setText("40");
  click(afterclose, "Ok");
  EXPECT_EQ(live().d2monsterpalette(3), 40);
  // Ok in the palette must not bring the closed opener back.
  EXPECT_FALSE(opener.isVisible());

  mainwindow::editorregistry().closeall(); // the opener is deleted
  // Carries out deletions that were put off with deleteLater(), which otherwise wait for an event
  // loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  box(afterdelete, "D3", 2).setText("50");
  click(afterdelete, "Ok");
  EXPECT_EQ(live().d3monsterpalette(3), 50);
}

TEST_F(CustomPaletteTest, OpeningAFileClosesTheEditorWithoutStoringItsTables) {
  CustomPaletteEditor& editor = openpalette(creatures());
  editor.D2Color[0]->setText("90");
  // Opening the file may delete the palette editor, so the reference is not used after this line.
  window->openfile(QString::fromStdString(datfile.string()));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(paletteeditors().empty());
  // The file holds 0 here, so the typed 90 did not reach the newly loaded tables.
  EXPECT_EQ(live().d2monsterpalette(1), 0);
}

} // namespace
