/*
 * Tests the palette picker, first alone and then as opened from the monster graphic editor. The
 * picker edits a copy of the palette in palettecolors, answers a colour number into the text box
 * given as txtbox, and deletes itself once closed. Three stages of storage have to be told apart:
 * the picker's copy, the live table 558, and the encoded item 558. Ok carries the edits through to
 * the item, UseNone stops at the live table, and Cancel changes neither.
 */
#include "editors/graphicinfo/paletteeditor.h"

#include "tests/editors/graphicinfo/graphicinfofixture.h"

#include "editors/graphicinfo/monstergraphicinfoeditor.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/imageswatch.h"
#include "platform/ui/listbox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QMouseEvent>
#include <QPointer>

namespace editortests {
namespace {

using editors::PaletteEditor;

// Sends the press straight to the widget's handlers, so the selection has already changed when
// this returns.
void press(QWidget& widget, Qt::MouseButton button) {
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// Gives the picker a stand-alone text box to answer into, so these tests need no editor behind it.
class PaletteEditorTest : public GraphicInfoTest {
protected:
  // A picker opened by the protocol for colour c, answering into opener.
  PaletteEditor& openpicker(std::int16_t c) {
    // Nothing here deletes the picker: it goes by itself after closing, and the QPointer then
    // turns null, which is how the tests see that it was unloaded.
    picker = new PaletteEditor();
    picker->init();
    picker->txtbox = &opener;
    picker->selectpalette(c);
    picker->showmodeless();
    return *picker;
  }
  // The encoded bytes, which stay as they are while only the live table changes.
  core::ItemBytes stored558() const { return core::thegraphics().getgitemdata(558); }
  tables::file558& live() { return tables::gametables().f558; }

  QWidget openerwindow;
  ui::TextBox opener{&openerwindow, "ColorA"};
  QPointer<PaletteEditor> picker;
};

// Colour 0 means that no entry is selected, so the frame and the nibble boxes stay hidden. Ok
// still has work to do: it answers 0 and writes the palette out.
TEST_F(PaletteEditorTest, OpenedForColourZeroFramesNothingAndOkStillStoresAndReencodes) {
  const core::ItemBytes before = stored558();
  live().setpallete(2, 3, 0x0123); // in the live table only, not yet in the item
  PaletteEditor& editor = openpicker(0);
  EXPECT_EQ(editor.windowTitle(), "Palette Editor");
  EXPECT_EQ(editor.selectedpalette, 0);
  EXPECT_FALSE(editor.SelectedBox->isVisible());
  for (ui::TextBox* box : {editor.Byte0, editor.Red, editor.Green, editor.Blue})
    EXPECT_FALSE(box->isVisible());
  // Entries count from 1 through the 13 colours of light level 1, then level 2 and so on: colour 2
  // at level 3 is 2 * 13 + 2 = 28.
  EXPECT_EQ(editor.palettecolors[2 * 13 + 2], 0x0123);

  int changes = 0;
  QObject::connect(&opener, &ui::TextBox::Change, [&] { ++changes; });
  editor.Ok->click();
  EXPECT_EQ(opener.text(), " 0");
  EXPECT_EQ(changes, 1);
  EXPECT_NE(stored558(), before);
  // Decoded into a table of its own, because the live one held the value before Ok and would prove
  // nothing about the item.
  tables::file558 decoded(core::thegraphics());
  decoded.load(stored558());
  EXPECT_EQ(decoded.palette(2, 3), 0x0123);
  EXPECT_FALSE(editor.isVisible());
  // Deferred deletes wait for an event loop, which the test never enters, so they are delivered by
  // hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(picker.isNull()); // unloaded
}

// selectedpalette counts from 1 and ColorList from 0, so swatch 30 is entry 31. The answer drops
// the light level: (31 - 1) % 13 + 1 = 5.
TEST_F(PaletteEditorTest, APressOnAnySwatchSelectsItAndOkAnswersItsRow) {
  PaletteEditor& editor = openpicker(5);
  EXPECT_EQ(editor.selectedpalette, 5);
  // Column 0 (light level 1), row 4 (colour 5).
  EXPECT_EQ(editor.SelectedBox->pos(), editor.ColorList[4]->pos());
  EXPECT_EQ(editor.ColorList[4]->pos() - editor.ColorList[0]->pos(), QPoint(0, 4 * 16));
  EXPECT_EQ(editor.SelectedBox->size(), QSize(57, 17));
  EXPECT_TRUE(editor.Red->isVisible());

  press(*editor.ColorList[30], Qt::RightButton); // entry 31: level 3, colour 5
  EXPECT_EQ(editor.selectedpalette, 31);
  EXPECT_EQ(editor.SelectedBox->pos(), editor.ColorList[30]->pos());
  EXPECT_EQ(editor.ColorList[30]->pos() - editor.ColorList[0]->pos(), QPoint(2 * 56, 4 * 16));
  // Entry 91 = 7 * 13 is colour 13 of light level 7.
  press(*editor.ColorList[90], Qt::LeftButton);
  EXPECT_EQ(editor.selectedpalette, 91);
  press(*editor.ColorList[30], Qt::MiddleButton);
  EXPECT_EQ(editor.selectedpalette, 31);

  editor.Ok->click();
  EXPECT_EQ(opener.text(), " 5");
}

// The word holds four nibbles, from the top Byte0, Red, Green and Blue. Each edit must leave the
// other three alone.
TEST_F(PaletteEditorTest, NibbleBoxesEditTheirBitsAndRecolourTheSwatch) {
  live().setpallete(4, 1, 0x1234);
  PaletteEditor& editor = openpicker(4);
  EXPECT_EQ(editor.Byte0->text(), " 1");
  EXPECT_EQ(editor.Red->text(), " 2");
  EXPECT_EQ(editor.Green->text(), " 3");
  EXPECT_EQ(editor.Blue->text(), " 4");
  EXPECT_EQ(editor.palettecolors[4], 0x1234); // loading the boxes stored the same nibbles

  editor.Red->setText("20");
  EXPECT_EQ(editor.palettecolors[4], 0x1F34);
  EXPECT_EQ(editor.Red->text(), " 15");
  editor.Byte0->setText("0");
  editor.Red->setText("7");
  EXPECT_EQ(editor.palettecolors[4], 0x0734);
  // A nibble step is worth 36: 7, 3 and 4 become 252, 108 and 144.
  EXPECT_EQ(editor.ColorList[3]->backcolor(), RGB(252, 108, 144));
  EXPECT_EQ(live().palette(4, 1), 0x1234); // the live table waits for Ok
}

// Words up to 0x0777 show their nibbles, with the blue 8 of 0x0708 appearing at the full 252. The
// words above it, 0x0780, 0x1000 and 0xF777, show black as a whole.
TEST_F(PaletteEditorTest, SwatchesShowTheGameColourOfTheirWord) {
  struct Case {
    std::int32_t word;
    COLORREF shown;
  };
  const Case cases[] = {{0x0708, RGB(252, 0, 252)}, {0x0780, RGB(0, 0, 0)},    {0x1000, RGB(0, 0, 0)},
                        {0xF777, RGB(0, 0, 0)},     {0, RGB(0, 0, 0)},         {0x0777, RGB(252, 252, 252)},
                        {0x0123, RGB(36, 72, 108)}, {0x0077, RGB(0, 252, 252)}};
  // The cases go to colours 1 to 8 of light level 7, which are the swatches from index 6 * 13 on.
  std::int16_t colour = 1;
  for (const Case& c : cases)
    live().setpallete(colour++, 7, c.word);
  PaletteEditor& editor = openpicker(0);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(editor.ColorList[6 * 13 + k]->backcolor(), cases[k].shown) << std::hex << cases[k].word;
}

TEST_F(PaletteEditorTest, CancelAndTheCloseBoxStoreNothingAndAnswerNothing) {
  opener.setText(" 9");
  for (bool closebox : {false, true}) {
    PaletteEditor& editor = openpicker(9);
    // An unconfirmed edit, so that there is something for either way of closing to drop.
    editor.Red->setText("3");
    if (closebox)
      editor.close();
    else
      editor.Cancel->click();
    EXPECT_EQ(live().palette(9, 1), 0);
    EXPECT_EQ(opener.text(), " 9");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
  }
}

// The opener may be destroyed while the picker is open. Ok must then skip the answer without
// touching the dead box, yet still store the palette.
TEST_F(PaletteEditorTest, AnOpenerThatHasGoneGetsNoAnswerButThePaletteIsStored) {
  auto* gone = new ui::TextBox(nullptr, "ColorB");
  PaletteEditor& editor = openpicker(2);
  editor.txtbox = gone;
  editor.Green->setText("5");
  delete gone;
  editor.Ok->click();
  EXPECT_EQ(live().palette(2, 1), 0x0050);
  EXPECT_EQ(opener.text(), "");
}

// Opening a file replaces the tables the picker was filled from, so it has to close without
// writing its older copy over them.
TEST_F(PaletteEditorTest, OpeningAFileClosesThePickerWithoutStoringItsPalette) {
  PaletteEditor& editor = openpicker(1);
  editor.Blue->setText("7");
  window->openfile(QString::fromStdString(datfile.string()));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(picker.isNull());
  EXPECT_EQ(live().palette(1, 1), 0);
  EXPECT_EQ(opener.text(), "");
}

// The picker of the monster graphic-info editor.
using ColourPickerTest = GraphicInfoTest;

// UseNone answers 0 and puts the edited palette into the live table, while the opener's Cancel
// drops just the opener's own copy. Colour 3 therefore stays changed although the record gets its
// ColorA back.
TEST_F(ColourPickerTest, UseNoneCommitsThePaletteThatTheOpenersCancelDoesNotUndo) {
  tables::file558& live = tables::gametables().f558;
  live.monstergraphicinfo(1).setcolora(3);
  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  auto& editor = open<editors::MonsterGraphicInfoEditor>("GIMonsters");
  EXPECT_EQ(editor.ColorA->text(), " 3");
  editor.BColorA->click();
  PaletteEditor* picker = shownpicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->selectedpalette, 3);
  picker->Red->setText("6");
  picker->UseNone->click();
  EXPECT_EQ(editor.ColorA->text(), " 0");
  EXPECT_EQ(editor.monstergraphicinfos(1).ColorA(), 0);
  EXPECT_EQ(editor.BColorA->backcolor(), RGB(0, 0, 0));

  editor.Cancel->click();
  EXPECT_EQ(live.monstergraphicinfo(1).ColorA(), 3);
  EXPECT_EQ(live.palette(3, 1), 0x0600);
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before); // not re-encoded
}

// The picker answers into a text box, not into a record, so the answer goes to whichever record
// the box shows at that moment: row 6, record 7, and not the record 3 it was opened for.
TEST_F(ColourPickerTest, APickerConfirmedAfterAnotherRecordWasChosenStoresIntoThatRecord) {
  tables::gametables().f558.setpallete(6, 1, 0x0700);
  auto& editor = open<editors::MonsterGraphicInfoEditor>("GIMonsters");
  editor.MonsterGraphicInfoList->setlistindex(2);
  editor.BColorB->click();
  PaletteEditor* picker = shownpicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->selectedpalette, 0);
  editor.MonsterGraphicInfoList->setlistindex(6);
  // Entry 19 differs from the answer, which is 6 without its light level. The swatch then shows
  // that colour at level 1, 0x0700.
  picker->selectpalette(6 + 13); // colour 6 at light level 2
  picker->Ok->click();
  EXPECT_EQ(editor.ColorB->text(), " 6");
  EXPECT_EQ(editor.monstergraphicinfos(7).ColorB(), 6);
  EXPECT_EQ(editor.monstergraphicinfos(3).ColorB(), 0);
  EXPECT_EQ(editor.BColorB->backcolor(), RGB(252, 0, 0));
}

} // namespace
} // namespace editortests
