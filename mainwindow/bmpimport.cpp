#include "mainwindow/bmpimport.h"

#include "core/failures.h"
#include "core/graphics.h"

#include <QImageReader>

#include <string>
#include <unordered_map>

namespace mainwindow {

namespace {
std::string utf8(const QString& text) {
  return text.toUtf8().toStdString();
}
} // namespace

QImage loadpicturefile(const QString& path) {
  QImageReader reader(path);
  // The header's size first: a damaged or huge picture is refused unread.
  const QSize size = reader.size();
  if (size.isValid() && (size.width() < 1 || size.width() > maxpicturewidth || size.height() < 1 ||
                         size.height() > maxpictureheight))
    throw core::RangeFailure(utf8(path) + " is " + std::to_string(size.width()) + " x " +
                             std::to_string(size.height()) +
                             " pixels; a picture must be 1 to 320 x 1 to 200.");
  QImage picture = reader.read();
  if (picture.isNull())
    throw core::FileFailure(utf8(path) + " cannot be read as a picture (" + utf8(reader.errorString()) +
                            ").");
  if (picture.width() > maxpicturewidth || picture.height() > maxpictureheight)
    throw core::RangeFailure(utf8(path) + " is " + std::to_string(picture.width()) + " x " +
                             std::to_string(picture.height()) +
                             " pixels; a picture must be 1 to 320 x 1 to 200.");
  return picture;
}

namespace {
// Whether entries 0 to 15 of the picture's colour table are exactly the 16
// colours of the current palette: then its indices are the colour numbers,
// also where the palette repeats a colour.
bool indexedinpalette(const QImage& picture) {
  if (picture.format() != QImage::Format_Indexed8 || picture.colorCount() < 16)
    return false;
  const core::graphics& store = core::thegraphics();
  const QList<QRgb> table = picture.colorTable();
  for (int k = 0; k < 16; ++k) {
    const std::int32_t screen = store.getpalette(store.curPalette, k);
    if (qRgb(screen & 0xFF, (screen >> 8) & 0xFF, (screen >> 16) & 0xFF) != (table[k] | 0xFF000000u))
      return false;
  }
  return true;
}
} // namespace

std::vector<std::uint8_t> generatepixelarray(const QImage& picture) {
  const core::graphics& store = core::thegraphics();
  const bool byindex = indexedinpalette(picture);
  // Pictures use few colours: match each colour once.
  std::unordered_map<QRgb, std::uint8_t> nearest;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (byindex) {
        const int index = picture.pixelIndex(x, y);
        if (index < 16) {
          pixels.push_back(static_cast<std::uint8_t>(index));
          continue;
        }
      }
      const QRgb colour = picture.pixel(x, y) & 0xFFFFFFu;
      auto found = nearest.find(colour);
      if (found == nearest.end()) {
        // Screen colours hold red in the low byte.
        const std::int32_t screen = qRed(colour) | (qGreen(colour) << 8) | (qBlue(colour) << 16);
        found = nearest.emplace(colour, static_cast<std::uint8_t>(store.gfindcolor(screen) & 0x0F)).first;
      }
      pixels.push_back(found->second);
    }
  }
  return pixels;
}

} // namespace mainwindow
