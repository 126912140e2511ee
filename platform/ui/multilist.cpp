/*
 * Adds Qt's extended selection to ListBox and gives access to the selected state of single rows.
 */
#include "platform/ui/multilist.h"

namespace ui {

MultiList::MultiList(QWidget* parent, const QString& name, int columns) : ListBox(parent, name, columns) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

bool MultiList::selected(int row) const {
  // topLevelItem returns null for a row outside the list, which therefore reads as not selected.
  const QTreeWidgetItem* item = topLevelItem(row);
  return item && item->isSelected();
}

void MultiList::setselected(int row, bool selected) {
  if (QTreeWidgetItem* item = topLevelItem(row))
    item->setSelected(selected);
}

int MultiList::selectedcount() const {
  int count = 0;
  for (int row = 0; row < topLevelItemCount(); ++row)
    count += topLevelItem(row)->isSelected() ? 1 : 0;
  return count;
}

} // namespace ui
