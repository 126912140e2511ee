// Both readers of pictures, TobblePic.LoadIMG1 of the codec library and the
// BMP export's own decoder, read the commands as the game does.
#include "tests/core/picturecodec.h"

#include "core/bmpexport.h"
#include "core/failures.h"
#include "tests/fixtures/img1stream.h"

#include <array>
#include <random>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The picture's pixels as the export decodes them (without its spare pixels).
Bytes exportpixels(const Bytes& item) {
  const core::LenientPicture picture = core::decodeimg1lenient(item, static_cast<std::int32_t>(item.size()));
  return Bytes(picture.pixels.begin(),
               picture.pixels.begin() + static_cast<std::ptrdiff_t>(picture.width) * picture.height);
}

// The picture's pixels as the exported BMP holds them, top line first.
Bytes bmppixels(const Bytes& item) {
  const core::LenientPicture picture = core::decodeimg1lenient(item, static_cast<std::int32_t>(item.size()));
  std::array<std::int32_t, 256> colours{};
  const Bytes file = core::bmpfile(picture, colours, false);
  const std::size_t width = static_cast<std::size_t>(picture.width);
  const std::size_t stride = (width + 3) / 4 * 4;
  Bytes pixels;
  for (std::int32_t line = picture.height - 1; line >= 0; --line) {
    const auto row =
        file.begin() + 1078 + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(line) * stride);
    pixels.insert(pixels.end(), row, row + static_cast<std::ptrdiff_t>(width));
  }
  return pixels;
}

// The commands of an item, without its size.
Bytes tail(const Bytes& item) {
  return Bytes(item.begin() + 4, item.end());
}

Bytes operator+(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class PictureReading : public PictureCodecSuite {};

TEST_F(PictureReading, CommandsAndEarlyEndsAsTheGameReadsThem) {
  struct Case {
    const char* what;
    Bytes item; // width and height (big-endian words), then the commands
    Bytes pixels;
  };
  const Case cases[] = {
      {"A9 08: command 10, byte n = 8, nine pixels of 9", {0, 9, 0, 1, 0xA9, 0x08}, Bytes(9, 9)},
      {"command 10 with n = 255: 256 pixels", {1, 0, 0, 1, 0xA3, 0xFF}, Bytes(256, 3)},
      {"command 13, even word n = 2: D, then two nibbles", {0, 3, 0, 1, 0xD5, 0x00, 0x02, 0x12}, {5, 1, 2}},
      {"command 13, odd word n = 3: four nibbles, D unused",
       {0, 4, 0, 1, 0xD5, 0x00, 0x03, 0x12, 0x34},
       {1, 2, 3, 4}},
      {"command 14, word n = 299: 300 pixels", {1, 44, 0, 1, 0xE7, 0x01, 0x2B}, Bytes(300, 7)},
      {"ends at a command boundary", {0, 4, 0, 1, 0x16}, {6, 6, 0, 0}},
      {"ends inside a word operand", {0, 4, 0, 1, 0x16, 0xC2, 0x00}, {6, 6, 0, 0}},
      {"ends inside a byte operand", {0, 4, 0, 1, 0x16, 0x82}, {6, 6, 0, 0}},
      {"ends inside a literal list", {0, 6, 0, 1, 0x16, 0x93, 0x05, 0x12}, {6, 6, 0, 0, 0, 0}},
      {"the header alone: zeros", {0, 2, 0, 2}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Decoded> decoded = decodewithcodec(c.item);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->pixels, c.pixels);
    EXPECT_EQ(exportpixels(c.item), c.pixels);
  }
}

TEST_F(PictureReading, CommandsBehindTheLastPixelAreNotRead) {
  using fixtures::Img1Writer;
  const fixtures::Img1Sample full =
      fixtures::paintedimg1(320, 200, [](int x, int y) { return (x / 7 + y / 3) % 16; });
  const Bytes wordrunpastspare = Img1Writer(1, 1).command(12, 3).wordoperand(0xFFFF).bytes();
  const Bytes copypastspare = Img1Writer(1, 1).command(15, 3).wordoperand(0xFFFF).bytes();
  // Command 13 with an even word n = 4096: D and then 4096 nibbles.
  const Bytes literalspastspare =
      Img1Writer(1, 1).command(13, 8).wordoperand(4096).bytes() + Bytes(2048, 0x5A);
  struct Case {
    const char* what;
    Bytes item; // width and height (big-endian words), then the commands
    Bytes pixels;
  };
  const Case cases[] = {
      {"a run of 65,536 pixels after the last",
       Img1Writer(1, 1).command(0, 5).bytes() + tail(wordrunpastspare),
       {5}},
      {"a long copy after the last", Img1Writer(2, 1).command(1, 4).bytes() + tail(copypastspare), {4, 4}},
      {"4,096 literals after the last",
       Img1Writer(2, 1).command(1, 4).bytes() + tail(literalspastspare),
       {4, 4}},
      {"a last run into the spare line, then a run past the spare pixels",
       Img1Writer(3, 2).command(6, 2).bytes() + tail(wordrunpastspare), Bytes(6, 2)},
      {"runs within the spare pixels after the last",
       Img1Writer(1, 1).command(0, 5).command(2, 9).bytes(),
       {5}},
      {"a whole 320 x 200 picture, then a run past the spare pixels", full.item + tail(wordrunpastspare),
       full.pixels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Decoded> decoded = decodewithcodec(c.item);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->pixels, c.pixels);
    try {
      EXPECT_EQ(bmppixels(c.item), c.pixels);
    } catch (const core::Failure& failure) {
      ADD_FAILURE() << "the export refused it: " << failure.what();
    }
  }
}

TEST_F(PictureReading, ACreditsLikeScreenDecodesWhole) {
  const fixtures::Img1Sample credits = fixtures::creditslikeimg1();
  const std::optional<Decoded> decoded = decodewithcodec(credits.item);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 320);
  EXPECT_EQ(decoded->height, 200);
  EXPECT_EQ(decoded->pixels, credits.pixels);
  EXPECT_EQ(exportpixels(credits.item), credits.pixels);
  // Nine pixels of 9 in line 10 and the lines that copy it; the last 4 pixels are 0.
  EXPECT_EQ(Bytes(credits.pixels.begin() + 13 * 320 + 100, credits.pixels.begin() + 13 * 320 + 110),
            (Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 0}));
  EXPECT_EQ(Bytes(credits.pixels.end() - 5, credits.pixels.end()), (Bytes{1, 0, 0, 0, 0}));
}

TEST_F(PictureReading, WhatLoadIMG1AcceptsTheExportDecodesAlike) {
  // Damaged streams: the two differ only where LoadIMG1 refuses (copies
  // inside the first line, writes beyond the spare line); both stop where
  // the picture is complete, so the export refuses none that LoadIMG1 takes.
  std::mt19937 random(2110);
  int compared = 0;
  for (int round = 0; round < 400; ++round) {
    Bytes item{0, static_cast<std::uint8_t>(1 + random() % 24), 0,
               static_cast<std::uint8_t>(1 + random() % 8)};
    for (int i = 0, n = static_cast<int>(random() % 48); i < n; ++i)
      item.push_back(static_cast<std::uint8_t>(random()));
    const std::optional<Decoded> decoded = decodewithcodec(item);
    if (!decoded)
      continue;
    try {
      EXPECT_EQ(exportpixels(item), decoded->pixels) << "round " << round;
    } catch (const core::Failure& failure) {
      ADD_FAILURE() << "round " << round << ": the export refused it: " << failure.what();
    }
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

} // namespace
