#pragma once

#include <QHash>
#include <QTreeWidget>

namespace ui {

// A multi-column list box without headings. Click comes whenever the
// selected row changes, by the user or by code (never for the same row, never
// for "no row"); DblClick on a double click; MouseDown with the button and
// the position in points from the list's top-left corner, before the click
// that the press may cause. A right press, and a press below the last row, do
// not move the selection. The last column fills the list's width and widens
// for its longest text, so that every row shows whole.
class ListBox : public QTreeWidget {
  Q_OBJECT

public:
  ListBox(QWidget* parent, const QString& name, int columns);

  // "30 pt;38 pt;..." as in the designer; columns not named keep their width.
  void setcolumnwidths(const QString& widths);
  // Row height in pixels (13 for an 8.25 pt font).
  int rowheight() const { return rowheight_; }

  // Appends an empty row and returns its index.
  int additem();
  void setcell(int row, int column, const QString& text);
  QString cell(int row, int column) const;
  int listcount() const { return topLevelItemCount(); }
  // No rows, and the list shows its first row and column when it is filled again.
  void clearlist();
  // Around filling many rows: the list is not drawn meanwhile, and at the end
  // it lays its rows out at once, so that it is drawn once, whole.
  void beginfill();
  void endfill();

  // -1 when no row is selected.
  int listindex() const;
  void setlistindex(int row);
  int topindex() const;
  void settopindex(int row);

  // Typing selects the next row whose first column begins with the typed
  // text, whichever column was clicked last.
  void keyboardSearch(const QString& search) override;

signals:
  void Click();
  void DblClick();
  void MouseDown(Qt::MouseButton button, double xpoints, double ypoints);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void updateGeometries() override;

private:
  void currentchanged();
  void fitlastcolumn();
  // The width a cell needs to show the text whole, in pixels.
  int textwidth(const QString& text);

  int rowheight_ = 13;
  int lastclicked_ = -1;
  // The widest text of the last column since the list was last cleared.
  int lastcolumnneeds_ = 0;
  QHash<QString, int> textwidths_;
};

} // namespace ui
