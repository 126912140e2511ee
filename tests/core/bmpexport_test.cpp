#include "core/bmpexport.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/img1stream.h"
#include "tests/fixtures/tempfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::Img1Writer;

// Screen colours where colour k is red k, green 2k, blue 255 - k.
std::array<std::int32_t, 256> rampcolours() {
  std::array<std::int32_t, 256> colours{};
  for (int k = 0; k < 256; ++k)
    colours[k] = k | (2 * k & 0xFF) << 8 | (255 - k) << 16;
  return colours;
}

core::LenientPicture decoded(const Bytes& item) {
  return core::decodeimg1lenient(item, static_cast<std::int32_t>(item.size()));
}

TEST(BmpExport, WritesTheseBytesForA3By1Picture) {
  // Pixels 1, 2, 3.
  const core::LenientPicture picture =
      decoded(Img1Writer(3, 1).command(0, 1).command(0, 2).command(0, 3).bytes());
  const Bytes file = core::bmpfile(picture, rampcolours(), false);

  const Bytes header = {
      'B',  'M',        // file type
      0x3A, 0x04, 0, 0, // file size 1078 + 1 x 4
      0,    0,    0, 0, // reserved
      0x36, 0x04, 0, 0, // pixel rows at 1078
      40,   0,    0, 0, // info header size
      3,    0,    0, 0, // width
      1,    0,    0, 0, // height, positive: bottom-up
      1,    0,          // planes
      8,    0,          // bits per pixel
      0,    0,    0, 0, // no compression
      4,    0,    0, 0, // image size: one line of 3 + 1 pad
      0x13, 0x0B, 0, 0, // 2835 pixels per metre
      0x13, 0x0B, 0, 0, //
      0,    1,    0, 0, // 256 colours used
      0,    1,    0, 0, // 256 important
  };
  ASSERT_EQ(file.size(), 1078u + 4);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 54), header);
  // Colour k as blue, green, red, 0.
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 58), (Bytes{255, 0, 0, 0}));
  EXPECT_EQ(Bytes(file.begin() + 54 + 4 * 200, file.begin() + 58 + 4 * 200), (Bytes{55, 144, 200, 0}));
  EXPECT_EQ(Bytes(file.begin() + 1078, file.end()), (Bytes{1, 2, 3, 0}));
  const Bytes mirrored = core::bmpfile(picture, rampcolours(), true);
  EXPECT_EQ(Bytes(mirrored.begin() + 1078, mirrored.end()), (Bytes{3, 2, 1, 0}));
}

TEST(BmpExport, ColourTableEntriesEndInZero) {
  std::array<std::int32_t, 256> colours{};
  colours[0] = 0x12 | 0x34 << 8 | 0xF0 << 16;
  colours[1] = static_cast<std::int32_t>(0xAB000000u | 0x010203u); // a top byte that setpalette kept
  const Bytes file = core::bmpfile(decoded(Img1Writer(1, 1).command(0, 0).bytes()), colours, false);
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 62), (Bytes{0xF0, 0x34, 0x12, 0, 0x01, 0x02, 0x03, 0}));
}

TEST(BmpExportDecoder, ReadsTheCommandsOfThePicture) {
  struct Case {
    const char* name;
    Bytes item;
    Bytes expected; // first pixels of the store
  };
  const Case cases[] = {
      // Decoding stops once the picture is complete: what follows is not read.
      {"commands after the end", Img1Writer(1, 1).command(0, 5).command(2, 9).bytes(), {5, 0, 0, 0, 0}},
      // Command 8 whose operand is missing writes nothing.
      {"missing operand", Img1Writer(3, 1).command(0, 1).command(8, 4).bytes(), {1, 0, 0}},
      // Command 10 is a run with a byte operand.
      {"A9 08", {0x00, 0x03, 0x00, 0x03, 0xA9, 0x08}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 0}},
      // Copies longer than a line repeat what they write.
      {"long copy",
       Img1Writer(2, 3).command(0, 1).command(0, 2).command(11, 6).byteoperand(2).bytes(),
       {1, 2, 1, 2, 1, 6}},
  };
  for (const Case& c : cases) {
    const core::LenientPicture picture = decoded(c.item);
    EXPECT_EQ(Bytes(picture.pixels.begin(),
                    picture.pixels.begin() + static_cast<std::ptrdiff_t>(c.expected.size())),
              c.expected)
        << c.name;
  }
}

// The output of a shell command, or nothing when it fails.
std::string commandoutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    if (pclose(pipe) != 0)
      out.clear();
  }
  return out;
}

TEST(BmpExport, FilesOpenInImageMagick) {
  if (std::system("command -v identify >/dev/null 2>&1 && command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick is not installed";
  // 5 x 2, lines of 1s and 2s: 3 bytes of padding per line.
  const core::LenientPicture picture = decoded(Img1Writer(5, 2).command(4, 1).command(4, 2).bytes());
  fixtures::TempFolder folder;
  const std::string path = folder.file("picture.bmp");
  fixtures::writefile(path, core::bmpfile(picture, rampcolours(), false));
  EXPECT_EQ(commandoutput("identify -format '%w %h' '" + path + "' 2>&1"), "5 2");
  // Colour 1 is red 1, green 2, blue 254; colour 2 is 2, 4, 253.
  EXPECT_EQ(commandoutput("convert '" + path + "' -format '%[pixel:p{4,0}] %[pixel:p{0,1}]' info: 2>&1"),
            "srgb(1,2,254) srgb(2,4,253)");
}

} // namespace
