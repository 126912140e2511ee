/*
 * Measures the labels and check boxes of the listed editor windows and reports those that are cut
 * off or crowd a neighbour. It compares the area the text covers, worked out from size hint, font
 * and alignment, because a label's own rectangle may be wider than its text and overlap a
 * neighbour harmlessly.
 */
#include "editorfixture.h"

#include <QCheckBox>
#include <QLabel>

namespace editortests {
namespace {

bool iscaption(const QWidget& control) {
  return qobject_cast<const QLabel*>(&control) || qobject_cast<const QCheckBox*>(&control);
}

// The captions of a shown window, as the window's font draws them.
std::vector<QWidget*> captions(const QWidget& window) {
  std::vector<QWidget*> found;
  // Direct children only: their geometry is in the window's coordinates, so the rectangles can be
  // compared without mapping.
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isHidden() && iscaption(*child))
      found.push_back(child);
  return found;
}

// Where a caption's text is drawn: as wide as it needs, against its
// alignment, and as tall as its font's lines.
QRect drawn(const QWidget& control) {
  const QRect place = control.geometry();
  const int width = control.sizeHint().width();
  const int height = std::min(place.height(), control.fontMetrics().height());
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (!label)
    return {place.x(), place.y() + (place.height() - height) / 2, width, height};
  // QRect::right() is the last pixel inside, hence the + 1. A right-aligned label at x 100, 52
  // wide, has right() 151; text 40 wide starts at 151 + 1 - 40 = 112 and ends on pixel 151.
  const int left = label->alignment() & Qt::AlignRight     ? place.right() + 1 - width
                   : label->alignment() & Qt::AlignHCenter ? place.center().x() - width / 2
                                                           : place.x();
  return {left, place.y(), width, height};
}

std::string where(const QWidget& control) {
  const QRect r = control.geometry();
  return control.objectName().toStdString() + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
         " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

using CaptionFitTest = EditorTest;

// After the first show every caption is whole, stands clear of the window's
// left edge and leaves a gap to every control beside it.
TEST_F(CaptionFitTest, CaptionsFitWithoutTouchingTheirNeighbours) {
  for (const char* entry : {"Monsters",
                            "Runes",
                            "Spells",
                            "Attacks",
                            "Combos",
                            "MonsterDrops",
                            "Doors",
                            "GIMonsters",
                            "GIItems",
                            "GIMissiles",
                            "GITeleporterInfo",
                            "GIGraphicRectInfo",
                            "GIClickableButtons",
                            "GICreatures",
                            "GIFloorItems",
                            "GIDoorDecorations",
                            "GIButtons",
                            "GIFloorDecorations",
                            "GIWallDecorations",
                            "ItemTypes",
                            "Objects"}) {
    SCOPED_TRACE(entry);
    mainwindow::EditorWindow& shown = open<mainwindow::EditorWindow>(entry);
    for (QWidget* caption : captions(shown)) {
      EXPECT_GE(caption->width(), caption->sizeHint().width()) << where(*caption);
      // Two pixels more on each side demand the gap: text on pixels 112 to 151 becomes 110 to 153,
      // so a neighbour may start at 154 but not at 153. The same margin makes the next check
      // require text to start at x 2 or later.
      const QRect spaced = drawn(*caption).adjusted(-2, 0, 2, 0);
      EXPECT_GE(spaced.x(), 0) << where(*caption);
      // Another caption counts by its drawn text, any other control by its full rectangle.
      for (QWidget* other : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != caption && !other->isHidden() &&
            spaced.intersects(iscaption(*other) ? drawn(*other) : other->geometry()))
          ADD_FAILURE() << where(*caption) << " touches " << where(*other);
    }
  }
}

} // namespace
} // namespace editortests
