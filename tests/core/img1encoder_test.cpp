#include "core/failures.h"
#include "core/img1encoder.h"
#include "tests/core/picturecodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The commands of an encoded stream, in order ("run 3 of 5", "copy 4 then 1"),
// or "bad command c" for any command the encoder must not write.
std::vector<std::string> commands(const Bytes& item) {
  std::vector<int> nibbles;
  for (std::size_t i = 4; i < item.size(); ++i) {
    nibbles.push_back(item[i] >> 4);
    nibbles.push_back(item[i] & 0xF);
  }
  std::vector<std::string> out;
  std::size_t at = 0;
  auto operand = [&](int count) {
    int value = 0;
    for (int i = 0; i < count; ++i)
      value = value * 16 + nibbles.at(at++);
    return value;
  };
  // Every command the encoder writes is a whole number of bytes: no pad nibble.
  while (at + 1 < nibbles.size()) {
    const int c = nibbles[at++];
    const int d = nibbles[at++];
    const std::string value = std::to_string(d);
    if (c <= 7)
      out.push_back("run " + std::to_string(c + 1) + " of " + value);
    else if (c == 8)
      out.push_back("run " + std::to_string(operand(2) + 1) + " of " + value + " (8)");
    else if (c == 12)
      out.push_back("run " + std::to_string(operand(4) + 1) + " of " + value + " (12)");
    else if (c == 11)
      out.push_back("copy " + std::to_string(operand(2) + 1) + " then " + value + " (11)");
    else if (c == 15)
      out.push_back("copy " + std::to_string(operand(4) + 1) + " then " + value + " (15)");
    else
      out.push_back("bad command " + std::to_string(c));
  }
  return out;
}

