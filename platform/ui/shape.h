#pragma once

#include "platform/gdi/gdi.h"

#include <QWidget>

namespace ui {

// A rectangle outline drawn above its parent (a picture box's drawing or a
// window), transparent inside and to the mouse. Its place is given in the
// parent's drawing coordinates: inside a picture box, from the top-left
// corner inside the box's border.
class Shape : public QWidget {
  Q_OBJECT

public:
  Shape(QWidget* parent, const QString& name, COLORREF color, int borderwidth);

  void setrect(int left, int top, int width, int height);
  // The same for a place with fractions, which rectf keeps as given; the
  // outline is drawn between the nearest pixels of its edges.
  void setrectf(double left, double top, double width, double height);
  // The place in the parent's drawing coordinates, as setrect gave it.
  QRect rect() const { return rect_; }
  QRectF rectf() const { return rectf_; }

  COLORREF bordercolor() const { return color_; }
  int borderwidth() const { return borderwidth_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void placeat(const QRect& pixels);

  QRect rect_;
  QRectF rectf_;
  COLORREF color_;
  int borderwidth_;
};

} // namespace ui
