// The IMG1 decoder against hand-made items and against a small reference
// decoder written here from the format's command table.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "ORVEL_Addon_Tobble/img1decoder.h"
#include "tests/fixtures/img1stream.h"

using tobble::Img1Decoder;
using Bytes = std::vector<std::uint8_t>;
using fixtures::Img1Writer;

namespace {

// Pixels of the picture (width x height), or nothing when the decoder refuses it.
std::optional<Bytes> decode(const Bytes& item) {
  Img1Decoder::Size size;
  if (!Img1Decoder::readsize(item, size) || size.width == 0 || size.height == 0) return std::nullopt;
  Bytes buffer(Img1Decoder::buffersize(size), 0xEE);
  if (!Img1Decoder::decodepixels(item, size, buffer.data())) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(size.width) * size.height);
  return buffer;
}

// Reference: unpack every nibble first, then follow the command table.
std::optional<Bytes> referencedecode(const Bytes& item) {
  if (item.size() < 4) return std::nullopt;
  const int width = item[0] << 8 | item[1];
  const int height = item[2] << 8 | item[3];
  if (width < 1 || width > 320 || height < 1 || height > 200) return std::nullopt;
  std::vector<int> nibbles;
  for (std::size_t i = 4; i < item.size(); ++i) {
    nibbles.push_back(item[i] >> 4);
    nibbles.push_back(item[i] & 15);
  }
  const std::size_t total = static_cast<std::size_t>(width) * height;
  const std::size_t limit = total + width;
  std::size_t at = 0;
  bool ok = true;
  auto next = [&](int count) {
    long value = 0;
    for (int i = 0; i < count; ++i) {
      if (at >= nibbles.size()) {
        ok = false;
        return 0L;
      }
      value = value * 16 + nibbles[at++];
    }
    return value;
  };
  Bytes out;
  auto emit = [&](long count, int value) {
    if (out.size() + count > limit) ok = false;
    for (long i = 0; ok && i < count; ++i) out.push_back(static_cast<std::uint8_t>(value));
  };
  auto copy = [&](long count) {
    if (out.size() < static_cast<std::size_t>(width) || out.size() + count > limit) ok = false;
    for (long i = 0; ok && i < count; ++i) out.push_back(out[out.size() - width]);
  };
  while (ok && out.size() < total) {
    const int c = static_cast<int>(next(1));
    const int d = static_cast<int>(next(1));
    if (!ok) break;
    if (c <= 7) emit(c + 1, d);
    if (c == 8) emit(next(2) + 1, d);
    if (c == 9) {
      const long n = next(2);
      if (ok && n % 2 == 0) emit(1, d);
      for (long i = 0; ok && i < (n % 2 == 0 ? n : n + 1); ++i) emit(1, static_cast<int>(next(1)));
    }
    if (c == 10) emit(d + 1, 16);
    if (c == 11 || c == 15) {
      const long n = next(c == 11 ? 2 : 4);
      if (ok) copy(n + 1);
      if (ok) emit(1, d);
    }
    if (c == 12) emit(next(4) + 1, d);
    if (c == 14) {
      if (d <= 12) emit(d + 17, 16);
      if (d == 13) emit(next(2) + 1, 16);
      if (d == 14) emit(next(2) + 257, 16);
      if (d == 15) emit(next(4) + 1, 16);
    }
  }
  if (!ok) return std::nullopt;
  out.resize(total);
  return out;
}

Bytes repeat(std::size_t count, std::uint8_t value) { return Bytes(count, value); }
Bytes join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  const char* what;
  Bytes item;
  std::optional<Bytes> pixels;  // nullopt: refused
};

