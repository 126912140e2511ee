/*
 * Sends synthetic mouse events to the main window's item list, or triggers a menu entry, and
 * checks which view windows appear. Views are found by object name among the application's visible
 * top-level widgets, so a test compares lists taken before and after a click instead of holding a
 * pointer. That widget list is global, which is why teardown also delivers pending deletions.
 */
#include "mainwindowfixture.h"

#include "mainwindow/graphiceditor.h"
#include "mainwindow/hexeditor.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/texteditor.h"
#include "platform/ui/listbox.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>

namespace mainwindowtests {
namespace {

class DoubleClickTest : public MainWindowTest {
protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Press, release and double-click on the row, as the user does.
  void doubleclick(int row) {
    // Scroll first: the rectangle below is in viewport coordinates, and for a row out of sight its
    // centre would lie outside the viewport.
    window->ItemList->settopindex(row);
    const QPoint at = window->ItemList->visualItemRect(window->ItemList->topLevelItem(row)).center();
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
      // The buttons argument is the state after the event, so the release reports none held.
      QMouseEvent event(type, at, window->ItemList->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window->ItemList->viewport(), &event);
    }
  }

  // Gives the first widget that is in after but not in before, or null when nothing was added.
  static QWidget* newest(const std::vector<QWidget*>& before, const std::vector<QWidget*>& after) {
    for (QWidget* widget : after)
      if (std::find(before.begin(), before.end(), widget) == before.end())
        return widget;
    return nullptr;
  }

  // The shown per-item views, by window name.
  static std::vector<QWidget*> views(const char* name) {
    std::vector<QWidget*> found;
    // The visibility test drops views that are closed but not yet deleted.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->objectName() == QLatin1String(name))
        found.push_back(widget);
    return found;
  }
};

TEST_F(DoubleClickTest, OpensTheViewOfTheItemsType) {
  // One item more than the map knows: item 563 is "OOR".
  fixtures::GraphicsDat dat = validdat();
  // The valid file numbers its items 0 to 562, so the appended one becomes 563.
  dat.items.push_back(fixtures::plainitem(fixtures::itembody(563)));
  window->openfile(QString::fromStdString(writedat("graphics.dat", dat).string()));
  ASSERT_EQ(core::thegraphics().numitems, 564);
  const struct {
    int row;
    const char* window;
  } cases[] = {
      {textitem, "TextEditor"}, {pictureitem, "GraphicEditor"},
      {sounditem, "HexEditor"}, {plainitem, "HexEditor"},
      {563, "HexEditor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Earlier views stay open, so only the difference counts: HexEditor goes from 0 to 1 for
    // sounditem, 1 to 2 for plainitem and 2 to 3 for item 563.
    const std::vector<QWidget*> before = views(c.window);
    doubleclick(c.row);
    EXPECT_EQ(window->ItemList->listindex(), c.row);
    const std::vector<QWidget*> after = views(c.window);
    ASSERT_EQ(after.size(), before.size() + 1);
    // The cast is null for text and picture views, so the item number is checked for hex views
    // alone.
    if (auto* hex = qobject_cast<mainwindow::HexEditor*>(newest(before, after))) {
      EXPECT_EQ(hex->itemnum, c.row);
    }
  }
}

TEST_F(DoubleClickTest, APictureViewOpensWithTheFocusOnCancel) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  doubleclick(pictureitem);
  ASSERT_EQ(views("GraphicEditor").size(), 1u);
  auto* view = dynamic_cast<mainwindow::GraphicEditor*>(views("GraphicEditor").front());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->focusWidget(), view->Cancel);
}

TEST_F(DoubleClickTest, TheFileMenuOpensTheOneImportManager) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  window->entry("ImportManager")->trigger();
  window->entry("ImportManager")->trigger();
  EXPECT_EQ(views("ImportManager").size(), 1u);
}

TEST_F(DoubleClickTest, EveryDoubleClickOpensAnotherView) {
  window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
  doubleclick(textitem);
  doubleclick(textitem);
  EXPECT_EQ(views("TextEditor").size(), 2u);
}

TEST_F(DoubleClickTest, NoRowNoView) {
  // doubleclick() needs a row to find its point, so with no current row the event is built by
  // hand.
  window->ItemList->setlistindex(-1);
  QMouseEvent event(QEvent::MouseButtonDblClick, QPoint(5, 5),
                    window->ItemList->viewport()->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window->ItemList->viewport(), &event);
  EXPECT_TRUE(views("HexEditor").empty());
  EXPECT_TRUE(views("TextEditor").empty());
}

TEST_F(DoubleClickTest, ANewFileClosesTheViewsOfTheEarlierOne) {
  const QString file = QString::fromStdString(writedat("graphics.dat", validdat()).string());
  window->openfile(file);
  doubleclick(textitem);
  doubleclick(plainitem);
  doubleclick(pictureitem);
  // Opening the same path again counts as a new file too.
  window->openfile(file);
  for (const char* name : {"HexEditor", "TextEditor", "GraphicEditor"})
    EXPECT_TRUE(views(name).empty()) << name;
}

} // namespace
} // namespace mainwindowtests
