#pragma once

#include <QComboBox>

namespace ui {

// A drop-down list without typing. Click comes on every pick by the user,
// also of the row already shown, and on every set of a valid row by code,
// also of the unchanged row; never on clearing or adding rows. A filled list
// shows no row (-1) until a row is set.
class DropDown : public QComboBox {
  Q_OBJECT

public:
  DropDown(QWidget* parent, const QString& name);

  void additem(const QString& text);
  void clearlist();
  int listcount() const { return count(); }

  // -1 when no row is shown.
  int listindex() const { return currentIndex(); }
  // A row outside the list shows no row and raises nothing.
  void setlistindex(int row);

signals:
  void Click();
};

} // namespace ui
