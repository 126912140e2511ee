/*
 * Checks a viewer for the animation records of table 558 that has no Ok button: its boxes accept
 * typing, but nothing typed is stored. SetUp() gives the records recognisable numbers, shown()
 * reads the eight boxes and record() builds the texts expected in them. Selecting a list row loads
 * the record one above the row number.
 */
#include "editors/graphicinfo/teleportereditor.h"

#include "tests/editors/editorfixture.h"

#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editortests {
namespace {

using editors::TeleporterEditor;

class TeleporterEditorTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Record n holds n, n + 10, ... n + 70 in its eight members.
    for (std::int16_t n = 1; n <= 12; ++n) {
      // Filled in the live table before an editor opens. Twelve records are filled although the
      // list has ten rows.
      tables::animationinfo& record = tables::gametables().f558.animationinfo(n);
      std::uint8_t v = static_cast<std::uint8_t>(n);
      // The order here has to match the order of the boxes in shown(), because record() counts on
      // the k-th member holding n + 10 * k.
      for (std::uint8_t* member :
           {&record.graphicaddress, &record.graphicrand, &record.TransparentPixel, &record.GraphicNum,
            &record.width, &record.height, &record.srcx, &record.srcy}) {
        *member = v;
        v = static_cast<std::uint8_t>(v + 10);
      }
    }
  }

  static std::vector<QString> shown(TeleporterEditor& editor) {
    std::vector<QString> texts;
    for (ui::TextBox* box : {editor.GGraphicAddress, editor.GGraphicRand, editor.GTransparentPixel,
                             editor.GGraphicNum, editor.GWidth, editor.GHeight, editor.GSrcX, editor.GSrcY})
      texts.push_back(box->text());
    return texts;
  }
  // For n = 5 this gives 5, 15, 25 and so on up to 75, each with the leading space the boxes put
  // before a number.
  static std::vector<QString> record(int n) {
    std::vector<QString> texts;
    for (int k = 0; k < 8; ++k)
      texts.push_back(QStringLiteral(" %1").arg(n + 10 * k));
    return texts;
  }
};

TEST_F(TeleporterEditorTest, OpensOnRecordOneAtD3CenterWithOnlyCancel) {
  TeleporterEditor& editor = open<TeleporterEditor>("GITeleporterInfo");
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Teleporter Editor");
  ASSERT_EQ(editor.CGLocationList->listcount(), 10);
  EXPECT_EQ(editor.CGLocationList->listindex(), 0);
  EXPECT_EQ(editor.CGLocationList->cell(0, 0), "00");
  EXPECT_EQ(editor.CGLocationList->cell(0, 1), "D3 Center");
  EXPECT_EQ(editor.CGLocationList->cell(9, 0), "09");
  EXPECT_EQ(editor.CGLocationList->cell(9, 1), "D0 Center");
  EXPECT_EQ(shown(editor), record(1));
  // Looked up by name among the child widgets, which shows that the button was not created at all
  // rather than merely hidden.
  EXPECT_EQ(editor.findChild<ui::CommandButton*>("Ok"), nullptr);
}

// Leaving a row discards what was typed there. Width is the fifth member, so record 5 comes back
// with 5 + 40 = 45 in place of the typed 99.
TEST_F(TeleporterEditorTest, EachRowShowsItsRecordAndTypingIsNeverStored) {
  TeleporterEditor& editor = open<TeleporterEditor>("GITeleporterInfo");
  editor.CGLocationList->setlistindex(9);
  EXPECT_EQ(shown(editor), record(10));
  editor.CGLocationList->setlistindex(4);
  EXPECT_EQ(editor.CGLocationList->cell(4, 1), "D2 Left");
  EXPECT_EQ(shown(editor), record(5));

  editor.GWidth->setText("99");
  editor.CGLocationList->setlistindex(0);
  editor.CGLocationList->setlistindex(4);
  EXPECT_EQ(editor.GWidth->text(), " 45");
  EXPECT_EQ(tables::gametables().f558.animationinfo(5).width, 45);
}

// Opening again reuses the same window but must start over: the list is filled anew without
// doubling its ten rows, the selection returns to row 0, and the record is read again.
TEST_F(TeleporterEditorTest, ChoosingTheEntryAgainShowsRecordOneAndCancelHides) {
  TeleporterEditor& editor = open<TeleporterEditor>("GITeleporterInfo");
  editor.CGLocationList->setlistindex(7);
  // Changed behind the open editor, so the 200 can appear only if reopening reads the live table
  // again.
  tables::gametables().f558.animationinfo(1).srcy = 200; // a new decode meanwhile
  EXPECT_EQ(&open<TeleporterEditor>("GITeleporterInfo"), &editor);
  EXPECT_EQ(editor.CGLocationList->listindex(), 0);
  EXPECT_EQ(editor.CGLocationList->listcount(), 10);
  EXPECT_EQ(editor.GSrcY->text(), " 200");

  const core::ItemBytes before = core::thegraphics().getgitemdata(558);
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(core::thegraphics().getgitemdata(558), before);
}

} // namespace
} // namespace editortests
