// Any file loads as a picture for an import or is refused; a loaded picture
// samples to colours 0..15 and encodes to an IMG1 item that decodes back to
// the same pixels.
#include "core/bmpexport.h"
#include "core/failures.h"
#include "core/img1encoder.h"
#include "fuzz/scratchfile.h"
#include "mainwindow/bmpimport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = QString::fromStdString(fuzzing::scratch().write("import.bmp", data, size));
  QImage picture;
  try {
    picture = mainwindow::loadpicturefile(path);
  } catch (const core::Failure&) {
    return 0;
  }
  if (picture.width() < 1 || picture.width() > mainwindow::maxpicturewidth || picture.height() < 1 ||
      picture.height() > mainwindow::maxpictureheight)
    std::abort();
  const std::vector<std::uint8_t> pixels = mainwindow::generatepixelarray(picture);
  const std::size_t area =
      static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
  if (pixels.size() != area)
    std::abort();
  const core::ItemBytes item = core::encode_img1(pixels, picture.width(), picture.height());
  const core::LenientPicture decoded = core::decodeimg1lenient(item, static_cast<std::int32_t>(item.size()));
  if (!std::equal(pixels.begin(), pixels.end(), decoded.pixels.begin()))
    std::abort();
  return 0;
}
