#pragma once

#include "platform/gdi/gdi.h"

#include <QWidget>

namespace ui {

// An image control that shows one colour and nothing else: the swatches of
// a colour grid. A press with any mouse button raises MouseDown.
class ImageSwatch : public QWidget {
  Q_OBJECT

public:
  ImageSwatch(QWidget* parent, const QString& name, COLORREF color = RGB(0, 0, 0));

  // Screen colour, red in bits 0-7 (bits 24-31 dropped).
  void setbackcolor(COLORREF color);
  COLORREF backcolor() const { return backcolor_; }

signals:
  // Pixel position inside the swatch.
  void MouseDown(Qt::MouseButton button, int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  COLORREF backcolor_;
};

} // namespace ui