TEST(Img1Decoder, HandMadeItems) {
  const Bytes line012 = {0, 1, 2};
  const Case cases[] = {
      {"one pixel of 5", {0x00, 0x01, 0x00, 0x01, 0x05}, Bytes{5}},
      {"size only", {0x00, 0x01, 0x00, 0x01}, std::nullopt},
      {"shorter than the size", {0x00, 0x01, 0x00}, std::nullopt},
      {"width 0", Img1Writer(0, 1).command(0, 5).bytes(), std::nullopt},
      {"height 0", Img1Writer(1, 0).command(0, 5).bytes(), std::nullopt},
      {"width 321", Img1Writer(321, 1).command(12, 1).wordoperand(320).bytes(), std::nullopt},
      {"height 201", Img1Writer(1, 201).command(12, 1).wordoperand(200).bytes(), std::nullopt},
      {"run of 8 with command 7", Img1Writer(8, 1).command(7, 3).bytes(), repeat(8, 3)},
      {"byte run", Img1Writer(200, 1).command(8, 9).byteoperand(199).bytes(), repeat(200, 9)},
      {"word run", Img1Writer(300, 2).command(12, 4).wordoperand(599).bytes(), repeat(600, 4)},
      {"literals, even count, start with D", Img1Writer(3, 1).command(9, 7).byteoperand(2).nibble(1).nibble(2).bytes(),
       Bytes{7, 1, 2}},
      {"literals, odd count, D unused",
       Img1Writer(2, 1).command(9, 7).byteoperand(1).nibble(1).nibble(2).command(13, 0).bytes(), Bytes{1, 2}},
      {"special value, short", Img1Writer(4, 1).command(10, 3).bytes(), repeat(4, 16)},
      {"special value, D = 12", Img1Writer(29, 1).command(14, 12).bytes(), repeat(29, 16)},
      {"special value, byte", Img1Writer(10, 1).command(14, 13).byteoperand(9).bytes(), repeat(10, 16)},
      {"special value, byte + 257", Img1Writer(257, 1).command(14, 14).byteoperand(0).bytes(), repeat(257, 16)},
      {"special value, word", Img1Writer(300, 2).command(14, 15).wordoperand(599).bytes(), repeat(600, 16)},
      {"nothing between two runs", Img1Writer(4, 1).command(1, 2).command(13, 9).command(1, 3).bytes(),
       Bytes{2, 2, 3, 3}},
      {"copy at exactly one line",
       Img1Writer(3, 2).command(9, 0).byteoperand(2).nibble(1).nibble(2).command(11, 9).byteoperand(1).bytes(),
       Bytes{0, 1, 2, 0, 1, 9}},
      {"copy inside the first line",
       Img1Writer(3, 2).command(1, 0).command(11, 9).byteoperand(0).command(12, 0).wordoperand(9).bytes(),
       std::nullopt},
      {"word copy of two lines repeats line 0 twice",
       Img1Writer(3, 3).command(9, 0).byteoperand(2).nibble(1).nibble(2).command(15, 5).wordoperand(5).bytes(),
       join(join(line012, line012), line012)},
      {"run into the whole spare line", Img1Writer(3, 2).command(12, 1).wordoperand(8).bytes(), repeat(6, 1)},
      {"run one past the spare line", Img1Writer(3, 2).command(12, 1).wordoperand(9).bytes(), std::nullopt},
      {"copy one past the spare line",
       Img1Writer(2, 2).command(1, 4).command(11, 0).byteoperand(4).bytes(), std::nullopt},
      {"copy fits but its last pixel does not",
       Img1Writer(2, 2).command(1, 4).command(11, 0).byteoperand(3).bytes(), std::nullopt},
      {"literal one past the spare line",
       Img1Writer(1, 1).command(9, 0).byteoperand(2).nibble(1).nibble(2).bytes(), std::nullopt},
      {"ends inside a byte operand", Bytes{0x00, 0x02, 0x00, 0x01, 0x80}, std::nullopt},
      {"ends inside a word operand", Bytes{0x00, 0x02, 0x00, 0x01, 0xC0, 0x00}, std::nullopt},
      {"ends inside literals", Img1Writer(4, 1).command(9, 0).byteoperand(3).nibble(1).nibble(2).bytes(),
       std::nullopt},
      {"ends after a command nibble", Img1Writer(3, 1).command(0, 1).nibble(0).bytes(), std::nullopt},
      {"stream ends before the picture", Img1Writer(3, 1).command(1, 1).bytes(), std::nullopt},
      {"bytes after the picture are ignored", join(Img1Writer(2, 1).command(1, 6).bytes(), {0xF0, 0xFF, 0x8}),
       Bytes{6, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode(c.item), c.pixels) << c.what;
    EXPECT_EQ(referencedecode(c.item), c.pixels) << "reference: " << c.what;
  }
}

TEST(Img1Decoder, LargestPictureDecodes) {
  // 320 x 200: 63,999 pixels of 7, then a run of 320 that ends one short of the spare line's end.
  const Bytes item = Img1Writer(320, 200).command(12, 7).wordoperand(63998).command(12, 1).wordoperand(319).bytes();
  EXPECT_EQ(decode(item), join(repeat(63999, 7), {1}));
}

TEST(Img1Decoder, RandomItemsMatchTheirPixelsAndTheReference) {
  std::mt19937 random(1103);
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 200}, {320, 1}, {320, 200}, {7, 3}, {17, 40}, {64, 64}};
  int used = 0;
  for (int round = 0; round < 60; ++round) {
    const auto [width, height] = round < 7 ? sizes[round]
                                           : std::pair{std::uniform_int_distribution(1, 320)(random),
                                                       std::uniform_int_distribution(1, 200)(random)};
    const fixtures::Img1Sample sample = fixtures::randomimg1(random, width, height);
    used |= sample.commandsused;
    EXPECT_EQ(decode(sample.item), sample.pixels) << width << " x " << height;
    EXPECT_EQ(referencedecode(sample.item), sample.pixels) << width << " x " << height;
  }
  EXPECT_EQ(used, 0xFFFF);  // every command took part
}

