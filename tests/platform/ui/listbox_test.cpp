/*
 * Drives a ui::ListBox through its own calls and through hand-made Qt mouse, key and focus events,
 * then checks the signals it raised and the geometry it shows. The fixture gives each test a fresh
 * window with three rows of two columns, and its handlers append to one vector of strings, so a
 * comparison covers order and number as well as content. The rows are filled before the handlers
 * are connected, so the log starts empty. Checks on scroll bars and scroll positions come after
 * settle(), because the view does that work only while events are processed.
 */
#include "platform/ui/listbox.h"

#include "qtapp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A three-row list whose events are logged in the order they come.
class ListBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    qtapp();
    // The window is the parent and deletes the list with itself; the pointer in the fixture owns
    // nothing.
    list = new ui::ListBox(&window, "ItemList", 2);
    list->setGeometry(0, 0, 200, 100);
    for (int row = 0; row < 3; ++row) {
      list->additem();
      list->setcell(row, 0, QString::number(row));
      list->setcell(row, 1, QString("row %1").arg(row));
    }
    window.resize(200, 100);
    window.show();
    // The row is read when the signal arrives, so "Click 1" also shows that listindex() already
    // had its new value at that moment.
    QObject::connect(list, &ui::ListBox::Click,
                     [this] { events.push_back("Click " + std::to_string(list->listindex())); });
    QObject::connect(list, &ui::ListBox::DblClick, [this] { events.push_back("DblClick"); });
    QObject::connect(list, &ui::ListBox::MouseDown, [this](Qt::MouseButton button, double x, double y) {
      events.push_back("MouseDown " + std::to_string(int(button)));
      lastx = x;
      lasty = y;
    });
  }

  // Takes a point in viewport coordinates, as visualItemRect() gives them. sendEvent() returns
  // after the event is handled, so the log can be checked straight away without running the event
  // loop.
  void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
  // The item view lays out its rows, then shows or hides its scroll bars, each
  // when the events come round.
  static void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  QPoint rowcentre(int row) const { return list->visualItemRect(list->topLevelItem(row)).center(); }

  QWidget window;
  ui::ListBox* list = nullptr;
  std::vector<std::string> events;
  // -1 lies outside the list, so it can't be mistaken for a reported press.
  double lastx = -1, lasty = -1;
};

// The second call finds row 1 already chosen and stays silent, so three calls leave two entries.
TEST_F(ListBoxTest, CodeThatChangesTheRowClicksOnceAndTheSameRowNever) {
  list->setlistindex(1);
  list->setlistindex(1);
  list->setlistindex(2);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 2"}));
}

TEST_F(ListBoxTest, NoRowAndClearingNeverClick) {
  list->setlistindex(0);
  // Going from row 0 to no row is a change, yet it adds nothing to the log; the one entry expected
  // below comes from the call before.
  list->setlistindex(-1);
  EXPECT_EQ(list->listindex(), -1);
  list->setlistindex(7); // outside: no row
  list->clearlist();
  EXPECT_EQ(list->listcount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 0"}));
}

TEST_F(ListBoxTest, SelectingTheSameRowAgainAfterNoRowClicksAgain) {
  list->setlistindex(1);
  // Leaving the row makes the next call a change again, unlike a plain repeat of the same index.
  list->setlistindex(-1);
  list->setlistindex(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 1"}));
}

TEST_F(ListBoxTest, UserPressReportsMouseDownThenClickAndDoubleClick) {
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, rowcentre(2));
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, rowcentre(2));
  mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, rowcentre(2));
  // Only the first two events and the last are fixed; what the second press reports in between is
  // left open, hence "at least three".
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "MouseDown 1");
  EXPECT_EQ(events[1], "Click 2");
  EXPECT_EQ(events.back(), "DblClick");
  EXPECT_EQ(list->listindex(), 2);
}

TEST_F(ListBoxTest, RightPressReportsPointsAndLeavesTheSelection) {
  list->setlistindex(0);
  // Drops the "Click 0" that choosing the row has just logged.
  events.clear();
  // Four pixels into the third row: with 13-pixel rows y is 2 * 13 + 4 = 30, which is reported as
  // 22.5 points.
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

TEST_F(ListBoxTest, ColumnWidthsComeFromPointsAndTheLastColumnFillsTheRest) {
  // A point is 4/3 pixel here, so 30 pt gives 40 pixels. The 38 pt of the last column does not
  // decide its width, since that column takes what the viewport has left.
  list->setcolumnwidths("30 pt;38 pt");
  EXPECT_EQ(list->columnWidth(0), 40);
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 40);
  list->setcolumnwidths("9 pt"); // narrow columns are not widened
  EXPECT_EQ(list->columnWidth(0), 12);
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 12);
}

