#pragma once

#include "core/itembytes.h"

#include <cstdint>
#include <vector>

namespace core {

// IMG1 items from pictures of colour numbers: the width and height as
// big-endian words, then commands two nibbles a byte, high nibble first.
// Only runs (commands 0-8, 12) and copies from the line above followed by one
// pixel (11, 15) are written, and every command stays inside the picture.
//
// pixels: width x height values 0 to 15 in reading order (top line first).
// A size outside 1..320 x 1..200, too few pixels or a value above 15 throws
// core::RangeFailure: the decoder would refuse such an item.
ItemBytes encode_img1(const std::vector<std::uint8_t>& pixels, std::int32_t width, std::int32_t height);

} // namespace core
