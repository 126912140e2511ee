/*
 * Checks that an exception thrown while Ok is handled ends in one message with its text and leaves
 * the editor open, and that Cancel still closes it afterwards.
 */
#include "editors/tableeditor.h"

#include "mainwindow/messageadapter.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/messagebox.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A table whose item cannot be encoded.
class RefusingEditor final : public editors::TableEditor {
public:
  RefusingEditor() : editors::TableEditor("RefusingEditor", "Refusing", 200, 100) {
    addokcancel(8, 100, 60, 89, 25);
  }
  void init() override {}

protected:
  // Clicking Ok leads here; the message shown must contain this text.
  void confirm() override { throw std::range_error("the item cannot hold it"); }
};

TEST(TableEditor, AnOkThatFailsShowsWhyAndKeepsTheWindow) {
  std::vector<QString> shown;
  const ui::MessageProvider previous = ui::setmessageprovider([&](const ui::MessageRequest& request) {
    shown.push_back(request.text);
    return ui::MessageResult::ok;
  });
  mainwindow::installmessageadapter();
  RefusingEditor editor;
  editor.showmodeless();
  editor.Ok->click();
  // Put back before the first ASSERT, which may return early: the test's provider refers to the
  // local list.
  ui::setmessageprovider(previous);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown.front().contains("the item cannot hold it")) << shown.front().toStdString();
  EXPECT_TRUE(editor.isVisible());
  editor.Cancel->click();
  EXPECT_FALSE(editor.isVisible());
}

} // namespace