TEST(Img1Decoder, TruncatedItemsFailLikeTheReference) {
  std::mt19937 random(4);
  for (int round = 0; round < 10; ++round) {
    const fixtures::Img1Sample sample = fixtures::randomimg1(random, 23, 9);
    for (std::size_t cut = 0; cut < sample.item.size(); ++cut) {
      const Bytes prefix(sample.item.begin(), sample.item.begin() + static_cast<std::ptrdiff_t>(cut));
      EXPECT_EQ(decode(prefix), referencedecode(prefix)) << "cut at " << cut;
    }
    // Dropping the last byte always cuts the completing command.
    const Bytes shorter(sample.item.begin(), sample.item.end() - 1);
    EXPECT_FALSE(decode(shorter).has_value());
  }
}

TEST(Img1Decoder, RandomGarbageNeverWritesPastTheBuffer) {
  std::mt19937 random(77);
  for (int round = 0; round < 300; ++round) {
    Bytes item{0, static_cast<std::uint8_t>(1 + random() % 12), 0, static_cast<std::uint8_t>(1 + random() % 6)};
    for (int i = 0, n = static_cast<int>(random() % 40); i < n; ++i) item.push_back(static_cast<std::uint8_t>(random()));
    Img1Decoder::Size size;
    ASSERT_TRUE(Img1Decoder::readsize(item, size));
    // Guard bytes on both sides of the buffer must survive.
    Bytes buffer(Img1Decoder::buffersize(size) + 32, 0xA5);
    Img1Decoder::decodepixels(item, size, buffer.data() + 16);
    for (int i = 0; i < 16; ++i) {
      ASSERT_EQ(buffer[i], 0xA5);
      ASSERT_EQ(buffer[buffer.size() - 1 - i], 0xA5);
    }
    EXPECT_EQ(decode(item), referencedecode(item));
  }
}

}  // namespace
