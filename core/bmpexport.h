#pragma once

#include "core/itembytes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {

// The picture of an IMG1 item as the BMP export sees it.
struct LenientPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels; // width x height + 2048 values 0 to 15, reading order
};

// The export's own decoder, more lenient than the codec library's though it
// reads the commands the same way: any size (0 too), the commands of the
// first size bytes are decoded until the picture is complete (those behind
// its last pixel are never read; the end of the stream ends the picture, and
// a command it cuts short writes nothing), copies from above the first line
// give 0, and pixels no command reaches stay 0. A command that would write
// beyond the 2048 spare pixels throws core::IndexFailure; so does an area
// above 65535 x 200, which no picture has. Fewer than 4 bytes throw core::EndOfDataFailure.
LenientPicture decodeimg1lenient(const ItemBytes& item, std::int32_t size);

// An uncompressed 8-bit bottom-up BMP of the picture. colours are screen
// colours (red in bits 0-7); mirrored turns every line left to right.
ItemBytes bmpfile(const LenientPicture& picture, const std::array<std::int32_t, 256>& colours, bool mirrored);

} // namespace core
