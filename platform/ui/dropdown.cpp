#include "platform/ui/dropdown.h"

#include <QSignalBlocker>

namespace ui {

DropDown::DropDown(QWidget* parent, const QString& name) : QComboBox(parent) {
  setObjectName(name);
  setEditable(false);
  setMaxVisibleItems(16);
  connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void DropDown::additem(const QString& text) {
  // Qt shows the first row added; the list shows none until one is set.
  const QSignalBlocker quiet(this);
  const int shown = currentIndex();
  addItem(text);
  setCurrentIndex(shown);
}

void DropDown::clearlist() {
  const QSignalBlocker quiet(this);
  clear();
}

void DropDown::setlistindex(int row) {
  if (row < 0 || row >= count()) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    return;
  }
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(row);
  }
  emit Click();
}

} // namespace ui
