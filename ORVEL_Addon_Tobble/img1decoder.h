#pragma once
// IMG1 pictures: a big-endian 16-bit width (1 to 320) and height (1 to 200),
// then a stream of 4-bit commands, high nibble of each byte first.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tobble {

// Writes pixel values in reading order into a fixed buffer, refusing any
// write that would pass its end; done once the picture's pixels are written.
// Inline: a picture asks for a write per command, a few pixels each.
class PixelWriter {
public:
  PixelWriter(std::uint8_t* pixels, std::size_t capacity, std::size_t width, std::size_t total)
      : pixels_(pixels), capacity_(capacity), width_(width), total_(total) {}

  std::size_t written() const { return written_; }
  bool done() const { return written_ >= total_; }
  // count pixels of value; false, writing nothing, when they do not fit.
  bool run(std::size_t count, std::uint8_t value) {
    if (count > capacity_ - written_)
      return false;
    std::uint8_t* at = pixels_ + written_;
    if (count <= shortrun && capacity_ - written_ >= shortrun)
      std::memset(at, value, shortrun); // one store; what passes the run is written again later
    else
      std::memset(at, value, count);
    written_ += count;
    return true;
  }
  // count pixels copied from the line above, one after the other, so a copy
  // longer than a line repeats what it has just written, then one pixel of
  // last. Refused inside the first line.
  bool copyabove(std::size_t count, std::uint8_t last) {
    if (written_ < width_ || count >= capacity_ - written_)
      return false;
    std::uint8_t* at = pixels_ + written_;
    if (count <= shortrun && width_ >= shortrun && capacity_ - written_ >= shortrun) {
      // One block from the line above, all of it written already.
      std::uint8_t block[shortrun];
      std::memcpy(block, at - width_, shortrun);
      std::memcpy(at, block, shortrun);
    } else {
      // A line at a time: each copies pixels that are already written.
      for (std::size_t done = 0; done < count;) {
        const std::size_t part = count - done < width_ ? count - done : width_;
        std::memcpy(at + done, at + done - width_, part);
        done += part;
      }
    }
    at[count] = last;
    written_ += count + 1;
    return true;
  }
  // count pixels whose values are the nibbles of bytes, high nibble first;
  // false, writing nothing, when they do not fit.
  bool nibbles(const std::uint8_t* bytes, std::size_t count) {
    if (count > capacity_ - written_)
      return false;
    std::uint8_t* at = pixels_ + written_;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      at[i] = bytes[i / 2] >> 4;
      at[i + 1] = bytes[i / 2] & 15;
    }
    if (count % 2 != 0)
      at[count - 1] = bytes[count / 2] >> 4;
    written_ += count;
    return true;
  }

private:
  static constexpr std::size_t shortrun = 16;
  std::uint8_t* pixels_;
  std::size_t capacity_;
  std::size_t width_;
  std::size_t total_;
  std::size_t written_ = 0;
};

class Img1Decoder {
public:
  static constexpr int maxwidth = 320;
  static constexpr int maxheight = 200;

  struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
  };

  // The picture's size; false when the body is shorter than 4 bytes or the
  // size is above the limits. A size of 0 is returned as read.
  static bool readsize(std::span<const std::uint8_t> body, Size& size);

  // Decodes the commands after the size into pixels, which holds
  // width x (height + 1) bytes: the last line takes what a final command
  // writes beyond the picture. Stops once width x height pixels are written;
  // the end of the stream ends the picture, the pixels it did not reach 0.
  // False when a command would pass the buffer or copy inside the first line.
  static bool decodepixels(std::span<const std::uint8_t> body, Size size, std::uint8_t* pixels);

  static std::size_t buffersize(Size size) {
    return static_cast<std::size_t>(size.width) * (static_cast<std::size_t>(size.height) + 1);
  }
};

} // namespace tobble
