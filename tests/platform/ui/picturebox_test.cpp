/*
 * Checks a ui::PictureBox as a drawing surface, as a holder of a loaded picture and as a source of
 * mouse signals. The tests paint through the box's device context and read back in two ways:
 * point() gives a pixel of the drawing, while shown() grabs the whole widget with its border. The
 * border takes 2 pixels on each side, so the drawing is 4 smaller than the box both ways and inner
 * coordinates are 2 less than outer ones.
 */
#include "platform/ui/picturebox.h"

#include "qtapp.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Paints a rectangle of the drawing through the raster layer.
void fill(ui::PictureBox& box, int left, int top, int right, int bottom, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  // The right and bottom edges are not painted, so 5, 5, 6, 6 fills exactly one pixel.
  const RECT area{left, top, right, bottom};
  FillRect(box.hDC(), &area, brush);
  // The brush belongs to this function and is freed after the last use, as GDI does not do that
  // itself.
  DeleteObject(brush);
}

// What the widget shows at a point of its outer area, as a screen colour.
COLORREF shown(ui::PictureBox& box, int x, int y) {
  const QImage image = box.grab().toImage();
  // QRgb and COLORREF keep red and blue in opposite places, so the colour is rebuilt channel by
  // channel.
  const QRgb pixel = image.pixel(x, y);
  return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
             static_cast<BYTE>(qBlue(pixel)));
}

// A 3 x 2 picture file whose every pixel has its own colour.
QString writepicture(const QTemporaryDir& dir) {
  QImage picture(3, 2, QImage::Format_RGB32);
  // Pixel (0, 0) becomes (1, 2, 3) and pixel (2, 1) becomes (21, 22, 3), the values the tests look
  // for later.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      picture.setPixel(x, y, qRgb(10 * x + 1, 20 * y + 2, 3));
  const QString file = dir.filePath("picture.bmp");
  // BMP keeps the colours without loss, so they can be compared exactly after loading.
  EXPECT_TRUE(picture.save(file, "BMP"));
  return file;
}

