#include "platform/ui/listbox.h"

#include "qtapp.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A three-row list whose events are logged in the order they come.
class ListBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    qtapp();
    list = new ui::ListBox(&window, "ItemList", 2);
    list->setGeometry(0, 0, 200, 100);
    for (int row = 0; row < 3; ++row) {
      list->additem();
      list->setcell(row, 0, QString::number(row));
      list->setcell(row, 1, QString("row %1").arg(row));
    }
    window.resize(200, 100);
    window.show();
    QObject::connect(list, &ui::ListBox::Click,
                     [this] { events.push_back("Click " + std::to_string(list->listindex())); });
    QObject::connect(list, &ui::ListBox::DblClick, [this] { events.push_back("DblClick"); });
    QObject::connect(list, &ui::ListBox::MouseDown, [this](Qt::MouseButton button, double x, double y) {
      events.push_back("MouseDown " + std::to_string(int(button)));
      lastx = x;
      lasty = y;
    });
  }

  void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
  QPoint rowcentre(int row) const { return list->visualItemRect(list->topLevelItem(row)).center(); }

  QWidget window;
  ui::ListBox* list = nullptr;
  std::vector<std::string> events;
  double lastx = -1, lasty = -1;
};

TEST_F(ListBoxTest, CodeThatChangesTheRowClicksOnceAndTheSameRowNever) {
  list->setlistindex(1);
  list->setlistindex(1);
  list->setlistindex(2);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 2"}));
}

TEST_F(ListBoxTest, NoRowAndClearingNeverClick) {
  list->setlistindex(0);
  list->setlistindex(-1);
  EXPECT_EQ(list->listindex(), -1);
  list->setlistindex(7); // outside: no row
  list->clearlist();
  EXPECT_EQ(list->listcount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 0"}));
}

TEST_F(ListBoxTest, SelectingTheSameRowAgainAfterNoRowClicksAgain) {
  list->setlistindex(1);
  list->setlistindex(-1);
  list->setlistindex(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 1"}));
}

TEST_F(ListBoxTest, UserPressReportsMouseDownThenClickAndDoubleClick) {
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, rowcentre(2));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, rowcentre(2));
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, rowcentre(2));
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "MouseDown 1");
  EXPECT_EQ(events[1], "Click 2");
  EXPECT_EQ(events.back(), "DblClick");
  EXPECT_EQ(list->listindex(), 2);
}

TEST_F(ListBoxTest, RightPressReportsPointsAndLeavesTheSelection) {
  list->setlistindex(0);
  events.clear();
  const QPoint at(20, 2 * list->rowheight() + 4);
  mouse(QEvent::MouseButtonPress, Qt::RightButton, at);
  EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 2"}));
  EXPECT_DOUBLE_EQ(lastx, 15.0);          // 20 px
  EXPECT_DOUBLE_EQ(lasty, at.y() * 0.75); // points from the top
  EXPECT_EQ(list->listindex(), 0);
}

TEST_F(ListBoxTest, RowsAreThirteenPixelsHighAndCellsReadBack) {
  EXPECT_EQ(list->visualItemRect(list->topLevelItem(1)).top(), 13);
  EXPECT_EQ(list->cell(1, 1), "row 1");
  EXPECT_EQ(list->cell(9, 0), ""); // outside the list
  EXPECT_EQ(list->topindex(), 0);
}

TEST_F(ListBoxTest, ColumnWidthsComeFromPoints) {
  list->setcolumnwidths("30 pt;38 pt");
  EXPECT_EQ(list->columnWidth(0), 40);
  EXPECT_EQ(list->columnWidth(1), 51);
  list->setcolumnwidths("9 pt;1 pt"); // narrow columns are not widened
  EXPECT_EQ(list->columnWidth(0), 12);
  EXPECT_EQ(list->columnWidth(1), 1);
}

} // namespace

namespace {

TEST_F(ListBoxTest, TypingSelectsTheNextRowWhoseFirstColumnBeginsWithIt) {
  list->keyboardSearch("2");
  EXPECT_EQ(list->listindex(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 2"}));
}

TEST_F(ListBoxTest, TypingAfterAClickInAnotherColumnStillSearchesTheFirst) {
  const QPoint second = list->visualRect(list->model()->index(0, 1)).center();
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, second);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, second);
  ASSERT_EQ(list->listindex(), 0);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(list, &key);
  EXPECT_EQ(list->listindex(), 2);
}

TEST_F(ListBoxTest, GettingTheFocusSelectsNoRow) {
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &focus);
  EXPECT_EQ(list->listindex(), -1);
  EXPECT_TRUE(events.empty());
}

} // namespace