TEST(Img1Encoder, SmallPicturesGiveTheseBytes) {
  struct Case {
    const char* name;
    std::int32_t width, height;
    Bytes pixels;
    Bytes expected;
  };
  const Case cases[] = {
      {"one pixel", 1, 1, {5}, {0x00, 0x01, 0x00, 0x01, 0x05}},
      // A run of 3, then the last pixel on its own.
      {"four equal pixels", 4, 1, {3, 3, 3, 3}, {0x00, 0x04, 0x00, 0x01, 0x23, 0x03}},
      // Runs of 1 up to pixel 2; at 3 a copy of 3 then pixel 6; the last alone.
      {"2x4 stripes",
       2,
       4,
       {1, 2, 1, 2, 1, 2, 1, 2},
       {0x00, 0x02, 0x00, 0x04, 0x01, 0x02, 0x01, 0xB1, 0x02, 0x02}},
      // At p = 3 the copy of 1 does not beat the run of 1.
      {"2x3 stripes", 2, 3, {1, 2, 1, 2, 1, 2}, {0x00, 0x02, 0x00, 0x03, 0x01, 0x02, 0x01, 0x02, 0x01, 0x02}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::encode_img1(c.pixels, c.width, c.height), c.expected) << c.name;
}

TEST(Img1Encoder, PicksTheLongFormsAtTheirLimits) {
  struct Case {
    const char* name;
    std::int32_t width, height;
    Bytes pixels;
    std::string firstcommand; // of the interesting stretch
    std::size_t index;        // its position in the command list
  };
  auto line = [](std::size_t count, std::uint8_t value) { return Bytes(count, value); };
  auto join = [](Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Copies: a first line of alternating values, then a second line equal to it.
  auto copyof = [&](std::size_t length) {
    Bytes first;
    for (std::size_t i = 0; i < 300; ++i)
      first.push_back(static_cast<std::uint8_t>(i % 2 + 1));
    Bytes second = first;
    second[0] = 9;          // breaks the copy at the start of line 1
    second[length + 1] = 7; // the pixel right after the copied ones
    return join(join(first, second), line(300, 3));
  };
  const Case cases[] = {
      {"run of 9", 10, 1, join(line(9, 4), {5}), "run 9 of 4 (8)", 0},
      {"run of 256", 257, 1, join(line(256, 4), {5}), "run 256 of 4 (8)", 0},
      {"run of 257", 258, 1, join(line(257, 4), {5}), "run 257 of 4 (12)", 0},
      {"copy of 256", 300, 3, copyof(256), "copy 256 then 7 (11)", 301},
      {"copy of 257", 300, 3, copyof(257), "copy 257 then 7 (15)", 301},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = commands(core::encode_img1(c.pixels, c.width, c.height));
    ASSERT_GT(found.size(), c.index) << c.name;
    EXPECT_EQ(found[c.index], c.firstcommand) << c.name;
  }
}

TEST(Img1Encoder, RefusesWhatTheDecoderWouldRefuse) {
  struct Case {
    const char* name;
    std::int32_t width, height;
    std::size_t pixels;
    std::uint8_t value;
  };
  const Case cases[] = {
      {"zero width", 0, 5, 0, 1},        {"zero height", 5, 0, 0, 1}, {"321 wide", 321, 1, 321, 1},
      {"201 high", 1, 201, 201, 1},      {"negative", -1, 1, 1, 1},   {"too few pixels", 4, 4, 15, 1},
      {"colour number 16", 2, 2, 4, 16},
  };
  for (const Case& c : cases)
    EXPECT_THROW(core::encode_img1(Bytes(c.pixels, c.value), c.width, c.height), core::RangeFailure)
        << c.name;
}

// Random pictures of many kinds, as an imported bitmap could look.
Bytes randompicture(std::mt19937& random, int width, int height) {
  const std::size_t total = static_cast<std::size_t>(width) * height;
  Bytes pixels(total);
  std::uniform_int_distribution<int> colour(0, 15);
  switch (random() % 4) {
  case 0: // noise
    for (auto& p : pixels)
      p = static_cast<std::uint8_t>(colour(random));
    break;
  case 1: { // long runs of few colours
    std::size_t p = 0;
    while (p < total) {
      const std::size_t length = std::min<std::size_t>(total - p, 1 + random() % 700);
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(p), length,
                  static_cast<std::uint8_t>(random() % 3));
      p += length;
    }
    break;
  }
  default: { // lines repeated with small changes: copies of every length
    Bytes line(static_cast<std::size_t>(width));
    for (auto& p : line)
      p = static_cast<std::uint8_t>(colour(random));
    for (int y = 0; y < height; ++y) {
      if (random() % 3 == 0)
        line[random() % line.size()] = static_cast<std::uint8_t>(colour(random));
      std::copy(line.begin(), line.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    break;
  }
  }
  return pixels;
}

using Img1EncoderRoundTrip = PictureCodecSuite;

TEST_F(Img1EncoderRoundTrip, TheCodecDecodesExactlyThePixelsOfRandomPictures) {
  std::mt19937 random(20261221);
  std::vector<std::pair<int, int>> sizes;
  for (int width : {1, 2, 3, 4, 5, 17, 160, 319, 320})
    for (int height : {1, 2, 3, 7, 100, 199, 200})
      sizes.emplace_back(width, height);
  for (int i = 0; i < 60; ++i)
    sizes.emplace_back(1 + static_cast<int>(random() % 320), 1 + static_cast<int>(random() % 200));

  for (const auto& [width, height] : sizes) {
    const Bytes pixels = randompicture(random, width, height);
    const Bytes item = core::encode_img1(pixels, width, height);
    for (const std::string& command : commands(item))
      ASSERT_EQ(command.find("bad"), std::string::npos) << command << " in " << width << "x" << height;
    const auto decoded = decodewithcodec(item);
    ASSERT_TRUE(decoded) << "refused: " << width << "x" << height;
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    ASSERT_EQ(decoded->pixels, pixels) << width << "x" << height;
  }
}

} // namespace
