/*
 * Paints a push button whose face is one stored colour; setting a different colour stores it and
 * schedules a repaint.
 */
#include "platform/ui/colourswatch.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

ColourSwatch::ColourSwatch(QWidget* parent, const QString& name, COLORREF color)
    : QPushButton(parent), backcolor_(color & 0x00FFFFFF) {
  setObjectName(name);
}

void ColourSwatch::setbackcolor(COLORREF color) {
  color &= 0x00FFFFFF;
  if (color == backcolor_)
    return;
  backcolor_ = color;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The style draws the button's bevel (pressed, focused); the face is ours.
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  // The inset leaves the bevel visible: a 20 by 20 button gets a 16 by 16 fill. It must follow the
  // bevel, which would otherwise cover it.
  painter.fillRect(rect().adjusted(frame, frame, -frame, -frame),
                   QColor(GetRValue(backcolor_), GetGValue(backcolor_), GetBValue(backcolor_)));
}

} // namespace ui
