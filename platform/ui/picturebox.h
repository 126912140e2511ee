#pragma once

#include "platform/gdi/gdi.h"

#include <QImage>
#include <QWidget>

namespace ui {

// A picture box: a widget over a 32-bit surface of the raster layer, its
// persistent drawing. Whatever is drawn into hDC() stays until drawn over
// and is what the box shows. Coordinates are pixels from the top-left corner
// inside the 2-pixel border; the outer size is the inner size plus 4.
//
// A loaded picture file is copied into the drawing at (0, 0); with autosize
// on, the box first takes the picture's size. Colours are read from the
// loaded picture or from the drawing, never from the screen.
class PictureBox : public QWidget {
  Q_OBJECT

public:
  static constexpr int border = 2;

  PictureBox(QWidget* parent, const QString& name);
  ~PictureBox() override;
  PictureBox(const PictureBox&) = delete;
  PictureBox& operator=(const PictureBox&) = delete;

  // The drawing's device context; the same for the box's whole life.
  HDC hDC() const { return dc_; }

  // Outer size, border included; an outer side below 4 leaves no inner area.
  // The drawing keeps what fits and shows the back colour elsewhere.
  void setoutersize(int outerwidth, int outerheight);
  int outerwidth() const { return width(); }
  int outerheight() const { return height(); }
  // The inner area in pixels.
  int scalewidth() const { return scalewidth_; }
  int scaleheight() const { return scaleheight_; }

  // Screen colour (red in bits 0-7) of the drawing's empty area; white at first.
  void setbackcolor(COLORREF color);
  COLORREF backcolor() const { return backcolor_; }
  // The whole drawing in the back colour; the loaded picture is forgotten.
  void Cls();

  void setautosize(bool on) { autosize_ = on; }
  bool autosize() const { return autosize_; }

  // Shows a picture read from a file (any format Qt reads, BMP among them).
  // False, with nothing changed, for a null image (a file that could not be
  // read as a picture).
  bool setpicture(const QImage& picture);
  // The loaded picture in QImage::Format_RGB32; null without one.
  const QImage& picture() const { return picture_; }
  bool haspicture() const { return !picture_.isNull(); }
  int picturewidth() const { return picture_.width(); }
  int pictureheight() const { return picture_.height(); }
  // Screen colour of the loaded picture's pixel; CLR_INVALID outside it or
  // without one.
  COLORREF picturepixel(int x, int y) const;
  // Screen colour of the drawing's pixel; CLR_INVALID outside the inner area.
  COLORREF point(int x, int y) const;

signals:
  // Mouse events at inner pixel coordinates.
  void MouseDown(Qt::MouseButton button, int x, int y);
  void MouseMove(Qt::MouseButtons buttons, int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void makesurface(int innerwidth, int innerheight);
  void fillall();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ stockbitmap_ = nullptr;
  int scalewidth_ = 0;
  int scaleheight_ = 0;
  COLORREF backcolor_ = RGB(255, 255, 255);
  bool autosize_ = false;
  QImage picture_; // QImage::Format_RGB32
};

} // namespace ui
