/*
 * Computes the object list's sizes and positions from the inner window size alone.
 */
#include "editors/objects/objectlistlayout.h"

#include "core/numbertext.h"
#include "core/rounding.h"

#include <algorithm>

namespace editors {

QString ObjectListLayout::columnwidths() const {
  return QStringLiteral("38 pt;") + QString::fromStdString(core::blankednumber(middlecolumn)) +
         QStringLiteral(" pt;49.95 pt");
}

ObjectListLayout objectlistlayout(int innerwidth, int innerheight) {
  ObjectListLayout layout;
  layout.listwidth = std::max(0, innerwidth - 16);
  const int h = innerheight - 46;
  // A height of 439 leaves 393; dropping the remainder 3 gives 30 rows, 390 pixels, and 5 more
  // make 395.
  layout.listheight = std::max(0, h - (h % 13) + 5);
  const int c = std::max(16, layout.listwidth - 132);
  // A list 464 wide leaves 332 pixels, which are 249 points.
  layout.middlecolumn = static_cast<int>(core::roundhalfeven(std::int64_t{c} * 3, 4));
  layout.buttontop = innerheight - 6 - objectlistbuttonheight;
  layout.cancelleft = innerwidth - 8 - objectlistbuttonwidth;
  return layout;
}

} // namespace editors
