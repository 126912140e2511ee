// The BMP file image, byte by byte, and its sinks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ORVEL_Addon_Tobble/bmpfile.h"

using tobble::BmpFileWriter;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Keeps the block in memory; finish() answers as told.
class MemorySink : public tobble::OutputSink {
public:
  explicit MemorySink(bool finishes = true) : finishes_(finishes) {}
  std::uint8_t* block(std::size_t size) override {
    ++requests;
    bytes.assign(size, 0xCD); // not zero, so every byte must be written
    return bytes.data();
  }
  bool finish() override { return finishes_; }
  Bytes bytes;
  int requests = 0;

private:
  bool finishes_;
};

void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

TEST(BmpFile, SmallPictureByteExact) {
  // 5 x 2 picture, top line 0 1 2 3 16, bottom line 15 14 13 12 11.
  const Bytes pixels = {0, 1, 2, 3, 16, 15, 14, 13, 12, 11};
  std::uint32_t palette[256]{};
  palette[1] = 0x00332211; // red 0x11, green 0x22, blue 0x33
  palette[255] = 0x00FFFFFF;

  Bytes expected = {'B', 'M'};
  put32(expected, 1078 + 16); // file size: header, colour table, 2 rows of stride 8
  put16(expected, 0);         // reserved
  put16(expected, 0);         // reserved
  put32(expected, 1078);      // offset of the pixel rows
  put32(expected, 40);        // header size
  put32(expected, 5);         // width
  put32(expected, 2);         // height, positive: bottom-up
  put16(expected, 1);         // planes
  put16(expected, 8);         // bits per pixel
  put32(expected, 0);         // no compression
  put32(expected, 16);        // image size
  put32(expected, 0);         // horizontal resolution
  put32(expected, 0);         // vertical resolution
  put32(expected, 256);       // colours used
  put32(expected, 256);       // colours important
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t c = palette[i];
    expected.insert(expected.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                     static_cast<std::uint8_t>(c), 0}); // blue, green, red, 0
  }
  expected.insert(expected.end(), {15, 14, 13, 12, 11, 0, 0, 0}); // bottom line first, padded to 8
  expected.insert(expected.end(), {0, 1, 2, 3, 16, 0, 0, 0});     // top line; 16 stays 16

  MemorySink sink;
  ASSERT_TRUE(BmpFileWriter::write(sink, 5, 2, pixels.data(), palette));
  EXPECT_EQ(sink.requests, 1);
  EXPECT_EQ(sink.bytes, expected);
  EXPECT_EQ(BmpFileWriter::filesize(5, 2), 1094u);
}

TEST(BmpFile, StrideAndRefusals) {
  EXPECT_EQ(BmpFileWriter::stride(1), 4u);
  EXPECT_EQ(BmpFileWriter::stride(4), 4u);
  EXPECT_EQ(BmpFileWriter::stride(320), 320u);
  EXPECT_EQ(BmpFileWriter::stride(321), 324u);

  std::uint32_t palette[256]{};
  const Bytes pixels(4, 1);
  MemorySink sink;
  EXPECT_FALSE(BmpFileWriter::write(sink, 0, 2, pixels.data(), palette));
  EXPECT_FALSE(BmpFileWriter::write(sink, 2, 0, pixels.data(), palette));
  EXPECT_FALSE(BmpFileWriter::write(sink, 2, 2, nullptr, palette));
  EXPECT_EQ(sink.requests, 0); // refused before asking for a block
  MemorySink failing(false);
  EXPECT_FALSE(BmpFileWriter::write(failing, 2, 2, pixels.data(), palette));
}

} // namespace
