#pragma once

#include "platform/ui/listbox.h"

namespace ui {

// A multi-column list box with extended multiple selection: a click selects
// one row, shift-click a range, control-click adds or removes a row. The
// selection is read row by row.
class MultiList : public ListBox {
  Q_OBJECT

public:
  MultiList(QWidget* parent, const QString& name, int columns);

  bool selected(int row) const;
  void setselected(int row, bool selected);
};

} // namespace ui
