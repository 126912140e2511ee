/*
 * Fills a widget with one colour and reports mouse presses as a signal.
 */
#include "platform/ui/imageswatch.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui {

ImageSwatch::ImageSwatch(QWidget* parent, const QString& name, COLORREF color)
    : QWidget(parent), backcolor_(color & 0x00FFFFFF) {
  setObjectName(name);
}

void ImageSwatch::setbackcolor(COLORREF color) {
  // Masked before the comparison, so a colour that differs only in its top byte causes no repaint.
  color &= 0x00FFFFFF;
  if (color == backcolor_)
    return;
  backcolor_ = color;
  update();
}

void ImageSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(GetRValue(backcolor_), GetGValue(backcolor_), GetBValue(backcolor_)));
}

// The base handler is not called; it would ignore the event and let it pass to the parent.
void ImageSwatch::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit MouseDown(event->button(), static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

} // namespace ui
