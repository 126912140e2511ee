/*
 * Lays out a whole BMP in one block taken from an OutputSink, then lets the sink's finish() decide
 * the result. The arguments and the total size are checked before the sink is touched, so a
 * refused picture requests no block. With AtomicFileSink, block() opens and maps the file and
 * finish() commits it, in that order.
 */
#include "ORVEL_Addon_Tobble/bmpfile.h"

#include <cstring>

#include "platform/com/atomicfile.h"

namespace tobble {

AtomicFileSink::AtomicFileSink(std::string path)
    : file_(std::make_unique<com::AtomicFile>(std::move(path))) {}

AtomicFileSink::~AtomicFileSink() = default;

std::uint8_t* AtomicFileSink::block(std::size_t size) {
  if (!file_->open())
    return nullptr;
  return file_->mapview(size);
}

bool AtomicFileSink::finish() {
  return file_->commit();
}

namespace {

// Returns the position after the stored bytes, so calls chain; put32 of 0x01020304 stores 04 03 02
// 01.
std::uint8_t* put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  return p + 2;
}

std::uint8_t* put32(std::uint8_t* p, std::uint32_t v) {
  return put16(put16(p, v & 0xFFFF), v >> 16);
}

} // namespace

bool BmpFileWriter::write(OutputSink& sink, std::int32_t width, std::int32_t height,
                          const std::uint8_t* pixels, const std::uint32_t (&palette)[256]) {
  if (width <= 0 || height <= 0 || pixels == nullptr)
    return false;
  const std::size_t rowbytes = stride(width);
  const std::size_t size = filesize(width, height);
  // The header's size field has 32 bits, so a larger total would be cut short there.
  if (size > 0xFFFFFFFFu)
    return false;
  std::uint8_t* out = sink.block(size);
  if (out == nullptr)
    return false;

  std::uint8_t* p = out;
  *p++ = 'B';
  *p++ = 'M';
  p = put32(p, static_cast<std::uint32_t>(size));
  p = put16(p, 0);
  p = put16(p, 0);
  p = put32(p, pixeloffset);
  p = put32(p, 40); // header size
  p = put32(p, static_cast<std::uint32_t>(width));
  p = put32(p, static_cast<std::uint32_t>(height)); // positive: bottom-up
  p = put16(p, 1);                                  // planes
  p = put16(p, 8);                                  // bits per pixel
  p = put32(p, 0);                                  // no compression
  p = put32(p, static_cast<std::uint32_t>(static_cast<std::size_t>(height) * rowbytes));
  p = put32(p, 0); // horizontal resolution
  p = put32(p, 0); // vertical resolution
  p = put32(p, 256);
  p = put32(p, 256);
  // An entry of 0x00112233 is stored as 11 22 33 00.
  for (std::uint32_t entry : palette) {
    *p++ = static_cast<std::uint8_t>(entry >> 16); // blue
    *p++ = static_cast<std::uint8_t>(entry >> 8);  // green
    *p++ = static_cast<std::uint8_t>(entry);       // red
    *p++ = 0;
  }
  // The signed row lets the loop end at -1, after the top line is stored last.
  for (std::int32_t row = height - 1; row >= 0; --row) {
    std::memcpy(p, pixels + static_cast<std::size_t>(row) * width, static_cast<std::size_t>(width));
    // Pads to a multiple of four: width 5 has a stride of 8, so three zeros follow.
    std::memset(p + width, 0, rowbytes - static_cast<std::size_t>(width));
    p += rowbytes;
  }
  return sink.finish();
}

} // namespace tobble
