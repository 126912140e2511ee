/*
 * Turns the bytes of an IMG1 item into an 8-bit BMP held in memory. decodeimg1lenient reads the
 * size words, allocates zeroed pixels and hands the command bytes to a reader that drives a
 * LenientSink, which appends at one running position. bmpfile then writes headers, colours and
 * lines from the finished LenientPicture. No file is touched here, and failures leave as
 * exceptions.
 */
#include "core/bmpexport.h"

#include "core/bytefields.h"
#include "core/failures.h"

#include "ORVEL_Addon_Tobble/img1commands.h"

#include <algorithm>

namespace core {

namespace {
constexpr std::size_t sparepixels = 2048;
constexpr std::uint64_t maxarea = 65535ull * 200; // bounds the allocation a damaged header asks for
// 14 + 40 + 256 * 4 = 1078, which is also the offset of the first pixel byte.
constexpr std::int32_t headerbytes = 1078;        // file header, info header, 256 colours

// Pixels of the whole store, in reading order. Done once the picture's
// pixels are written, as the game stops there: whatever follows is never
// read, so a command behind the picture cannot refuse it.
class LenientSink {
public:
  // Keeps a reference, so pixels must outlive the sink. total leaves out the spare pixels: in a 10
  // x 10 picture a run of 20 from pixel 95 ends at 115, inside the 2148 allocated, and the sink is
  // done.
  LenientSink(std::vector<std::uint8_t>& pixels, std::size_t width, std::size_t total)
      : pixels_(pixels), width_(width), total_(total) {}
  bool done() const { return written_ >= total_; }
  bool run(std::size_t count, std::uint8_t value) {
    room(count);
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(written_), count, value);
    written_ += count;
    return true;
  }
  // Pixels above the first line read 0.
  bool copyabove(std::size_t count, std::uint8_t last) {
    room(count + 1);
    // Copied one by one because the source may be pixels of this same command: with width 4, a
    // count of 8 from pixel 4 copies 0-3 into 4-7, then those into 8-11.
    for (std::size_t i = 0; i < count; ++i, ++written_)
      pixels_[written_] = written_ >= width_ ? pixels_[written_ - width_] : 0;
    pixels_[written_++] = last;
    return true;
  }
  bool nibbles(const std::uint8_t* bytes, std::size_t count) {
    room(count);
    // High half first: 0x3A gives 3, then 10. An odd count leaves the last low half unused.
    for (std::size_t i = 0; i < count; ++i)
      pixels_[written_++] = i % 2 == 0 ? bytes[i / 2] >> 4 : bytes[i / 2] & 0xF;
    return true;
  }

private:
  void room(std::size_t count) const {
    // written_ never passes the size, as each writer asks here first, so the subtraction cannot
    // wrap.
    if (count > pixels_.size() - written_)
      throw IndexFailure("picture stream writes beyond its pixels");
  }
  std::vector<std::uint8_t>& pixels_;
  std::size_t width_;
  std::size_t total_;
  std::size_t written_ = 0;
};
} // namespace

LenientPicture decodeimg1lenient(const ItemBytes& item, std::int32_t size) {
  LenientPicture picture;
  picture.width = sread_word(item, 1);
  picture.height = sread_word(item, 3);
  // Multiplied in 64 bits: 65535 x 65535 would overflow 32.
  const std::uint64_t area =
      static_cast<std::uint64_t>(picture.width) * static_cast<std::uint64_t>(picture.height);
  if (area > maxarea)
    throw IndexFailure("picture area too large");
  picture.pixels.assign(static_cast<std::size_t>(area) + sparepixels, 0);

  const std::size_t end = std::min(item.size(), static_cast<std::size_t>(std::max(size, 0)));
  LenientSink sink(picture.pixels, static_cast<std::size_t>(picture.width), static_cast<std::size_t>(area));
  if (end > 4)
    tobble::img1::readcommands(item.data() + 4, item.data() + end, sink);
  return picture;
}

ItemBytes bmpfile(const LenientPicture& picture, const std::array<std::int32_t, 256>& colours,
                  bool mirrored) {
  const std::int32_t width = picture.width;
  const std::int32_t height = picture.height;
  // BMP lines fill whole groups of 4 bytes: width 5 needs 3 more, width 8 none.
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
