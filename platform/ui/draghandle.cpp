/*
 * Paints a plain coloured square and turns its mouse events into signals with whole-pixel
 * positions. The handlers do not move the widget; that is left to the receiver of the signals.
 */
#include "platform/ui/draghandle.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {
// A cast alone truncates towards zero: in a drag past the left edge, x = -0.5 has to give -1, not
// 0.
QPoint pixelat(const QMouseEvent* event) {
  const QPointF at = event->position();
  return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}
} // namespace

DragHandle::DragHandle(QWidget* parent, const QString& name, COLORREF color, int side)
    : QWidget(parent), backcolor_(color & 0x00FFFFFF) {
  setObjectName(name);
  // paintEvent covers the whole rectangle, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(side, side);
}

void DragHandle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(GetRValue(backcolor_), GetGValue(backcolor_), GetBValue(backcolor_)));
}

void DragHandle::mousePressEvent(QMouseEvent* event) {
  const QPoint at = pixelat(event);
  emit MouseDown(event->button(), at.x(), at.y());
}

void DragHandle::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = pixelat(event);
  // A move has no button of its own, so it reports the set of buttons held down.
  emit MouseMove(event->buttons(), at.x(), at.y());
}

void DragHandle::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = pixelat(event);
  emit MouseUp(event->button(), at.x(), at.y());
}

} // namespace ui
