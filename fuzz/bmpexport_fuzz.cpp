// Any item bytes decode with the BMP export's own decoder or fail with one of
// the core's failures; a decoded picture makes a BMP of exactly its size.
#include "core/bmpexport.h"
#include "core/failures.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  // The first byte says whether the lines are mirrored.
  const bool mirrored = (data[0] & 1) != 0;
  const core::ItemBytes item(data + 1, data + size);
  core::LenientPicture picture;
  try {
    picture = core::decodeimg1lenient(item, static_cast<std::int32_t>(item.size()));
  } catch (const core::Failure&) {
    return 0;
  }
  const std::size_t area = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (picture.pixels.size() != area + 2048)
    std::abort();
  for (std::uint8_t pixel : picture.pixels)
    if (pixel > 15)
      std::abort(); // every pixel is one of the 16 colours
  std::array<std::int32_t, 256> colours{};
  for (std::size_t k = 0; k < colours.size(); ++k)
    colours[k] = static_cast<std::int32_t>(k * 0x010101);
  const core::ItemBytes bmp = core::bmpfile(picture, colours, mirrored);
  const std::size_t pad = (4 - static_cast<std::size_t>(picture.width) % 4) % 4;
  if (bmp.size() !=
      1078 + static_cast<std::size_t>(picture.height) * (static_cast<std::size_t>(picture.width) + pad))
    std::abort();
  return 0;
}
