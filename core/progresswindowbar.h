#pragma once

#include <QImage>
#include <QProgressBar>

#include <limits>
#include <map>

namespace core {

// The progress window's bar. The style draws a bar in a few hundred
// microseconds, which would make the window's repaints dominate a long
// run; so the bar paints an image composed from the style's own drawings of
// an empty bar, a full bar and one half full, which look the same wherever
// the fill ends as long as the style's fill is alike along its length. A
// style whose bar does not compose so (checked against its own drawings)
// draws every time.
class ProgressWindowBar final : public QProgressBar {
  Q_OBJECT

public:
  explicit ProgressWindowBar(QWidget* parent);

  // Sets the value without drawing: QProgressBar draws itself at once when
  // its value moves, and the progress window decides when it is drawn.
  void setvaluequietly(int value);
  // The filled width in pixels that the current value shows.
  int fillwidth();
  // The bar as the style draws it at the current value.
  const QImage& image();
  // The part of the bar that differs between two fill widths.
  QRect changedpart(int from, int to);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  struct Key {
    QSize size;
    qreal ratio = 0;
    const QStyle* style = nullptr;
    qint64 palette = 0;
    int state = 0;
    bool operator==(const Key&) const = default;
  };
  Key currentkey() const;
  // The style's drawing of the bar with range 0..maximum at progress.
  QImage drawn(int progress, int maximum) const;
  QImage composed(int fill);
  // Whether a fill composes from the drawings (not too near either end).
  bool inmiddle(int fill) const;
  // Writes the columns [from, to) of the bar at a fill in the middle.
  void compose(QImage& image, int fill, int from, int to) const;
  void prepare();
  int fillof(qint64 progress, qint64 minimum, qint64 maximum) const;

  Key key_;
  bool composes_ = false;
  int left_ = 0;  // where the fill starts, in pixels
  int width_ = 0; // the width of a full fill
  QImage empty_, full_, half_;
  std::map<int, QImage> edges_; // fills too near an end to compose
  int shownfill_ = std::numeric_limits<int>::min();
  QImage shown_;
};

} // namespace core
