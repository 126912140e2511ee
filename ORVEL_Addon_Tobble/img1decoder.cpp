#include "ORVEL_Addon_Tobble/img1decoder.h"

#include <cstring>

#include "ORVEL_Addon_Tobble/bytebuffer.h"

namespace tobble {

bool Img1Decoder::readsize(std::span<const std::uint8_t> body, Size& size) {
  if (body.size() < 4)
    return false;
  ByteReader reader(body.data(), body.size());
  const std::int32_t width = reader.read16();
  const std::int32_t height = reader.read16();
  if (width > maxwidth || height > maxheight)
    return false;
  size = Size{width, height};
  return true;
}

namespace {

// The command stream a byte at a time: every command takes a whole number of
// bytes (its nibbles are even in number), so each begins on a byte with the
// command in its high nibble and the data in its low one; a byte operand is
// the next byte, a word the next two, most significant first.
class Commands {
public:
  Commands(const std::uint8_t* bytes, std::size_t count) : at_(bytes), end_(bytes + count) {}
  std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
  // -1 when the stream ends first.
  int byte() { return at_ == end_ ? -1 : *at_++; }
  std::int32_t word() {
    if (left() < 2)
      return -1;
    const std::int32_t value = at_[0] << 8 | at_[1];
    at_ += 2;
    return value;
  }
  // count bytes, or nullptr when fewer are left.
  const std::uint8_t* take(std::size_t count) {
    if (left() < count)
      return nullptr;
    const std::uint8_t* taken = at_;
    at_ += count;
    return taken;
  }

private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

} // namespace

bool Img1Decoder::decodepixels(std::span<const std::uint8_t> body, Size size, std::uint8_t* pixels) {
  if (size.width <= 0 || size.height <= 0 || body.size() < 4)
    return false;
  Commands stream(body.data() + 4, body.size() - 4);
  PixelWriter writer(pixels, buffersize(size), static_cast<std::size_t>(size.width));
  const std::size_t total = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);

  while (writer.written() < total) {
    const int first = stream.byte();
    if (first < 0)
      return false;
    const int command = first >> 4;
    const auto value = static_cast<std::uint8_t>(first & 15);
    bool ok = true;
    std::int32_t n = 0;
    switch (command) {
    case 8:
      ok = (n = stream.byte()) >= 0 && writer.run(static_cast<std::size_t>(n) + 1, value);
      break;
    case 9: {
      // An even count starts with the data nibble; an odd one takes all n + 1 from the stream.
      if ((n = stream.byte()) < 0)
        return false;
      const std::size_t literals = static_cast<std::size_t>(n % 2 == 0 ? n : n + 1);
      if (n % 2 == 0 && !writer.run(1, value))
        return false;
      const std::uint8_t* bytes = stream.take(literals / 2);
      ok = bytes && writer.nibbles(bytes, literals);
      break;
    }
    case 10:
      ok = writer.run(static_cast<std::size_t>(value) + 1, specialvalue);
      break;
    case 11:
      ok = (n = stream.byte()) >= 0 && writer.copyabove(static_cast<std::size_t>(n) + 1) &&
           writer.run(1, value);
      break;
    case 12:
      ok = (n = stream.word()) >= 0 && writer.run(static_cast<std::size_t>(n) + 1, value);
      break;
    case 13:
      break;
    case 14: {
      std::size_t count = 0;
      if (value <= 12) {
        count = static_cast<std::size_t>(value) + 17;
      } else {
        n = value == 15 ? stream.word() : stream.byte();
        if (n < 0)
          return false;
        count = static_cast<std::size_t>(n) + (value == 14 ? 257 : 1);
      }
      ok = writer.run(count, specialvalue);
      break;
    }
    case 15:
      ok = (n = stream.word()) >= 0 && writer.copyabove(static_cast<std::size_t>(n) + 1) &&
           writer.run(1, value);
      break;
    default: // 0 to 7
      ok = writer.run(static_cast<std::size_t>(command) + 1, value);
      break;
    }
    if (!ok)
      return false;
  }
  return true;
}

} // namespace tobble
