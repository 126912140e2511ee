/*
 * Checks rounding to whole numbers and the conversion of lengths in twips and points to pixels.
 */
#include "platform/ui/geometry.h"

#include <QString>
#include <QWidget>

#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, NearestRoundsHalvesToEven) {
  const struct {
    double value;
    int expected;
  } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {13.5, 14}, {16.5, 16},
               {-0.5, 0}, {-1.5, -2}, {2.49, 2}, {2.51, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ui::nearest(c.value), c.expected) << c.value;
}

TEST(Geometry, TwipsBecomePixelsAtFifteenPerPixel) {
  EXPECT_EQ(ui::twipstopixels(8640), 576);
  EXPECT_EQ(ui::twipstopixels(1695), 113);
  EXPECT_EQ(ui::twipstopixels(120), 8);
  EXPECT_EQ(ui::twipstopixels(-15), -1);

  qtapp();
  QWidget parent;
  QWidget child(&parent);
  // Left, top, width and height, each divided by 15: 6375 gives 425 and 5475 gives 365.
  ui::placetwips(&child, 120, 120, 6375, 5475);
  EXPECT_EQ(child.geometry(), QRect(8, 8, 425, 365));
}

TEST(Geometry, ColumnWidthsInPointsBecomePixels) {
  // A point is 4/3 of a pixel, rounded to the nearest: 38 pt is 50.67 and gives 51, 34 pt is 45.33
  // and gives 45.
  EXPECT_EQ(ui::columnwidthspixels("30 pt;38 pt; 252 pt;34 pt;40 pt;48 pt"),
            (QVector<int>{40, 51, 336, 45, 53, 64}));
  // A width that is no number counts as 0 rather than shifting the columns.
  EXPECT_EQ(ui::columnwidthspixels("30 pt;x pt;3 pt"), (QVector<int>{40, 0, 4}));
  // An empty text means no columns, not one column of width 0.
  EXPECT_TRUE(ui::columnwidthspixels("").isEmpty());
}

} // namespace
