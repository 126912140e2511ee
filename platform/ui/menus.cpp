/*
 * Builds menus, entries and separators through Qt and names each one as it is made; they become Qt
 * children of the bar, menu or owner passed in.
 */
#include "platform/ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

QMenu* addmenu(QMenuBar* bar, const QString& name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  // The menu's entry in the bar is a QAction separate from the QMenu, so it carries the name as
  // well and a search for either type finds it.
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* addentry(QMenu* menu, const QString& name, const QString& caption, bool enabled,
                  const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setEnabled(enabled);
  // The default argument is an empty sequence, which leaves the entry without a shortcut.
  if (!shortcut.isEmpty()) {
    action->setShortcut(shortcut);
    // The window's shortcuts work wherever the focus is inside it.
    action->setShortcutContext(Qt::WindowShortcut);
  }
  return action;
}

QAction* addseparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

QMenu* popupmenu(QWidget* owner, const QString& name, const QString& caption) {
  auto* menu = new QMenu(caption, owner);
  menu->setObjectName(name);
  return menu;
}

void popup(QMenu* menu, const QPoint& global) {
  menu->popup(global);
}

} // namespace ui
