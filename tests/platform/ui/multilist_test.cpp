/*
 * Checks how a ui::MultiList of five rows changes its selection, both by mouse events with and
 * without Shift and Control and by calls from code. Each step is compared with the whole set of
 * selected rows, so a row wrongly added or lost shows as well. Steps within a test build on the
 * selection left by the one before, so their order matters.
 */
#include "platform/ui/multilist.h"

#include "qtapp.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A five-row list driven by mouse presses as a user makes them.
class MultiListTest : public ::testing::Test {
protected:
  void SetUp() override {
    qtapp();
    list = new ui::MultiList(&window, "CGFileList", 2);
    list->setGeometry(0, 0, 200, 120);
    for (int row = 0; row < 5; ++row)
      list->setcell(list->additem(), 0, QString::number(row));
    window.resize(200, 120);
    window.show();
  }

  void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
    // The press carries the left button as held and the release carries none, as Qt reports a real
    // click; both use the point worked out before the press.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
      QApplication::sendEvent(list->viewport(), &event);
    }
  }

  // Rows come in ascending order whatever the order of selecting, so the expected lists must be
  // sorted.
  std::vector<int> selectedrows() const {
    std::vector<int> rows;
    for (int row = 0; row < list->listcount(); ++row)
      if (list->selected(row))
        rows.push_back(row);
    return rows;
  }

  QWidget window;
  ui::MultiList* list = nullptr;
};

TEST_F(MultiListTest, ClickShiftClickAndControlClickSelectAsAUserExpects) {
  click(1);
  EXPECT_EQ(selectedrows(), (std::vector<int>{1}));
  // Shift takes the range from the row clicked before, 1 to 3. Control then flips a single row and
  // leaves the others, and a plain click at the end replaces everything.
  click(3, Qt::ShiftModifier);
  EXPECT_EQ(selectedrows(), (std::vector<int>{1, 2, 3}));
  click(2, Qt::ControlModifier);
  EXPECT_EQ(selectedrows(), (std::vector<int>{1, 3}));
  click(0, Qt::ControlModifier);
  EXPECT_EQ(selectedrows(), (std::vector<int>{0, 1, 3}));
  click(4);
  EXPECT_EQ(selectedrows(), (std::vector<int>{4}));
}

TEST_F(MultiListTest, AClickBelowTheLastRowKeepsTheSelection) {
  click(1);
  click(3, Qt::ControlModifier);
  const QPoint below(20, 5 * list->rowheight() + 20);
  ASSERT_FALSE(list->indexAt(below).isValid());
  // The selection is not set up anew between the modifiers, so a change made by one of them fails
  // its own check.
  for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, below, list->viewport()->mapToGlobal(below), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
      QApplication::sendEvent(list->viewport(), &event);
    }
    EXPECT_EQ(selectedrows(), (std::vector<int>{1, 3}));
  }
}

TEST_F(MultiListTest, CodeSelectsRowsWithoutTouchingOthersAndIgnoresRowsOutside) {
  list->setselected(0, true);
  list->setselected(2, true);
  // Taking row 2 out again must leave row 0 selected.
  list->setselected(2, false);
  list->setselected(4, true);
  list->setselected(5, true);  // no such row
  list->setselected(-1, true); // no such row
  EXPECT_EQ(selectedrows(), (std::vector<int>{0, 4}));
  EXPECT_FALSE(list->selected(5));
  list->clearlist();
  EXPECT_EQ(selectedrows(), std::vector<int>{});
}

} // namespace
