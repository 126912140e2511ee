#pragma once

// The behaviour every reused table editor shares, run for one edited box of
// each editor: instantiate TableEditorsTest with the editors' EditedBox rows.

#include "tests/editors/editorfixture.h"

#include "editors/tableeditor.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/textbox.h"

#include <functional>
#include <ostream>
#include <string>

namespace editortests {

// One box of a reused table editor and the live value it edits.
struct EditedBox {
  const char* entry;
  const char* box;
  std::function<int()> live;
};

inline void PrintTo(const EditedBox& edited, std::ostream* out) {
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

inline std::string entryname(const ::testing::TestParamInfo<EditedBox>& info) {
  return info.param.entry;
}

} // namespace editortests