TEST_F(ListBoxTest, TheLastColumnFollowsTheListsWidthAndItsScrollBar) {
  list->setcolumnwidths("30 pt");
  // The widths are not set again after this, so the last column has to follow the resize by
  // itself.
  list->resize(300, 100);
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 40);
  for (int row = 3; row < 20; ++row) // more rows than the list shows: a vertical scroll bar
    list->setcell(list->additem(), 1, "more");
  // The scroll bar appears only once the events are processed, and it narrows the viewport. The
  // last column must shrink with it, or the two columns together would be too wide and bring up a
  // horizontal bar.
  settle();
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 40);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(ListBoxTest, ALongRowIsShownWholeAndTheListScrollsToIt) {
  list->setcolumnwidths("30 pt");
  const QString combos = "SWING/FIREBALL/LIGHTNING/DISPELL/INVOKE/FLUXCAGE";
  list->setcell(1, 1, combos);
  // The last column may outgrow the rest of the viewport when a text needs more room; filling the
  // rest is its least width, not its greatest.
  EXPECT_GT(list->columnWidth(1), list->viewport()->width() - 40);
  // The width the row needs so that nothing of it is cut or elided.
  EXPECT_GE(list->columnWidth(1), list->sizeHintForIndex(list->model()->index(1, 1)).width());
  settle();
  EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
  list->clearlist(); // a fresh fill starts from the list's width again
  list->setcell(list->additem(), 1, "short");
  EXPECT_EQ(list->columnWidth(1), list->viewport()->width() - 40);
}

TEST_F(ListBoxTest, ARefilledListStartsAtItsFirstRowUnlessARowIsChosenAfterwards) {
  const auto refill = [this](int rows) {
    // The clearing and all new rows lie between beginfill() and endfill(), and settle() then lets
    // any delayed scrolling happen before a test looks at the position.
    list->beginfill();
    list->clearlist();
    for (int row = 0; row < rows; ++row)
      list->setcell(list->additem(), 0, QString::number(row));
    list->endfill();
    settle();
  };
  list->setcolumnwidths("30 pt");
  refill(60);
  list->setcell(59, 1, QString(80, QLatin1Char('w'))); // wider than the list
  list->setlistindex(59);
  list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
  settle();
  // Both asserts make sure that the list really is scrolled down and to the right; otherwise the
  // zeros expected after the next refill would prove nothing.
  ASSERT_GT(list->topindex(), 40);
  ASSERT_GT(list->horizontalScrollBar()->value(), 0);

  refill(60);
  EXPECT_EQ(list->topindex(), 0);
  EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(list->listindex(), -1);

  // A window that chooses a row after the fill has the list show it.
  list->clearlist();
  // This fill goes without beginfill() and endfill(). About seven rows of 13 pixels fit into 100,
  // so row 50 can be in view only with a top row of about 43 or later.
  for (int row = 0; row < 60; ++row)
    list->setcell(list->additem(), 0, QString::number(row));
  list->setlistindex(50);
  settle();
  EXPECT_GT(list->topindex(), 40);
}

TEST_F(ListBoxTest, AClickBelowTheLastRowKeepsTheRowAndRaisesOnlyMouseDown) {
  list->setlistindex(1);
  events.clear();
  // With 13-pixel rows this is y = 59: below the three rows, which end at 39, but still inside the
  // 100-pixel list.
  const QPoint below(20, 3 * list->rowheight() + 20);
  ASSERT_FALSE(list->indexAt(below).isValid());
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, below);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, below);
  EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 1"}));
  EXPECT_EQ(list->listindex(), 1);
  EXPECT_TRUE(list->topLevelItem(1)->isSelected()); // the highlight stays with the row shown
}

} // namespace

namespace {

TEST_F(ListBoxTest, TypingSelectsTheNextRowWhoseFirstColumnBeginsWithIt) {
  // Row 2 holds "2" in its first column and "row 2" in its second, so only a search of the first
  // column matches.
  list->keyboardSearch("2");
  EXPECT_EQ(list->listindex(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 2"}));
}

TEST_F(ListBoxTest, TypingAfterAClickInAnotherColumnStillSearchesTheFirst) {
  // The click makes a cell of the second column current. The texts there begin with "row", so a
  // search that followed the current column would not find "2".
  const QPoint second = list->visualRect(list->model()->index(0, 1)).center();
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, second);
  mouse(QEvent::MouseButtonRelease, Qt::LeftButton, second);
  ASSERT_EQ(list->listindex(), 0);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(list, &key);
  EXPECT_EQ(list->listindex(), 2);
}

TEST_F(ListBoxTest, GettingTheFocusSelectsNoRow) {
  // Qt's item views make a row current when they get the focus and have none; here that must
  // neither choose a row nor raise Click.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &focus);
  EXPECT_EQ(list->listindex(), -1);
  EXPECT_TRUE(events.empty());
}

} // namespace
