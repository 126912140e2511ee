#pragma once

#include <QString>

namespace editors {

// Where the object list's controls go for an inner window size, in pixels.
struct ObjectListLayout {
  int listwidth = 0;
  int listheight = 0;
  int middlecolumn = 0; // points
  int buttontop = 0;
  int cancelleft = 0;

  // The list's column widths: "38 pt;", the middle column, " pt;49.95 pt".
  QString columnwidths() const;
};

inline constexpr int objectlistbuttonwidth = 89;
inline constexpr int objectlistbuttonheight = 25;

// The list keeps an 8-pixel margin and whole rows of 13 pixels plus 5; the
// middle column takes what the other two leave, at 3/4 point per pixel. A
// window smaller than the margins gives an empty list, never a negative size.
ObjectListLayout objectlistlayout(int innerwidth, int innerheight);

} // namespace editors
