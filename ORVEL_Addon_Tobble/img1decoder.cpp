#include "ORVEL_Addon_Tobble/img1decoder.h"

#include <cstring>

#include "ORVEL_Addon_Tobble/bytebuffer.h"

namespace tobble {

bool PixelWriter::run(std::size_t count, std::uint8_t value)
{
    if (count > capacity_ - written_) return false;
    std::memset(pixels_ + written_, value, count);
    written_ += count;
    return true;
}

bool PixelWriter::copyabove(std::size_t count)
{
    if (written_ < width_ || count > capacity_ - written_) return false;
    // Pixel by pixel on purpose: the source may be what this copy just wrote.
    for (std::size_t end = written_ + count; written_ < end; ++written_) pixels_[written_] = pixels_[written_ - width_];
    return true;
}

bool Img1Decoder::readsize(std::span<const std::uint8_t> body, Size& size)
{
    if (body.size() < 4) return false;
    ByteReader reader(body.data(), body.size());
    const std::int32_t width = reader.read16();
    const std::int32_t height = reader.read16();
    if (width > maxwidth || height > maxheight) return false;
    size = Size{width, height};
    return true;
}

namespace {

// Operands of the command stream: a byte is 2 nibbles, a word 4, most significant first.
class Operands {
public:
    explicit Operands(NibbleReader& nibbles) : nibbles_(nibbles) {}
    // -1 when the stream ends inside the operand.
    std::int32_t read(int nibblecount)
    {
        std::int32_t value = 0;
        for (int i = 0; i < nibblecount; ++i) {
            const int nibble = nibbles_.read4();
            if (nibble < 0) return -1;
            value = value * 16 + nibble;
        }
        return value;
    }
    std::int32_t byte() { return read(2); }
    std::int32_t word() { return read(4); }

private:
    NibbleReader& nibbles_;
};

}  // namespace

bool Img1Decoder::decodepixels(std::span<const std::uint8_t> body, Size size, std::uint8_t* pixels)
{
    if (size.width <= 0 || size.height <= 0 || body.size() < 4) return false;
    ByteReader reader(body.data() + 4, body.size() - 4);
    NibbleReader nibbles(reader);
    Operands operand(nibbles);
    PixelWriter writer(pixels, buffersize(size), static_cast<std::size_t>(size.width));
    const std::size_t total = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);

    while (writer.written() < total) {
        const int command = nibbles.read4();
        const int data = nibbles.read4();
        if (command < 0 || data < 0) return false;
        const auto value = static_cast<std::uint8_t>(data);
        bool ok = true;
        std::int32_t n = 0;
        switch (command) {
        case 8:
            ok = (n = operand.byte()) >= 0 && writer.run(static_cast<std::size_t>(n) + 1, value);
            break;
        case 9: {
            if ((n = operand.byte()) < 0) return false;
            // An even count starts with the data nibble; an odd one takes all n + 1 from the stream.
            if (n % 2 == 0 && !writer.run(1, value)) return false;
            const int literals = n % 2 == 0 ? n : n + 1;
            for (int i = 0; i < literals && ok; ++i) {
                const int nibble = nibbles.read4();
                ok = nibble >= 0 && writer.run(1, static_cast<std::uint8_t>(nibble));
            }
            break;
        }
        case 10:
            ok = writer.run(static_cast<std::size_t>(data) + 1, specialvalue);
            break;
        case 11:
            ok = (n = operand.byte()) >= 0 && writer.copyabove(static_cast<std::size_t>(n) + 1) && writer.run(1, value);
            break;
        case 12:
            ok = (n = operand.word()) >= 0 && writer.run(static_cast<std::size_t>(n) + 1, value);
            break;
        case 13:
            break;
        case 14: {
            std::size_t count = 0;
            if (data <= 12) {
                count = static_cast<std::size_t>(data) + 17;
            } else {
                n = data == 15 ? operand.word() : operand.byte();
                if (n < 0) return false;
                count = static_cast<std::size_t>(n) + (data == 14 ? 257 : 1);
            }
            ok = writer.run(count, specialvalue);
            break;
        }
        case 15:
            ok = (n = operand.word()) >= 0 && writer.copyabove(static_cast<std::size_t>(n) + 1) && writer.run(1, value);
            break;
        default:  // 0 to 7
            ok = writer.run(static_cast<std::size_t>(command) + 1, value);
            break;
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace tobble
