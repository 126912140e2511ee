/*
 * Keeps one bitmap selected in a memory device context and shows it inside a drawn frame.
 * Clearing, loading a picture and callers drawing through hDC() all change that bitmap; paintEvent
 * only copies it to the screen, so drawing through hDC() needs an update() to appear. A resize
 * swaps the bitmap, never the context.
 */
#include "platform/ui/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Bits 24-31 of a 32-bit surface pixel are always 0.
constexpr DWORD rgbmask = 0x00FFFFFF;

// A surface pixel has blue in its low byte, a COLORREF red: 0x00FF8000 becomes RGB(255, 128, 0),
// which is 0x000080FF.
COLORREF screencolour(DWORD surfacepixel) {
  return RGB(static_cast<BYTE>((surfacepixel >> 16) & 0xFF), static_cast<BYTE>((surfacepixel >> 8) & 0xFF),
             static_cast<BYTE>(surfacepixel & 0xFF));
}

int innerside(int outer) {
  return std::max(outer - 2 * PictureBox::border, 0);
}

} // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  // Qt does not erase the background under this attribute, so paintEvent must cover the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  dc_ = CreateCompatibleDC(nullptr);
  // Made here because setoutersize makes a surface only when the inner size changes, and that
  // starts at 0 by 0.
  makesurface(0, 0);
  QWidget::resize(2 * border, 2 * border);
}

PictureBox::~PictureBox() {
  SelectObject(dc_, stockbitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void PictureBox::makesurface(int innerwidth, int innerheight) {
  // The raster layer has no empty bitmaps: an empty box keeps one pixel.
  HBITMAP made = CreateCompatibleBitmap(dc_, std::max(innerwidth, 1), std::max(innerheight, 1));
  if (!made)
    return;
  // The new bitmap is filled and given the old drawing in a second context, since dc_ must still
  // hold the old bitmap as the copy's source.
  HDC scratch = CreateCompatibleDC(nullptr);
  HGDIOBJ scratchstock = SelectObject(scratch, made);
  HBRUSH brush = CreateSolidBrush(backcolor_);
  const RECT all{0, 0, std::max(innerwidth, 1), std::max(innerheight, 1)};
  FillRect(scratch, &all, brush);
  DeleteObject(brush);
  if (bitmap_)
    BitBlt(scratch, 0, 0, std::min(innerwidth, scalewidth_), std::min(innerheight, scaleheight_), dc_, 0, 0,
           SRCCOPY);
  // A bitmap can be selected into only one context at a time, so it leaves scratch before dc_
  // takes it.
  SelectObject(scratch, scratchstock);
  DeleteDC(scratch);

  // The first call gets back the context's stock bitmap, kept for the destructor to reselect;
  // later calls get the box's former bitmap, which may be deleted once deselected.
  HGDIOBJ previous = SelectObject(dc_, made);
  if (bitmap_)
    DeleteObject(bitmap_);
  else
    stockbitmap_ = previous;
  bitmap_ = made;
  scalewidth_ = innerwidth;
  scaleheight_ = innerheight;
}

void PictureBox::setoutersize(int outerwidth, int outerheight) {
  outerwidth = std::max(outerwidth, 0);
  outerheight = std::max(outerheight, 0);
  if (innerside(outerwidth) != scalewidth_ || innerside(outerheight) != scaleheight_)
    makesurface(innerside(outerwidth), innerside(outerheight));
  QWidget::resize(outerwidth, outerheight);
  update();
}

// Pixels already drawn keep their colour; the new one shows from the next fill or newly uncovered
// area.
void PictureBox::setbackcolor(COLORREF color) {
  backcolor_ = color & rgbmask;
}

void PictureBox::fillall() {
  HBRUSH brush = CreateSolidBrush(backcolor_);
  const RECT all{0, 0, std::max(scalewidth_, 1), std::max(scaleheight_, 1)};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

void PictureBox::Cls() {
  picture_ = QImage();
  fillall();
  update();
}

bool PictureBox::setpicture(const QImage& picture) {
  if (picture.isNull())
    return false;
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  // Comes before the fill and the copy because it may replace the surface: a 100 by 50 picture
  // makes the outer size 104 by 54.
  if (autosize_)
    setoutersize(picture_.width() + 2 * border, picture_.height() + 2 * border);
  fillall();
  DCSURFACE surface{};
  if (GetDCSurface(dc_, &surface) && surface.bitsPerPixel == 32) {
    const int rows = std::min(scaleheight_, picture_.height());
    const int columns = std::min(scalewidth_, picture_.width());
    for (int y = 0; y < rows; ++y) {
      const auto* source = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
      auto* target =
          reinterpret_cast<DWORD*>(surface.topRow + static_cast<std::ptrdiff_t>(y) * surface.rowStep);
      // The mask drops the 0xFF that Format_RGB32 holds in its top byte.
      for (int x = 0; x < columns; ++x)
        target[x] = static_cast<DWORD>(source[x]) & rgbmask;
    }
  }
  update();
  return true;
}

COLORREF PictureBox::picturepixel(int x, int y) const {
  if (picture_.isNull() || x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height())
    return CLR_INVALID;
  return screencolour(static_cast<DWORD>(picture_.pixel(x, y)) & rgbmask);
}

COLORREF PictureBox::point(int x, int y) const {
  if (x < 0 || y < 0 || x >= scalewidth_ || y >= scaleheight_)
    return CLR_INVALID;
  return GetPixel(dc_, x, y);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  // A sunken two-pixel frame, as a fixed-single 3D picture box has.
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(0, 0, w - 1, 0);
  painter.drawLine(0, 0, 0, h - 1);
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, 0, w - 1, h - 1);
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(1, 1, w - 2, 1);
  painter.drawLine(1, 1, 1, h - 2);
  painter.setPen(QColor(212, 208, 200));
  painter.drawLine(1, h - 2, w - 2, h - 2);
  painter.drawLine(w - 2, 1, w - 2, h - 2);

  DCSURFACE surface{};
  if (scalewidth_ > 0 && scaleheight_ > 0 && GetDCSurface(dc_, &surface) && surface.bitsPerPixel == 32 &&
      surface.rowStep > 0) {
    // The image borrows the surface's memory without copying, so it must not outlive this call: a
    // later resize deletes the bitmap.
    const QImage shown(surface.topRow, surface.width, surface.height, surface.rowStep, QImage::Format_RGB32);
    painter.drawImage(QPoint(border, border), shown, QRect(0, 0, scalewidth_, scaleheight_));
  }
}

namespace {
// Floor keeps positions left of or above the widget apart from its first pixel: -0.5 gives -3,
// where truncation would give -2.
QPoint innerpoint(const QMouseEvent* event) {
  const QPointF at = event->position();
  return {static_cast<int>(std::floor(at.x())) - PictureBox::border,
          static_cast<int>(std::floor(at.y())) - PictureBox::border};
}
} // namespace

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = innerpoint(event);
  emit MouseDown(event->button(), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = innerpoint(event);
  emit MouseMove(event->buttons(), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = innerpoint(event);
  emit MouseUp(event->button(), at.x(), at.y());
}

} // namespace ui
