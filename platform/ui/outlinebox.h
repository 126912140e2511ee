#pragma once

#include "platform/gdi/gdi.h"

#include <QWidget>

namespace ui {

// A rectangle shape: an outline of the given width drawn inside its area,
// see-through within and to the mouse, so that the controls under it keep
// their presses. It may be moved anywhere, off its window too.
class OutlineBox : public QWidget {
  Q_OBJECT

public:
  OutlineBox(QWidget* parent, const QString& name, COLORREF color, int borderwidth);

  COLORREF bordercolor() const { return color_; }
  int borderwidth() const { return borderwidth_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  COLORREF color_;
  int borderwidth_;
};

} // namespace ui
