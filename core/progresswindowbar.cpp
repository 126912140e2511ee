#include "core/progresswindowbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace core {

namespace {
// Pixels on each side of the fill's end taken from the half-full drawing:
// the style's end of the fill (border, highlight, shadow).
constexpr int endwidth = 6;
// The fill of a bar past its minimum by less than a pixel.
constexpr int startedfill = -1;
} // namespace

ProgressWindowBar::ProgressWindowBar(QWidget* parent) : QProgressBar(parent) {}

ProgressWindowBar::Key ProgressWindowBar::currentkey() const {
  // What the style's drawing depends on (its option's state), read without
  // making the option, which formats the bar's text.
  const int state = (isEnabled() ? 1 : 0) | (isActiveWindow() ? 2 : 0) | (hasFocus() ? 4 : 0) |
                    (underMouse() ? 8 : 0) | (orientation() == Qt::Horizontal ? 16 : 0) |
                    (invertedAppearance() ? 32 : 0);
  return Key{size(), devicePixelRatioF(), style(), palette().cacheKey(), state};
}

QImage ProgressWindowBar::drawn(int progress, int maximum) const {
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  option.minimum = 0;
  option.maximum = maximum;
  option.progress = progress;
  QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatioF());
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font());
  style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
  return image;
}

int ProgressWindowBar::fillof(qint64 progress, qint64 minimum, qint64 maximum) const {
  // The proportion the styles draw, in whole pixels of the contents' width.
  const qint64 steps = std::max<qint64>(1, maximum - minimum);
  const qint64 done = std::clamp(progress, minimum, maximum) - minimum;
  const int fill = static_cast<int>(done * width_ / steps);
  return fill == 0 && done > 0 ? startedfill : fill;
}

QImage ProgressWindowBar::composed(int fill) {
  if (fill == startedfill) {
    // Some styles mark a started bar whose fill is still under a pixel.
    auto found = edges_.find(fill);
    if (found == edges_.end())
      found = edges_.emplace(fill, drawn(1, 2 * width_ + 2)).first;
    return found->second;
  }
  if (fill <= 0)
    return empty_;
  if (fill >= width_)
    return full_;
  if (fill < 2 * endwidth || fill > width_ - 2 * endwidth) {
    auto found = edges_.find(fill);
    if (found == edges_.end())
      found = edges_.emplace(fill, drawn(fill, width_)).first;
    return found->second;
  }
  QImage image = empty_;
  compose(image, fill, 0, left_ + fill + endwidth);
  return image;
}

bool ProgressWindowBar::inmiddle(int fill) const {
  return fill >= 2 * endwidth && fill <= width_ - 2 * endwidth;
}

void ProgressWindowBar::compose(QImage& image, int fill, int from, int to) const {
  // Columns [from, to): the full drawing up to the end of the fill, the end
  // itself from the half-full drawing, the empty drawing after it.
  const int end = left_ + fill;
  const int shift = left_ + width_ / 2 - end;
  const auto piece = [&](int y, const QImage& source, int first, int last, int offset) {
    first = std::max(first, from);
    last = std::min(last, to);
    if (first < last)
      std::memcpy(image.scanLine(y) + 4 * first, source.constScanLine(y) + 4 * (first + offset),
                  4 * static_cast<std::size_t>(last - first));
  };
  for (int y = 0; y < image.height(); ++y) {
    piece(y, full_, 0, end - endwidth, 0);
    piece(y, half_, end - endwidth, end + endwidth, shift);
    piece(y, empty_, end + endwidth, image.width(), 0);
  }
}

QRect ProgressWindowBar::changedpart(int from, int to) {
  prepare();
  if (!composes_ || !inmiddle(from) || !inmiddle(to))
    return rect();
  return QRect(left_ + std::min(from, to) - endwidth, 0, std::abs(to - from) + 2 * endwidth, height());
}

void ProgressWindowBar::prepare() {
  const Key key = currentkey();
  if (key == key_)
    return;
  key_ = key;
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
  left_ = contents.x();
  width_ = contents.width();
  edges_.clear();
  shownfill_ = std::numeric_limits<int>::min();
  composes_ = key.ratio == 1 && left_ >= 0 && width_ > 4 * endwidth && left_ + width_ <= width();
  if (!composes_)
    return;
  empty_ = drawn(0, width_);
  full_ = drawn(width_, width_);
  half_ = drawn(width_ / 2, width_);
  // The composition stands for the style only where it gives the style's own pixels.
  static const struct {
    int progress, maximum;
  } checks[] = {{1, 3}, {7, 563}, {281, 563}, {400, 562}, {32000, 32767}, {2, 100}, {97, 100}, {1, 32767}};
  for (const auto& check : checks)
    if (composed(fillof(check.progress, 0, check.maximum)) != drawn(check.progress, check.maximum)) {
      composes_ = false;
      return;
    }
}

void ProgressWindowBar::setvaluequietly(int value) {
  // The attribute itself, not setUpdatesEnabled(true), which would ask for a
  // repaint of the bar with the window's next one.
  const bool disabled = testAttribute(Qt::WA_UpdatesDisabled);
  setAttribute(Qt::WA_UpdatesDisabled, true);
  setValue(value);
  setAttribute(Qt::WA_UpdatesDisabled, disabled);
}

int ProgressWindowBar::fillwidth() {
  prepare();
  return composes_ && maximum() > minimum() ? fillof(value(), minimum(), maximum()) : value();
}

const QImage& ProgressWindowBar::image() {
  prepare();
  if (!composes_ || maximum() <= minimum()) {
    shown_ = drawn(value(), maximum());
    shownfill_ = std::numeric_limits<int>::min();
    return shown_;
  }
  const int fill = fillof(value(), minimum(), maximum());
  if (fill == shownfill_)
    return shown_;
  if (inmiddle(fill) && inmiddle(shownfill_)) {
    // Only the columns between the two ends change.
    const QRect changed = changedpart(shownfill_, fill);
    compose(shown_, fill, changed.left(), changed.right() + 1);
  } else {
    shown_ = composed(fill);
  }
  shownfill_ = fill;
  return shown_;
}

void ProgressWindowBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image());
}

} // namespace core
