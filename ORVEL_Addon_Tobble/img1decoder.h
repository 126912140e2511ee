#pragma once
// IMG1 pictures: a big-endian 16-bit width (1 to 320) and height (1 to 200),
// then a stream of 4-bit commands, high nibble of each byte first.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tobble {

// Writes pixel values in reading order into a fixed buffer, refusing any
// write that would pass its end.
class PixelWriter {
public:
    PixelWriter(std::uint8_t* pixels, std::size_t capacity, std::size_t width)
        : pixels_(pixels), capacity_(capacity), width_(width)
    {
    }

    std::size_t written() const { return written_; }
    // count pixels of value; false, writing nothing, when they do not fit.
    bool run(std::size_t count, std::uint8_t value);
    // count pixels copied from the line above, one after the other, so a copy
    // longer than a line repeats what it has just written. Refused inside
    // the first line.
    bool copyabove(std::size_t count);

private:
    std::uint8_t* pixels_;
    std::size_t capacity_;
    std::size_t width_;
    std::size_t written_ = 0;
};

class Img1Decoder {
public:
    static constexpr int maxwidth = 320;
    static constexpr int maxheight = 200;
    // The value that the format keeps apart from the 16 colours.
    static constexpr std::uint8_t specialvalue = 16;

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
    // false when the stream ends early or a command would pass the buffer.
    static bool decodepixels(std::span<const std::uint8_t> body, Size size, std::uint8_t* pixels);

    static std::size_t buffersize(Size size)
    {
        return static_cast<std::size_t>(size.width) * (static_cast<std::size_t>(size.height) + 1);
    }
};

}  // namespace tobble
