/*
 * Checks a status bar whose panels are numbered from 1 and laid out from left to right. Panels are
 * added first and then given widths and texts by number.
 */
#include "platform/ui/statusbar.h"

#include "qtapp.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(StatusBar, PanelsSitSideBySideWithTheirWidths) {
  qtapp();
  ui::StatusBar bar(nullptr, "StatusBar");
  EXPECT_EQ(bar.height(), 20);
  EXPECT_EQ(bar.addpanel(), 1);
  EXPECT_EQ(bar.addpanel(), 2);
  EXPECT_EQ(bar.addpanel(), 3);
  EXPECT_EQ(bar.panelwidth(3), ui::StatusBar::newpanelwidth);
  bar.setpanelwidth(1, 120);
  bar.setpanelwidth(2, 300);
  bar.setpaneltext(2, "[a] b");

  EXPECT_EQ(bar.paneltext(2), "[a] b");
  const auto* third = bar.findChild<QLabel*>("Panel3");
  ASSERT_NE(third, nullptr);
  // The third panel starts where the first two end, at 120 + 300.
  EXPECT_EQ(third->x(), 420);
}

TEST(StatusBar, ClearingRemovesEveryPanelAndUnknownPanelsAreIgnored) {
  qtapp();
  ui::StatusBar bar(nullptr, "StatusBar");
  bar.addpanel();
  bar.setpaneltext(1, "x");
  bar.clearpanels();
  EXPECT_EQ(bar.panelcount(), 0);
  bar.setpaneltext(1, "y");
  bar.setpanelwidth(0, 5);
  EXPECT_EQ(bar.paneltext(1), "");
  EXPECT_EQ(bar.panelwidth(1), 0);
  EXPECT_EQ(bar.addpanel(), 1);
  // The new panel 1 takes over neither the text from before the clearing nor the one set while it
  // did not exist.
  EXPECT_EQ(bar.paneltext(1), "");
}

} // namespace
