/*
 * Draws a line by fitting a small widget around it. setends keeps the ends in the parent's
 * coordinates, and painting subtracts the widget's position to make them local.
 */
#include "platform/ui/lineshape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

LineShape::LineShape(QWidget* parent, const QString& name, COLORREF color)
    : QWidget(parent), color_(color & 0x00FFFFFF) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
}

void LineShape::setends(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The widget spans the line's pixels, one more on the far sides.
  const int left = static_cast<int>(std::floor(std::min(x1, x2)));
  const int top = static_cast<int>(std::floor(std::min(y1, y2)));
  const int right = static_cast<int>(std::ceil(std::max(x1, x2)));
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2)));
  // Ends at x 2.3 and 7.6 give left 2, right 8 and width 7. The added pixel also keeps a level or
  // upright line from having no thickness.
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  // Ends that move within the same rectangle leave the geometry unchanged, so the repaint is
  // requested explicitly.
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(GetRValue(color_), GetGValue(color_), GetBValue(color_)), 1));
  const QPointF origin(geometry().left(), geometry().top());
  painter.drawLine(QPointF(x1_, y1_) - origin, QPointF(x2_, y2_) - origin);
}

} // namespace ui
