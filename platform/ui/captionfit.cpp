#include "platform/ui/captionfit.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <limits>
#include <vector>

namespace ui {
namespace {

// The space a grown caption leaves before the next control or the window's
// left edge, and the narrowest it is condensed to (percent of its width).
constexpr int gap = 3;
constexpr int narrowest = 75;

bool sharerows(const QWidget& a, const QWidget& b) {
  return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

std::vector<QWidget*> neighbours(const QWidget& control) {
  std::vector<QWidget*> found;
  for (QWidget* sibling : control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (sibling != &control && !sibling->isHidden() && !sibling->isWindow() && sharerows(*sibling, control))
      found.push_back(sibling);
  return found;
}

// The leftmost place a caption ending where it ends may start at: clear of
// the window's edge and of every control that starts further left.
int leftlimit(const QWidget& control) {
  const int right = control.x() + control.width();
  int limit = gap;
  for (const QWidget* other : neighbours(control))
    if (other->x() < control.x() && other->x() + other->width() < right)
      limit = std::max(limit, other->x() + other->width() + gap);
  return limit;
}

// The rightmost place a caption starting where it starts may end at: clear
// of every control that starts further right.
int rightlimit(const QWidget& control) {
  int limit = std::numeric_limits<int>::max();
  for (const QWidget* other : neighbours(control))
    if (other->x() > control.x())
      limit = std::min(limit, other->x() - gap);
  return limit;
}

// Narrows the control's font until its caption fits its width.
void condense(QWidget& control) {
  QFont narrowed = control.font();
  for (int stretch = 99; stretch >= narrowest && control.sizeHint().width() > control.width(); --stretch) {
    narrowed.setStretch(stretch);
    control.setFont(narrowed);
  }
}

// A right-aligned caption stays against what it names.
void fitleftwards(QWidget& control) {
  const int needed = control.sizeHint().width();
  const int right = control.x() + control.width();
  const int limit = leftlimit(control);
  if (needed <= control.width() && right - needed >= limit)
    return;
  const int left = std::max(limit, right - needed);
  control.setGeometry(left, control.y(), right - left, control.height());
  condense(control);
}

void fitrightwards(QWidget& control) {
  const int needed = control.sizeHint().width();
  const int limit = rightlimit(control);
  if (needed <= control.width() && control.x() + needed <= limit)
    return;
  control.resize(std::min(needed, limit - control.x()), control.height());
  condense(control);
}

} // namespace

int fitcaptions(QWidget& window) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>())
    if (!box->isHidden())
      fitrightwards(*box);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->isHidden() || label->wordWrap() || label->alignment() & Qt::AlignHCenter)
      continue;
    if (label->alignment() & Qt::AlignRight)
      fitleftwards(*label);
    else
      fitrightwards(*label);
  }
  return window.childrenRect().right() + 1;
}

} // namespace ui
