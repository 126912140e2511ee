#include "mainwindow/itemlistlayout.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::itemlistlayout;

TEST(ItemListLayout, ListHeightShowsWholeRowsAboveTheStatusBar) {
  const struct {
    int clientheight;
    int listheight;
  } cases[] = {
      {436, 395}, // h = 400, 400 mod 13 = 10
      {400, 369}, // h = 364, a multiple of 13
      {36, 5},    // no room for a row
      {30, 5},    // h = -6: the remainder keeps the sign, -6 - -6 + 5
  };
  for (const auto& c : cases)
    EXPECT_EQ(itemlistlayout(576, c.clientheight, 120, 50).listheight, c.listheight) << c.clientheight;
}

TEST(ItemListLayout, NameColumnTakesTheWidthLeftByTheOthers) {
  const struct {
    int listwidth;
    int points;
  } cases[] = {
      {600, 252}, // 336 * 3 / 4
      {270, 12},  // raised to 16, then 12
      {282, 14},  // 18 * 3 / 4 = 13.5, to the even 14
      {286, 16},  // 22 * 3 / 4 = 16.5, to the even 16
      {0, 12},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mainwindow::namecolumnpoints(c.listwidth), c.points) << c.listwidth;

  const mainwindow::ItemListLayout layout = itemlistlayout(616, 436, 120, 50);
  EXPECT_EQ(layout.listwidth, 600);
  EXPECT_EQ(layout.columnwidths, "30 pt;38 pt; 252 pt;34 pt;40 pt;48 pt");
}

TEST(ItemListLayout, MiddlePanelTakesTheRestButNeverLessThanSixteen) {
  EXPECT_EQ(itemlistlayout(576, 436, 120, 50).panel2width, 386);
  EXPECT_EQ(itemlistlayout(200, 436, 120, 50).panel2width, 16);
}

TEST(ItemListLayout, RightClickRowCountsWholeRowsOfNineAndThreeQuarterPoints) {
  const struct {
    int topindex;
    double ypoints;
    int rowcount;
    int row;
  } cases[] = {
      {0, 0.0, 10, 0},   {0, 9.75, 10, 0}, // the top row, its lower edge included
      {0, 9.76, 10, 1},  {5, 20.0, 10, 7}, // below the top visible row
      {0, 500.0, 10, 9},                   // below the last row: the last row
      {0, 5.0, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mainwindow::rowatpoints(c.topindex, c.ypoints, c.rowcount), c.row)
        << c.topindex << " " << c.ypoints;
}

} // namespace
