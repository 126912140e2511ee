/*
 * Paints a rectangle outline as four filled strips along the widget's edges and leaves the inside
 * unpainted.
 */
#include "platform/ui/outlinebox.h"

#include <QPainter>

namespace ui {

OutlineBox::OutlineBox(QWidget* parent, const QString& name, COLORREF color, int borderwidth)
    : QWidget(parent), color_(color & 0x00FFFFFF), borderwidth_(borderwidth) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour(GetRValue(color_), GetGValue(color_), GetBValue(color_));
  const int w = width();
  const int h = height();
  const int b = borderwidth_;
  painter.fillRect(0, 0, w, b, colour);
  painter.fillRect(0, h - b, w, b, colour);
  painter.fillRect(0, 0, b, h, colour);
  // The strip lies inside the widget: with a width of 10 and a border of 2 it covers x 8 and 9.
  painter.fillRect(w - b, 0, b, h, colour);
}

} // namespace ui
