#include "core/progresswindowbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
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
  const int end = left_ + fill;
  const int halfend = left_ + width_ / 2;
  const std::size_t pixel = 4;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = image.scanLine(y);
    std::memcpy(row, full_.constScanLine(y), pixel * static_cast<std::size_t>(end - endwidth));
    std::memcpy(row + pixel * static_cast<std::size_t>(end - endwidth),
                half_.constScanLine(y) + pixel * static_cast<std::size_t>(halfend - endwidth),
                pixel * 2 * endwidth);
  }
  return image;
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

QImage ProgressWindowBar::image() {
  prepare();
  if (!composes_ || maximum() <= minimum())
    return drawn(value(), maximum());
  const int fill = fillof(value(), minimum(), maximum());
  if (fill != shownfill_) {
    shown_ = composed(fill);
    shownfill_ = fill;
  }
  return shown_;
}

void ProgressWindowBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image());
}

} // namespace core
