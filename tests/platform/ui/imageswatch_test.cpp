#include "platform/ui/imageswatch.h"
#include "platform/ui/outlinebox.h"

#include "qtapp.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

void press(QWidget& widget, Qt::MouseButton button, QPoint at) {
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(at), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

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

TEST(OutlineBox, DrawsOnlyItsOutlineAndLetsPressesThrough) {
  qtapp();
  QWidget form;
  form.resize(100, 40);
  ui::ImageSwatch under(&form, "Under", RGB(0, 0, 255));
  under.setGeometry(0, 0, 100, 40);
  ui::OutlineBox box(&form, "SelectedBox", RGB(128, 255, 255), 2);
  box.setGeometry(10, 10, 57, 17);
  EXPECT_EQ(box.bordercolor(), RGB(128, 255, 255));
  EXPECT_EQ(shownat(form, 10, 10), RGB(128, 255, 255));
  EXPECT_EQ(shownat(form, 11, 20), RGB(128, 255, 255));
  EXPECT_EQ(shownat(form, 66, 26), RGB(128, 255, 255));
  EXPECT_EQ(shownat(form, 12, 12), RGB(0, 0, 255)); // see-through inside
  EXPECT_EQ(shownat(form, 9, 10), RGB(0, 0, 255));

  // A press on the outline reaches the control under it.
  EXPECT_EQ(form.childAt(11, 11), &under);
}

} // namespace
