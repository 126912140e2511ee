/*
 * Checks an outline control both on a picture box and on a plain widget. On a picture box its
 * rectangle is in drawing coordinates and the widget is shifted by the border; elsewhere the two
 * are the same. One test reads pixels from a grab, the other follows fractional places to whole
 * pixels.
 */
#include "platform/ui/shape.h"

#include "platform/ui/picturebox.h"

#include "qtapp.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Shape, OutlinesItsRectangleOfThePictureBoxDrawingAndLeavesTheInsideShowing) {
  qtapp();
  ui::PictureBox box(nullptr, "Graphic");
  // The border leaves a drawing of 64 x 64, so the outline reaches its right edge: 32 + 32 = 64.
  box.setoutersize(68, 68);
  box.setbackcolor(RGB(10, 20, 30));
  box.Cls();
  ui::Shape select(&box, "SelectBox", RGB(0, 255, 255), 2);
  select.setrect(32, 16, 32, 32);
  EXPECT_EQ(select.rect(), QRect(32, 16, 32, 32));
  EXPECT_EQ(select.geometry(), QRect(32 + ui::PictureBox::border, 16 + ui::PictureBox::border, 32, 32));
  EXPECT_TRUE(select.testAttribute(Qt::WA_TransparentForMouseEvents));

  const QImage shown = box.grab().toImage();
  const int x = 32 + ui::PictureBox::border, y = 16 + ui::PictureBox::border;
  EXPECT_EQ(shown.pixelColor(x, y + 10), QColor(0, 255, 255));      // left edge
  EXPECT_EQ(shown.pixelColor(x + 1, y + 10), QColor(0, 255, 255));  // two pixels wide
  EXPECT_EQ(shown.pixelColor(x + 2, y + 10), QColor(10, 20, 30));   // inside: the drawing
  EXPECT_EQ(shown.pixelColor(x + 31, y + 31), QColor(0, 255, 255)); // bottom-right corner
}

TEST(Shape, KeepsAFractionalPlaceAndOutlinesTheNearestPixels) {
  qtapp();
  QWidget parent;
  ui::Shape outline(&parent, "GLocRect", RGB(255, 0, 0), 2);
  // The edges are rounded, not the size: the width is 120 - 80 = 40, although 41 was given.
  outline.setrectf(79.5, 10.25, 41, 41.33);
  EXPECT_EQ(outline.rectf(), QRectF(79.5, 10.25, 41, 41.33));
  // 79.5 -> 80 (to even) to 120.5 -> 120; 10.25 -> 10 to 51.58 -> 52.
  EXPECT_EQ(outline.rect(), QRect(80, 10, 40, 42));
  EXPECT_EQ(outline.geometry(), QRect(80, 10, 40, 42)); // no border outside a picture box
  outline.setrect(3, 4, 5, 6);
  // A whole-number rectangle replaces the fractional one, so no old fraction remains.
  EXPECT_EQ(outline.rectf(), QRectF(3, 4, 5, 6));
}

} // namespace
