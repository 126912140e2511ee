#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace ui {

// A menu of the bar; caption with "&" before the mnemonic.
QMenu* addmenu(QMenuBar* bar, const QString& name, const QString& caption);

// An entry of a menu, named after its control so tests can find it.
QAction* addentry(QMenu* menu, const QString& name, const QString& caption, bool enabled = true,
                  const QKeySequence& shortcut = QKeySequence());

QAction* addseparator(QMenu* menu, const QString& name);

// A menu that is never shown in the bar, only popped up at a point.
QMenu* popupmenu(QWidget* owner, const QString& name, const QString& caption);

// Pops the menu up without blocking, its top-left corner at the global point.
void popup(QMenu* menu, const QPoint& global);

} // namespace ui
