/*
 * Lays out the five coordinate rows of a point placement window and switches their boxes and
 * markers between usable and empty. makepointrows only creates the controls; the X and Y boxes get
 * their storing rule when they are handed to placementpreview's point constructor.
 * hidepointpositions serves a selection with nothing to edit, and showpointboxes enables the boxes
 * again.
 */
#include "editors/placement/pointrows.h"

#include "editors/fieldrow.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"

#include <QWidget>

namespace editors {

namespace {

QString indexed(const char* name, int i) {
  return QString::fromLatin1("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace

PointRows makepointrows(QWidget& window, const std::array<const char*, placementpreview::positions>& labels) {
  (new ui::Label(&window, "CoordinatesLabel", "Coordinates:"))->setGeometry(248, 288, 90, 17);
  PointRows rows;
  for (int i = 0; i < placementpreview::positions; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Rows are 24 pixels apart, from 308 for the first to 404 for the fifth.
    const int top = 308 + 24 * i;
    (new ui::Label(&window, indexed("PointLabel", i), labels[at], ui::Align::right))
        ->setGeometry(244, top + 3, 74, 17);
    constexpr FieldShape coordinate{.labelwidth = 14, .boxoffset = 18, .boxwidth = 41, .labeldrop = 2};
    rows.XCoord[at] = addfield(window, coordinate, {indexed("XCoord", i), "X:", 322, top});
    rows.YCoord[at] = addfield(window, coordinate, {indexed("YCoord", i), "Y:", 386, top});
    rows.Draw[at] = new ui::CheckBox(&window, indexed("Draw", i), "Draw");
    rows.Draw[at]->setGeometry(452, top + 1, 60, 18);
  }
  return rows;
}

void hidepointpositions(placementpreview& preview, bool& subchange, const placementpreview::Boxes& XCoord,
                        const placementpreview::Boxes& YCoord) {
  // Without the guard, emptying a box would count as an edit and run its rule.
  const ui::GuardScope guard(subchange);
  for (std::size_t i = 0; i < placementpreview::positions; ++i) {
    // The three pointer types differ, so the list needs its element type spelled out. GLocRect
    // must hold five entries, as the point variant makes them.
    for (QWidget* marker :
         std::initializer_list<QWidget*>{preview.GLocPointer[i], preview.GSelectBox[i], preview.GLocRect[i]})
      marker->hide();
    for (ui::TextBox* box : {XCoord[i], YCoord[i]}) {
      box->clear();
      box->setEnabled(false);
    }
  }
}

// Only enables: texts and markers return with the next drawpointposition for each position.
void showpointboxes(const placementpreview::Boxes& XCoord, const placementpreview::Boxes& YCoord) {
  for (std::size_t i = 0; i < placementpreview::positions; ++i) {
    XCoord[i]->setEnabled(true);
    YCoord[i]->setEnabled(true);
  }
}

} // namespace editors
