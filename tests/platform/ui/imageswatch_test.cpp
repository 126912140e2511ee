/*
 * Checks a widget that fills its area with one colour and reports mouse presses. Presses are built
 * as events and sent straight to the widget, and colours are read back from a grabbed image.
 */
#include "platform/ui/imageswatch.h"

#include "qtapp.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// sendEvent returns only after the widget has handled the event, so the event can live on the
// stack and the results can be checked at once.
void press(QWidget& widget, Qt::MouseButton button, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(at), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// The point counts from the widget's top left corner and must lie inside it.
COLORREF shownat(QWidget& widget, int x, int y) {
  const QRgb pixel = widget.grab().toImage().pixel(x, y);
  return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
             static_cast<BYTE>(qBlue(pixel)));
}

TEST(ImageSwatch, ShowsItsColourOverItsWholeArea) {
  qtapp();
  ui::ImageSwatch swatch(nullptr, "ColorList(4)");
  swatch.resize(56, 16);
  swatch.setbackcolor(0x7F0000FC); // screen form, red low; the top byte is no colour
  EXPECT_EQ(swatch.backcolor(), RGB(252, 0, 0));
  EXPECT_EQ(shownat(swatch, 0, 0), RGB(252, 0, 0));
  // The last pixel of a 56 by 16 area; together with (0, 0) it shows that no border is drawn at
  // these corners.
  EXPECT_EQ(shownat(swatch, 55, 15), RGB(252, 0, 0));
}

TEST(ImageSwatch, APressWithAnyButtonRaisesMouseDown) {
  qtapp();
  ui::ImageSwatch swatch(nullptr, "ColorList(0)");
  swatch.resize(56, 16);
  std::vector<Qt::MouseButton> pressed;
  QObject::connect(&swatch, &ui::ImageSwatch::MouseDown, [&](Qt::MouseButton button, int x, int y) {
    pressed.push_back(button);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 5);
  });
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    press(swatch, button, QPoint(10, 5));
  EXPECT_EQ(pressed, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
}

} // namespace
