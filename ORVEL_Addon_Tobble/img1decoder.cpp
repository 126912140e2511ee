/*
 * Checks an IMG1 size, then decodes the command stream by handing a PixelWriter to the shared
 * command reader.
 */
#include "ORVEL_Addon_Tobble/img1decoder.h"

#include <cstring>

#include "ORVEL_Addon_Tobble/bytebuffer.h"
#include "ORVEL_Addon_Tobble/img1commands.h"

namespace tobble {

bool Img1Decoder::readsize(std::span<const std::uint8_t> body, Size& size) {
  if (body.size() < 4)
    return false;
  // Four bytes are present, so neither read can give -1.
  ByteReader reader(body.data(), body.size());
  const std::int32_t width = reader.read16();
  const std::int32_t height = reader.read16();
  if (width > maxwidth || height > maxheight)
    return false;
  size = Size{width, height};
  return true;
}

bool Img1Decoder::decodepixels(std::span<const std::uint8_t> body, Size size, std::uint8_t* pixels) {
  if (size.width <= 0 || size.height <= 0 || body.size() < 4)
    return false;
  const std::size_t total = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  // The capacity exceeds total by one line: 320 x 200 wants 64,000 pixels in 64,320 bytes, leaving
  // room for the last command's overrun.
  PixelWriter writer(pixels, buffersize(size), static_cast<std::size_t>(size.width), total);
  if (img1::readcommands(body.data() + 4, body.data() + body.size(), writer) == img1::StreamEnd::refused)
    return false;
  // An exhausted stream still succeeds, with the unwritten rest zeroed.
  if (writer.written() < total)
    std::memset(pixels + writer.written(), 0, total - writer.written());
  return true;
}

} // namespace tobble
