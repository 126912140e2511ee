#pragma once

#include <QString>

namespace mainwindow {

// The main window's resize rules, in pixels of its client area (the list's
// column widths in points).
struct ItemListLayout {
  int listwidth;
  int listheight;
  QString columnwidths;
  int panel2width;
};

// Whole 13-px rows plus 5 px of border below the 8-px margin, above the 20-px
// status bar; the name column takes the width left by the other five.
ItemListLayout itemlistlayout(int clientwidth, int clientheight, int panel1width, int panel3width);

// Width in points of the name column for a list of the given width.
int namecolumnpoints(int listwidth);

// The row under a right-click ypoints below the list's top (9.75 points a
// row), kept inside 0..rowcount-1.
int rowatpoints(int topindex, double ypoints, int rowcount);

} // namespace mainwindow
