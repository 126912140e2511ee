#include "platform/ui/listbox.h"

#include "platform/ui/geometry.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {

namespace {

// Fixed row height, as the designer's list boxes have.
class RowHeightDelegate : public QStyledItemDelegate {
public:
  RowHeightDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(list_->rowheight());
    return size;
  }

private:
  ListBox* list_;
};

} // namespace

ListBox::ListBox(QWidget* parent, const QString& name, int columns) : QTreeWidget(parent) {
  setObjectName(name);
  setColumnCount(columns);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(0);
  QFont small = font();
  small.setPointSizeF(8.25);
  setFont(small);
  setItemDelegate(new RowHeightDelegate(this));
  connect(this, &QTreeWidget::currentItemChanged, this, &ListBox::currentchanged);
}

void ListBox::setcolumnwidths(const QString& widths) {
  const QVector<int> pixels = columnwidthspixels(widths);
  for (int column = 0; column < pixels.size() && column < columnCount(); ++column)
    setColumnWidth(column, pixels[column]);
  fitlastcolumn();
}

int ListBox::additem() {
  addTopLevelItem(new QTreeWidgetItem());
  return topLevelItemCount() - 1;
}

void ListBox::setcell(int row, int column, const QString& text) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item)
    return;
  item->setText(column, text);
  if (column == columnCount() - 1) {
    const int needs = textwidth(text);
    if (needs > lastcolumnneeds_) {
      lastcolumnneeds_ = needs;
      fitlastcolumn();
    }
  }
}

QString ListBox::cell(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

void ListBox::clearlist() {
  clear();
  // The scroll bars keep their place until the rows are laid out again, and
  // a refill as long as before would keep it: a cleared list starts at its
  // first row, and a window that wants another row chooses it after the fill.
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  lastclicked_ = -1;
  lastcolumnneeds_ = 0;
  textwidths_.clear();
  fitlastcolumn();
}

void ListBox::beginfill() {
  setUpdatesEnabled(false);
}

void ListBox::endfill() {
  // Left to the first drawing, the layout would ask for the whole list to be
  // drawn again while it is being drawn.
  doItemsLayout();
  setUpdatesEnabled(true);
}

int ListBox::listindex() const {
  QTreeWidgetItem* item = currentItem();
  return item ? indexOfTopLevelItem(item) : -1;
}

void ListBox::setlistindex(int row) {
  if (row < 0 || row >= topLevelItemCount()) {
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(topLevelItem(row));
}

int ListBox::topindex() const {
  const QModelIndex top = indexAt(QPoint(0, 0));
  return top.isValid() ? top.row() : (topLevelItemCount() > 0 ? 0 : -1);
}

void ListBox::settopindex(int row) {
  if (QTreeWidgetItem* item = topLevelItem(row))
    scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListBox::keyboardSearch(const QString& search) {
  // The item view searches the current column; a list box searches its first.
  const QModelIndex current = currentIndex();
  if (current.isValid() && current.column() != 0)
    selectionModel()->setCurrentIndex(current.sibling(current.row(), 0), QItemSelectionModel::NoUpdate);
  QTreeWidget::keyboardSearch(search);
}

void ListBox::currentchanged() {
  const int row = listindex();
  if (row < 0) {
    lastclicked_ = -1;
    return;
  }
  if (row == lastclicked_)
    return;
  lastclicked_ = row;
  emit Click();
}

int ListBox::textwidth(const QString& text) {
  // Lists fill thousands of rows whose texts repeat ("48x32"): measuring each
  // text once keeps filling them quick.
  const auto known = textwidths_.constFind(text);
  if (known != textwidths_.constEnd())
    return *known;
  // The text and the item view's margin on either side of it.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int width = fontMetrics().horizontalAdvance(text) + 2 * margin;
  textwidths_.insert(text, width);
  return width;
}

void ListBox::fitlastcolumn() {
  const int last = columnCount() - 1;
  if (last < 0)
    return;
  int others = 0;
  for (int column = 0; column < last; ++column)
    others += columnWidth(column);
  const int width = std::max(viewport()->width() - others, lastcolumnneeds_);
  if (columnWidth(last) != width)
    setColumnWidth(last, width);
}

void ListBox::updateGeometries() {
  // The viewport's width changes with the list's and with its vertical scroll bar.
  fitlastcolumn();
  QTreeWidget::updateGeometries();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  // The item view clears the selection on a press where no row is, while the
  // current row, and the record the window shows for it, stay.
  if (!index.isValid() && event && dynamic_cast<const QMouseEvent*>(event))
    return QItemSelectionModel::NoUpdate;
  return QTreeWidget::selectionCommand(index, event);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit MouseDown(event->button(), pixelstopoints(at.x()), pixelstopoints(at.y()));
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
  // The item view would select the first row when the list gets the focus
  // without one; a list box keeps "no row" until a row is chosen.
  if (!currentItem()) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    return;
  }
  QTreeWidget::focusInEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton)
    emit DblClick();
}

} // namespace ui
