#include "core/bmpexport.h"

#include "core/bytefields.h"
#include "core/failures.h"

#include <algorithm>

namespace core {

namespace {
constexpr std::size_t sparepixels = 2048;
constexpr std::uint64_t maxarea = 65535ull * 200; // bounds the allocation a damaged header asks for
constexpr std::int32_t headerbytes = 1078;        // file header, info header, 256 colours

// Nibbles of the item's data, high first; past the data they read 0.
class LenientNibbles {
public:
  LenientNibbles(const ItemBytes& item, std::size_t end) : item_(item), end_(end) {}
  bool more() const { return position_ < 2 * (end_ > 4 ? end_ - 4 : 0); }
  int next() {
    const std::size_t byte = 4 + position_ / 2;
    const bool high = position_ % 2 == 0;
    ++position_;
    if (byte >= end_)
      return 0;
    return high ? item_[byte] >> 4 : item_[byte] & 0xF;
  }
  std::size_t nextbyte() {
    const std::size_t high = static_cast<std::size_t>(next());
    return high << 4 | static_cast<std::size_t>(next());
  }
  std::size_t nextword() {
    const std::size_t high = nextbyte();
    return high << 8 | nextbyte();
  }

private:
  const ItemBytes& item_;
  std::size_t end_;
  std::size_t position_ = 0;
};

class LenientSink {
public:
  LenientSink(std::vector<std::uint8_t>& pixels, std::size_t width) : pixels_(pixels), width_(width) {}
  void run(std::size_t count, std::uint8_t value) {
    room(count);
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(written_), count, value);
    written_ += count;
  }
  void copy(std::size_t count) {
    room(count);
    for (std::size_t i = 0; i < count; ++i, ++written_)
      pixels_[written_] = written_ >= width_ ? pixels_[written_ - width_] : 0;
  }

private:
  void room(std::size_t count) const {
    if (count > pixels_.size() - written_)
      throw IndexFailure("picture stream writes beyond its pixels");
  }
  std::vector<std::uint8_t>& pixels_;
  std::size_t width_;
  std::size_t written_ = 0;
};

constexpr std::uint8_t special = 16;
} // namespace

LenientPicture decodeimg1lenient(const ItemBytes& item, std::int32_t size) {
  LenientPicture picture;
  picture.width = sread_word(item, 1);
  picture.height = sread_word(item, 3);
  const std::uint64_t area =
      static_cast<std::uint64_t>(picture.width) * static_cast<std::uint64_t>(picture.height);
  if (area > maxarea)
    throw IndexFailure("picture area too large");
  picture.pixels.assign(static_cast<std::size_t>(area) + sparepixels, 0);

  const std::size_t end = std::min(item.size(), static_cast<std::size_t>(std::max(size, 0)));
  LenientNibbles nibbles(item, end);
  LenientSink sink(picture.pixels, static_cast<std::size_t>(picture.width));
  while (nibbles.more()) {
    const int command = nibbles.next();
    const int data = nibbles.next();
    const auto value = static_cast<std::uint8_t>(data);
    switch (command) {
    case 8:
      sink.run(nibbles.nextbyte() + 1, value);
      break;
    case 9: {
      const std::size_t n = nibbles.nextbyte();
      if (n % 2 == 0)
        sink.run(1, value);
      const std::size_t literals = n % 2 == 0 ? n : n + 1;
      for (std::size_t i = 0; i < literals; ++i)
        sink.run(1, static_cast<std::uint8_t>(nibbles.next()));
      break;
    }
    case 10:
      sink.run(static_cast<std::size_t>(data) + 1, special);
      break;
    case 11:
      sink.copy(nibbles.nextbyte() + 1);
      sink.run(1, value);
      break;
    case 12:
      sink.run(nibbles.nextword() + 1, value);
      break;
    case 13:
      break;
    case 14:
      if (data <= 12)
        sink.run(static_cast<std::size_t>(data) + 17, special);
      else if (data == 13)
        sink.run(nibbles.nextbyte() + 1, special);
      else if (data == 14)
        sink.run(nibbles.nextbyte() + 257, special);
      else
        sink.run(nibbles.nextword() + 1, special);
      break;
    case 15:
      sink.copy(nibbles.nextword() + 1);
      sink.run(1, value);
      break;
    default: // 0 to 7
      sink.run(static_cast<std::size_t>(command) + 1, value);
      break;
    }
  }
  return picture;
}

ItemBytes bmpfile(const LenientPicture& picture, const std::array<std::int32_t, 256>& colours,
                  bool mirrored) {
  const std::int32_t width = picture.width;
  const std::int32_t height = picture.height;
  const std::int32_t pad = (4 - width % 4) % 4;
  const std::int32_t imagesize = height * (width + pad);

  ItemBytes out;
  out.reserve(static_cast<std::size_t>(headerbytes + imagesize));
  write_word(out, 19778); // "BM"
  write_long(out, headerbytes + imagesize);
  write_word(out, 0);
  write_word(out, 0);
  write_long(out, headerbytes);
  write_long(out, 40);
  write_long(out, width);
  write_long(out, height); // positive: bottom-up
  write_word(out, 1);
  write_word(out, 8);
  write_long(out, 0);
  write_long(out, imagesize);
  write_long(out, 2835); // 72 dots per inch
  write_long(out, 2835);
  write_long(out, 256);
  write_long(out, 256);
  for (const std::int32_t colour : colours)
    write_swaplong(out, colour & 0xFFFFFF); // the fourth byte is always 0

  for (std::int32_t line = height - 1; line >= 0; --line) {
    const std::size_t first = static_cast<std::size_t>(line) * static_cast<std::size_t>(width);
    for (std::int32_t c = 0; c < width; ++c)
      write_byte(out, picture.pixels[first + static_cast<std::size_t>(mirrored ? width - 1 - c : c)]);
    for (std::int32_t i = 0; i < pad; ++i)
      write_byte(out, 0);
  }
  return out;
}

} // namespace core
