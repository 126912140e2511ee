/*
 * Draws a rectangular outline as a child widget that lets the mouse through. Both setters end in
 * placeat; rectf_ keeps the fractions given, rect_ the whole pixels shown.
 */
#include "platform/ui/shape.h"

#include "platform/ui/picturebox.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

Shape::Shape(QWidget* parent, const QString& name, COLORREF color, int borderwidth)
    : QWidget(parent), color_(color), borderwidth_(borderwidth) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setrect(int left, int top, int width, int height) {
  rect_ = QRect(left, top, width, height);
  rectf_ = QRectF(rect_);
  placeat(rect_);
}

void Shape::setrectf(double left, double top, double width, double height) {
  rectf_ = QRectF(left, top, width, height);
  auto nearest = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int l = nearest(left);
  const int t = nearest(top);
  // The edges are rounded, not the width: left 10.4 and width 5.4 give edges 10 and 16, so 6
  // pixels, not 5.
  rect_ = QRect(l, t, std::max(nearest(left + width) - l, 0), std::max(nearest(top + height) - t, 0));
  placeat(rect_);
}

void Shape::placeat(const QRect& pixels) {
  // Inside a picture box (0, 0) means the drawing's corner, which lies at (2, 2) in the widget.
  const int origin = qobject_cast<PictureBox*>(parentWidget()) ? PictureBox::border : 0;
  setGeometry(pixels.translated(origin, origin));
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor color(GetRValue(color_), GetGValue(color_), GetBValue(color_));
  // The smaller side caps the border, so an empty shape paints nothing.
  const int w = width(), h = height(), b = std::min({borderwidth_, w, h});
  painter.fillRect(0, 0, w, b, color);
  painter.fillRect(0, h - b, w, b, color);
  painter.fillRect(0, 0, b, h, color);
  painter.fillRect(w - b, 0, b, h, color);
}

} // namespace ui
