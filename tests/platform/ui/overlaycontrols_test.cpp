/*
 * Checks two small controls laid over a parent widget: a line that keeps fractional ends and a
 * filled handle that reports the mouse. Painting is judged by grabbing the parent, so a pixel
 * shows either the control or the plain blue behind it. Mouse reports are gathered as tuples whose
 * first number tells press, move and release apart.
 */
#include "platform/ui/draghandle.h"
#include "platform/ui/lineshape.h"

#include "qtapp.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Grabbing a widget renders its children too, so controls on a parent appear in the image without
// the parent being shown.
COLORREF shownat(QWidget& widget, int x, int y) {
  const QRgb pixel = widget.grab().toImage().pixel(x, y);
  return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
             static_cast<BYTE>(qBlue(pixel)));
}

// A parent painted in one colour, so that what a shape leaves shows.
class Backdrop : public QWidget {
public:
  Backdrop() {
    // Without this Qt would not fill the widget with the palette's window colour.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(colours);
    resize(100, 60);
  }
};

TEST(LineShape, KeepsItsFloatingEndsAndSpansThem) {
  qtapp();
  Backdrop parent;
  ui::LineShape line(&parent, "VLine1", RGB(128, 255, 255));
  line.setends(0, 50, 12.5, 20.25);
  EXPECT_DOUBLE_EQ(line.x2(), 12.5);
  EXPECT_DOUBLE_EQ(line.y2(), 20.25);
  // The ends (0, 50) and (12.5, 20.25) need the pixels 0 to 13 across and 20 to 50 down. Counting
  // both ends gives 14 by 31.
  EXPECT_EQ(line.geometry(), QRect(0, 20, 14, 31));
  line.setends(0, 30, 40, 30);
  EXPECT_EQ(shownat(parent, 20, 30), RGB(128, 255, 255));
  // The level line is one pixel thick, so the row below it still shows the parent.
  EXPECT_EQ(shownat(parent, 20, 31), RGB(0, 0, 255));
  EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(DragHandle, IsFilledAndReportsThePointerFromItsOwnCorner) {
  qtapp();
  Backdrop parent;
  ui::DragHandle handle(&parent, "GLocPointer", RGB(255, 0, 0), 8);
  handle.move(20, 20);
  EXPECT_EQ(handle.size(), QSize(8, 8));
  EXPECT_EQ(shownat(parent, 20, 20), RGB(255, 0, 0));
  // Eight pixels from 20 cover 20 to 27, so 27 is the last filled one and 28 belongs to the
  // parent.
  EXPECT_EQ(shownat(parent, 27, 27), RGB(255, 0, 0));
  EXPECT_EQ(shownat(parent, 28, 27), RGB(0, 0, 255));

  std::vector<std::tuple<int, int, int, int>> seen; // event, button(s), x, y
  QObject::connect(&handle, &ui::DragHandle::MouseDown,
                   [&](Qt::MouseButton b, int x, int y) { seen.emplace_back(1, int(b), x, y); });
  QObject::connect(&handle, &ui::DragHandle::MouseMove,
                   [&](Qt::MouseButtons b, int x, int y) { seen.emplace_back(2, int(b), x, y); });
  QObject::connect(&handle, &ui::DragHandle::MouseUp,
                   [&](Qt::MouseButton b, int x, int y) { seen.emplace_back(3, int(b), x, y); });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3.7, 4), QPointF(3.7, 4), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // The pointer may leave the handle during a drag, so positions can be negative or beyond its
  // size. They round downwards: -5.5 becomes -6, where cutting off the fraction would give -5, and
  // 3.7 becomes 3.
  QMouseEvent move(QEvent::MouseMove, QPointF(-5.5, 40), QPointF(-5.5, 40), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(9, 1), QPointF(9, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&handle, &press);
  QApplication::sendEvent(&handle, &move);
  QApplication::sendEvent(&handle, &release);
  const std::vector<std::tuple<int, int, int, int>> expected{
      {1, int(Qt::LeftButton), 3, 4}, {2, int(Qt::LeftButton), -6, 40}, {3, int(Qt::LeftButton), 9, 1}};
  EXPECT_EQ(seen, expected);
}

} // namespace
