#pragma once
// A plain IMG1 decoder written straight from the format, for the picture
// benchmarks to run beside the codec library's: a nibble at a time, runs
// filled and copies made pixel by pixel into a fresh buffer per picture.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace benchimg1 {

// The width x height pixels, top line first; nothing when the item is no
// picture this reading accepts.
inline std::optional<std::vector<std::uint8_t>> plaindecode(const std::vector<std::uint8_t>& item) {
  if (item.size() < 4)
    return std::nullopt;
  const std::size_t width = std::size_t{item[0]} << 8 | item[1];
  const std::size_t height = std::size_t{item[2]} << 8 | item[3];
  if (width == 0 || height == 0 || width > 320 || height > 200)
    return std::nullopt;
  const std::size_t total = width * height;
  std::vector<std::uint8_t> pixels(total + width); // a spare line for a last command's overshoot
  const std::size_t nibbles = 2 * (item.size() - 4);
  std::size_t at = 0;
  auto nibble = [&] {
    const std::uint8_t byte = item[4 + at / 2];
    return at++ % 2 == 0 ? byte >> 4 : byte & 15;
  };
  std::size_t written = 0;
  while (written < total && nibbles - at >= 2) {
    const int c = nibble();
    const auto d = static_cast<std::uint8_t>(nibble());
    const int operandnibbles = c < 8 ? 0 : (c & 4) ? 4 : 2;
    if (nibbles - at < static_cast<std::size_t>(operandnibbles))
      break;
    std::size_t n = 0;
    for (int i = 0; i < operandnibbles; ++i)
      n = n << 4 | static_cast<std::size_t>(nibble());
    const std::size_t room = pixels.size() - written;
    if (c < 8 || c % 2 == 0) { // a run
      const std::size_t count = c < 8 ? static_cast<std::size_t>(c) + 1 : n + 1;
      if (count > room)
        return std::nullopt;
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(written), count, d);
      written += count;
    } else if (c == 9 || c == 13) { // literals
      const std::size_t count = n % 2 == 0 ? n : n + 1;
      if (nibbles - at < count)
        break;
      if (count + (n % 2 == 0 ? 1 : 0) > room)
        return std::nullopt;
      if (n % 2 == 0)
        pixels[written++] = d;
      for (std::size_t i = 0; i < count; ++i)
        pixels[written++] = static_cast<std::uint8_t>(nibble());
    } else { // a copy from the line above, then D
      if (written < width || n + 2 > room)
        return std::nullopt;
      for (std::size_t i = 0; i <= n; ++i, ++written)
        pixels[written] = pixels[written - width];
      pixels[written++] = d;
    }
  }
  pixels.resize(total);
  return pixels;
}

} // namespace benchimg1
