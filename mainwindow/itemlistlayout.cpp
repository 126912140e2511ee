/*
 * Turns a client size into the list's size, column widths and middle panel width, and a click
 * height into a row. It is plain arithmetic that keeps nothing between calls.
 */
#include "mainwindow/itemlistlayout.h"

#include "core/numbertext.h"
#include "platform/ui/geometry.h"

#include <algorithm>

namespace mainwindow {

namespace {
constexpr int margin = 8;
constexpr int statusbarheight = 20;
constexpr int rowpixels = 13;
constexpr double rowpoints = 9.75;
// Points taken by the five fixed columns plus the border.
constexpr int fixedcolumnpoints = 264;
constexpr int smallestwidth = 16;
} // namespace

int namecolumnpoints(int listwidth) {
  // A list 560 wide leaves 560 - 264 = 296, and three quarters of that makes 222 points.
  const int c = std::max(ui::nearest(listwidth - fixedcolumnpoints), smallestwidth);
  return ui::nearest(c * 3.0 / 4.0);
}

ItemListLayout itemlistlayout(int clientwidth, int clientheight, int panel1width, int panel3width) {
  ItemListLayout layout;
  layout.listwidth = clientwidth - 2 * margin;
  const int h = ui::nearest(clientheight - statusbarheight - 2 * margin);
  // A client 416 high gives h = 380; 380 % 13 is 3, so the list becomes 377 + 5 = 382 high.
  layout.listheight = h - (h % rowpixels) + 5; // % keeps the sign of h
  layout.columnwidths = QStringLiteral("30 pt;38 pt;") +
                        QString::fromStdString(core::blankednumber(namecolumnpoints(layout.listwidth))) +
                        QStringLiteral(" pt;34 pt;40 pt;48 pt");
  layout.panel2width = std::max(ui::nearest(clientwidth - panel3width - panel1width - 20), smallestwidth);
  return layout;
}

int rowatpoints(int topindex, double ypoints, int rowcount) {
  int row = topindex;
  // A click exactly on a boundary stays in the upper row. With top row 5, 20 points shrink to
  // 10.25 and then 0.5, giving row 7.
  while (ypoints > rowpoints) {
    ypoints -= rowpoints;
    ++row;
  }
  // Without rows this gives -1, so a caller must rule out an empty list first.
  if (row > rowcount - 1)
    row = rowcount - 1;
  else if (row < 0)
    row = 0;
  return row;
}

} // namespace mainwindow
