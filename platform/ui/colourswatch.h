#pragma once

#include "platform/gdi/gdi.h"

#include <QPushButton>

namespace ui {

// A command button without caption that shows one colour over its face: the
// colour swatches of the palette views. Clicking it only raises clicked().
class ColourSwatch : public QPushButton {
  Q_OBJECT

public:
  ColourSwatch(QWidget* parent, const QString& name, COLORREF color = RGB(212, 208, 200));

  // Screen colour, red in bits 0-7, as getpalette returns it (bits 24-31 dropped).
  void setbackcolor(COLORREF color);
  COLORREF backcolor() const { return backcolor_; }

  // The frame of the face: the colour fills the rest.
  static constexpr int frame = 2;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  COLORREF backcolor_;
};

} // namespace ui
