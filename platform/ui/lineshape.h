#pragma once

#include "platform/gdi/gdi.h"

#include <QWidget>

namespace ui {

// A line one pixel wide from (x1, y1) to (x2, y2) in its parent's pixels,
// drawn above the parent's picture: the ends keep their fractions, the
// line never takes the mouse, and moving or hiding it needs no redraw of
// the picture.
class LineShape : public QWidget {
  Q_OBJECT

public:
  LineShape(QWidget* parent, const QString& name, COLORREF color);

  void setends(double x1, double y1, double x2, double y2);
  double x1() const { return x1_; }
  double y1() const { return y1_; }
  double x2() const { return x2_; }
  double y2() const { return y2_; }
  COLORREF bordercolor() const { return color_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  COLORREF color_;
  double x1_ = 0;
  double y1_ = 0;
  double x2_ = 0;
  double y2_ = 0;
};

} // namespace ui