TEST(PictureBox, DrawingInsideTheBorderIsWhatTheBoxShows) {
  qtapp();
  ui::PictureBox box(nullptr, "Graphic");
  box.setoutersize(24, 14);
  EXPECT_EQ(box.scalewidth(), 20);
  EXPECT_EQ(box.scaleheight(), 10);
  EXPECT_EQ(box.objectName(), "Graphic");
  fill(box, 0, 0, 20, 10, RGB(0, 0, 255));
  fill(box, 5, 5, 6, 6, RGB(255, 0, 0));

  EXPECT_EQ(box.point(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(box.point(0, 0), RGB(0, 0, 255));
  // Columns run from 0 to 19, so 20 is the first one outside.
  EXPECT_EQ(box.point(20, 0), CLR_INVALID);
  // Inner pixel (x, y) appears at (x + 2, y + 2); the border is not the drawing.
  EXPECT_EQ(shown(box, 7, 7), RGB(255, 0, 0));
  EXPECT_EQ(shown(box, 2, 2), RGB(0, 0, 255));
  // Outer (21, 11) is inner (19, 9), the last pixel of the drawing; (22, 12) is already border.
  EXPECT_EQ(shown(box, 21, 11), RGB(0, 0, 255));
  EXPECT_NE(shown(box, 0, 0), RGB(0, 0, 255));
  EXPECT_NE(shown(box, 22, 12), RGB(0, 0, 255));
}

TEST(PictureBox, ResizingKeepsWhatFitsAndShowsTheBackColourElsewhere) {
  qtapp();
  ui::PictureBox box(nullptr, "Graphic");
  box.setbackcolor(RGB(1, 2, 3));
  box.setoutersize(8, 8);
  fill(box, 0, 0, 4, 4, RGB(9, 9, 9));
  const HDC dc = box.hDC();

  // The drawing goes from 4 x 4 to 8 x 2, wider and lower at once: (3, 1) is kept, (5, 1) is new
  // ground and (0, 2) is cut off.
  box.setoutersize(12, 6);
  EXPECT_EQ(box.hDC(), dc); // the context outlives size changes
  EXPECT_EQ(box.point(3, 1), RGB(9, 9, 9));
  EXPECT_EQ(box.point(5, 1), RGB(1, 2, 3));
  EXPECT_EQ(box.point(0, 2), CLR_INVALID);

  // Below the border's own size nothing is left to draw on.
  box.setoutersize(3, 4);
  // 3 - 4 would be -1, but the width stops at 0; the box itself still takes the size asked for.
  EXPECT_EQ(box.scalewidth(), 0);
  EXPECT_EQ(box.scaleheight(), 0);
  EXPECT_EQ(box.point(0, 0), CLR_INVALID);
  EXPECT_EQ(box.size(), QSize(3, 4));
}

TEST(PictureBox, LoadedPictureSizesTheBoxOnlyWithAutosize) {
  qtapp();
  QTemporaryDir dir;
  const QString file = writepicture(dir);
  for (bool autosize : {true, false}) {
    SCOPED_TRACE(autosize);
    ui::PictureBox box(nullptr, "Graphic");
    box.setoutersize(6, 6); // a 2 x 2 drawing
    box.setautosize(autosize);
    ASSERT_TRUE(box.setpicture(QImage(file)));
    // With autosize the box becomes the 3 x 2 picture plus 4 for the border, 7 x 6. Without it the
    // drawing stays 2 x 2 and cuts off the third column.
    EXPECT_EQ(box.size(), autosize ? QSize(7, 6) : QSize(6, 6));
    ASSERT_TRUE(box.haspicture());
    EXPECT_EQ(box.picturewidth(), 3);
    EXPECT_EQ(box.pictureheight(), 2);
    // Colours come exactly from the file, also where the drawing clips it.
    EXPECT_EQ(box.picturepixel(2, 1), RGB(21, 22, 3));
    EXPECT_EQ(box.picturepixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(box.picturepixel(3, 0), CLR_INVALID);
    EXPECT_EQ(box.point(1, 1), RGB(11, 22, 3));
    // point() reads the drawing, so (2, 1) exists only in the grown box, whereas picturepixel()
    // reaches it in both cases.
    EXPECT_EQ(box.point(2, 1), autosize ? RGB(21, 22, 3) : CLR_INVALID);
  }
}

TEST(PictureBox, FileThatIsNoPictureChangesNothing) {
  qtapp();
  QTemporaryDir dir;
  ui::PictureBox box(nullptr, "Graphic");
  box.setautosize(true);
  ASSERT_TRUE(box.setpicture(QImage(writepicture(dir))));
  const QString text = dir.filePath("text.bmp");
  {
    // Leaving the block closes the file, so its text is on disk before QImage reads it.
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
  }
  // QImage gives a null image for a file it can't read. setpicture() answers false to it and keeps
  // the earlier picture and size, checked below.
  EXPECT_FALSE(box.setpicture(QImage(text)));
  EXPECT_FALSE(box.setpicture(QImage(dir.filePath("missing.bmp"))));
  EXPECT_EQ(box.size(), QSize(7, 6));
  EXPECT_EQ(box.picturepixel(2, 1), RGB(21, 22, 3));

  // Cls removes the picture as well as the drawing: the pixel that showed (21, 22, 3) goes back to
  // the back colour.
  box.Cls();
  EXPECT_FALSE(box.haspicture());
  EXPECT_EQ(box.point(2, 1), box.backcolor());
}

TEST(PictureBox, MouseEventsComeInInnerPixels) {
  qtapp();
  ui::PictureBox box(nullptr, "Graphic");
  box.setoutersize(40, 40);
  std::vector<std::tuple<int, int, int>> seen; // event, x, y
  QObject::connect(&box, &ui::PictureBox::MouseDown, [&](Qt::MouseButton button, int x, int y) {
    // Presses are logged as 1 for the right button and 0 for others, moves as 2 and releases as 3.
    seen.emplace_back(button == Qt::RightButton ? 1 : 0, x, y);
  });
  QObject::connect(&box, &ui::PictureBox::MouseMove,
                   [&](Qt::MouseButtons, int x, int y) { seen.emplace_back(2, x, y); });
  QObject::connect(&box, &ui::PictureBox::MouseUp,
                   [&](Qt::MouseButton, int x, int y) { seen.emplace_back(3, x, y); });

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5.7, 2), QPointF(5.7, 2), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 12), QPointF(10, 12), Qt::NoButton, Qt::RightButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &press);
  QCoreApplication::sendEvent(&box, &move);
  QCoreApplication::sendEvent(&box, &release);
  // 5.7 - 2 is reported as 3, so the fraction is dropped, not rounded. The release at (1, 1) lies
  // on the border and comes as (-1, -1), not moved to the nearest inner pixel.
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int>>{{1, 3, 0}, {2, 8, 10}, {3, -1, -1}}));
}

} // namespace
