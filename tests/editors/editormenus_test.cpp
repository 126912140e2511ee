/*
 * Walks the actions of both editor menus, so that a new entry is covered without a list to keep
 * here. An action's object name is also the key of its window in the editor registry.
 */
#include "editorfixture.h"

#include <QMenu>

namespace editortests {
namespace {

using EditorMenusTest = EditorTest;

// Every entry of both editor menus opens its own window, shown and filled.
TEST_F(EditorMenusTest, EveryEntryOpensItsWindow) {
  for (const char* menuname : {"Editors", "GraphicInfo"}) {
    QMenu* menu = window->findChild<QMenu*>(menuname);
    ASSERT_NE(menu, nullptr) << menuname;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator())
        continue;
      const QString entry = action->objectName();
      action->trigger();
      mainwindow::EditorWindow* opened = mainwindow::editorregistry().existing(entry);
      ASSERT_NE(opened, nullptr) << entry.toStdString();
      EXPECT_TRUE(opened->isVisible()) << entry.toStdString();
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty list.
      EXPECT_TRUE(messages.empty()) << entry.toStdString() << ": " << messages.front().text.toStdString();
    }
  }
}

} // namespace
} // namespace editortests
