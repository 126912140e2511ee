#pragma once

#include "platform/gdi/gdi.h"

#include <QWidget>

namespace ui {

// A small square filled with one colour, without border, that the user
// drags. MouseDown, MouseMove and MouseUp carry the pointer in pixels from
// the handle's own top-left corner. After a press, every move and the
// release come to the handle wherever the pointer goes (Qt's implicit grab),
// also while the handle itself stays where it is.
class DragHandle : public QWidget {
  Q_OBJECT

public:
  DragHandle(QWidget* parent, const QString& name, COLORREF color, int side);

  COLORREF backcolor() const { return backcolor_; }

signals:
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(Qt::MouseButtons buttons, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  COLORREF backcolor_;
};

} // namespace ui
