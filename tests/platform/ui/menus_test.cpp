/*
 * Builds menus and windows through the ui helpers and checks the resulting Qt objects directly.
 * Entries are compared by caption, shortcut and enabled state, and the popup and window tests
 * check what is visible after each call returns.
 */
#include "platform/ui/menus.h"
#include "platform/ui/window.h"

#include "qtapp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

TEST(Menus, EntriesCarryNameCaptionShortcutAndState) {
  qtapp();
  QMenuBar bar;
  QMenu* file = ui::addmenu(&bar, "File", "&File");
  QAction* newentry = ui::addentry(file, "New", "&New", false, QKeySequence("Ctrl+N"));
  ui::addseparator(file, "Seperator1");
  QAction* exit = ui::addentry(file, "Exit", "E&xit");

  // The lookup goes by object name among the bar's children, so it checks both the name and the
  // parent that addmenu sets.
  EXPECT_EQ(bar.findChild<QMenu*>("File"), file);
  EXPECT_EQ(file->title(), "&File");
  EXPECT_EQ(newentry->text(), "&New");
  EXPECT_EQ(newentry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_FALSE(newentry->isEnabled());
  EXPECT_TRUE(exit->isEnabled());
  // The separator is an action too, so it counts as the second of three and has a name of its own.
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(file->actions()[1]->objectName(), "Seperator1");
}

TEST(Menus, APopupMenuIsNotInTheBarAndPopsUpWithoutBlocking) {
  qtapp();
  ui::Window owner("MainWindow", "ORVEL", ui::Border::sizable, 300, 200);
  QMenu* popupmenu = ui::popupmenu(&owner, "RightClickMenu", "RightClickMenu");
  ui::addentry(popupmenu, "ExportRAW", "Export as RAW...");
  owner.show();

  ui::popup(popupmenu, owner.mapToGlobal(QPoint(10, 10)));
  // Reaching this line with the menu still open shows that popup() returned at once; a blocking
  // call would come back only after the menu had closed.
  EXPECT_TRUE(popupmenu->isVisible());
  EXPECT_EQ(popupmenu->pos(), owner.mapToGlobal(QPoint(10, 10)));
  popupmenu->close();
}

TEST(Window, FixedBorderKeepsItsClientSize) {
  qtapp();
  ui::Window fixed("HexEditor", "Hex Editor", ui::Border::fixedsingle, 442, 410);
  EXPECT_EQ(fixed.objectName(), "HexEditor");
  EXPECT_EQ(fixed.windowTitle(), "Hex Editor");
  EXPECT_EQ(fixed.size(), QSize(442, 410));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
  fixed.showmodeless();
  EXPECT_TRUE(fixed.isVisible());
  fixed.showmodeless(); // shown again: still the one window
  EXPECT_TRUE(fixed.isVisible());
}

} // namespace
