/*
 * Widens the list's single selection to an extended one and works on it row by row; a row outside
 * the list reads false and ignores setting.
 */
#include "platform/ui/multilist.h"

namespace ui {

MultiList::MultiList(QWidget* parent, const QString& name, int columns) : ListBox(parent, name, columns) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

bool MultiList::selected(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item && item->isSelected();
}

void MultiList::setselected(int row, bool selected) {
  if (QTreeWidgetItem* item = topLevelItem(row))
    item->setSelected(selected);
}

} // namespace ui
