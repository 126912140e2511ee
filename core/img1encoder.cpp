#include "core/img1encoder.h"

#include "core/failures.h"

#include <string>

namespace core {

namespace {
constexpr std::int32_t maxwidth = 320;
constexpr std::int32_t maxheight = 200;
constexpr std::size_t maxcount = 65536; // a word operand holds count - 1

class NibbleList {
public:
  void add(int nibble) { nibbles_.push_back(static_cast<std::uint8_t>(nibble & 0xF)); }
  void addbyte(std::size_t value) {
    add(static_cast<int>(value >> 4));
    add(static_cast<int>(value));
  }
  void addword(std::size_t value) {
    addbyte(value >> 8);
    addbyte(value & 0xFF);
  }
  void packinto(ItemBytes& out) const {
    for (std::size_t i = 0; i < nibbles_.size(); i += 2) {
      const int low = i + 1 < nibbles_.size() ? nibbles_[i + 1] : 0;
      out.push_back(static_cast<std::uint8_t>(nibbles_[i] << 4 | low));
    }
  }

private:
  std::vector<std::uint8_t> nibbles_;
};

// A command whose count (1 to 65,536) takes a byte operand up to 256 and a
// word operand above.
void addcounted(NibbleList& nibbles, int bytecommand, int wordcommand, int data, std::size_t count) {
  nibbles.add(count <= 256 ? bytecommand : wordcommand);
  nibbles.add(data);
  if (count <= 256)
    nibbles.addbyte(count - 1);
  else
    nibbles.addword(count - 1);
}

void appendword(ItemBytes& out, std::int32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}
} // namespace

ItemBytes encode_img1(const std::vector<std::uint8_t>& pixels, std::int32_t width, std::int32_t height) {
  if (width < 1 || width > maxwidth || height < 1 || height > maxheight)
    throw RangeFailure("picture size " + std::to_string(width) + " x " + std::to_string(height) +
                       " is outside 1..320 x 1..200");
  const std::size_t total = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels.size() < total)
    throw RangeFailure("too few pixels for the picture size");
  for (std::size_t p = 0; p < total; ++p)
    if (pixels[p] > 15)
      throw RangeFailure("colour number above 15 at pixel " + std::to_string(p));

  const std::size_t line = static_cast<std::size_t>(width);
  NibbleList nibbles;
  std::size_t p = 0;
  while (p < total) {
    const std::uint8_t value = pixels[p];
    // The last pixel never joins a run that began earlier.
    std::size_t run = 1;
    while (run < maxcount && p + run + 2 <= total && pixels[p + run] == value)
      ++run;
    // Copies begin after the first line and its next pixel, and end two
    // pixels before the last, so the pixel that follows stays inside.
    std::size_t copy = 0;
    if (p > line)
      while (copy < maxcount && p + copy + 3 <= total && pixels[p + copy] == pixels[p + copy - line])
        ++copy;

    if (copy > run) {
      addcounted(nibbles, 11, 15, pixels[p + copy], copy);
      p += copy + 1;
    } else {
      if (run <= 8) {
        nibbles.add(static_cast<int>(run - 1));
        nibbles.add(value);
      } else {
        addcounted(nibbles, 8, 12, value, run);
      }
      p += run;
    }
  }

  ItemBytes out;
  appendword(out, width);
  appendword(out, height);
  nibbles.packinto(out);
  return out;
}

} // namespace core
