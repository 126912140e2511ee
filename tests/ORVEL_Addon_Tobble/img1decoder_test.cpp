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
  // Follows the order the decoder needs: read the size, allocate by buffersize, then decode. A
  // zero width or height is turned away here as a refusal, before any buffer is made.
  Img1Decoder::Size size;
  if (!Img1Decoder::readsize(item, size) || size.width == 0 || size.height == 0)
    return std::nullopt;
  // Filled with 0xEE rather than 0, so pixels that the decoder should have zeroed but left alone
  // make the comparison fail.
  Bytes buffer(Img1Decoder::buffersize(size), 0xEE);
  if (!Img1Decoder::decodepixels(item, size, buffer.data()))
    return std::nullopt;
  // The buffer has room beyond the picture for runs that overshoot it; only the picture itself is
  // compared.
  buffer.resize(static_cast<std::size_t>(size.width) * size.height);
  return buffer;
}

// Reference: unpack every nibble first, then follow the command table. The
// end of the nibbles ends the picture: a command it cuts short writes
// nothing, and the pixels not reached are 0.
std::optional<Bytes> referencedecode(const Bytes& item) {
  if (item.size() < 4)
    return std::nullopt;
  // Both sizes are stored high byte first: 0x01 0x40 is 320.
  const int width = item[0] << 8 | item[1];
  const int height = item[2] << 8 | item[3];
  if (width < 1 || width > 320 || height < 1 || height > 200)
    return std::nullopt;
  std::vector<int> nibbles;
  for (std::size_t i = 4; i < item.size(); ++i) {
    nibbles.push_back(item[i] >> 4);
    nibbles.push_back(item[i] & 15);
  }
  const std::size_t total = static_cast<std::size_t>(width) * height;
  // A command may run past the picture by up to one line. For 3 x 2 the limit is 9 pixels, so a
  // run of 9 is accepted and a run of 10 refuses the item.
  const std::size_t limit = total + width;
  std::size_t at = 0;
  bool ok = true;
  // The loop checks this before it consumes anything, so at never passes the end and the unsigned
  // subtraction cannot wrap.
  auto left = [&] { return nibbles.size() - at; };
  auto next = [&](int count) {
    long value = 0;
    for (int i = 0; i < count; ++i)
      value = value * 16 + nibbles[at++];
    return value;
  };
  Bytes out;
  // Checks the whole count first, so a run that breaks the limit adds no pixel at all and only
  // clears ok.
  auto emit = [&](long count, int value) {
    if (out.size() + count > limit)
      ok = false;
    for (long i = 0; ok && i < count; ++i)
      out.push_back(static_cast<std::uint8_t>(value));
  };
  auto copy = [&](long count) {
    // A copy reads from one line above, so at least one full line must exist already. Each pushed
    // pixel can become a source in turn: with width 3, a copy of 6 after one line repeats that
    // line twice.
    if (out.size() < static_cast<std::size_t>(width) || out.size() + count > limit)
      ok = false;
    for (long i = 0; ok && i < count; ++i)
      out.push_back(out[out.size() - width]);
  };
  // Operand nibbles of commands 0 to 15.
  const int operand[16] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4};
  // Stops as soon as the picture is full, so bytes behind the last command are never looked at.
  while (ok && out.size() < total) {
    if (left() < 2)
      break;
    // The first nibble is the command, the second its pixel value D. Byte 0xA9 is command 10 with
    // D = 9.
    const int c = nibbles[at];
    const int d = nibbles[at + 1];
    if (left() < 2u + operand[c])
      break;
    // Operands are read high nibble first. Two nibbles give 0 to 255 and four give 0 to 65535; the
    // commands add 1, so A9 08 writes nine pixels.
    long n = 0;
    for (int i = 0; i < operand[c]; ++i)
      n = n * 16 + nibbles[at + 2 + i];
    // Both parities yield n + 1 pixels and an even number of literal nibbles, which keeps the next
    // command on a byte boundary. With n = 2, D comes first and two literals follow; with n = 1, D
    // is ignored and two literals are read.
    const long literals = c == 9 || c == 13 ? (n % 2 == 0 ? n : n + 1) : 0;
    // The literals are counted before any is written, so a stream that ends among them drops the
    // whole command, D included.
    if (left() < 2u + operand[c] + static_cast<std::size_t>(literals))
      break;
    // Skips only the command and its operand; the literals are then consumed one at a time by
    // next().
    at += 2 + operand[c];
    if (c <= 7)
      emit(c + 1, d);
    if (c == 8 || c == 10 || c == 12 || c == 14)
      emit(n + 1, d);
    if (c == 9 || c == 13) {
      if (n % 2 == 0)
        emit(1, d);
      for (long i = 0; ok && i < literals; ++i)
        emit(1, static_cast<int>(next(1)));
    }
    if (c == 11 || c == 15) {
      // The copy is followed by one pixel of D, so the command writes n + 2 pixels. The limit is
      // checked again for that last one: in a 2 x 2 picture, 2 pixels plus a copy of 4 reach the
      // limit of 6, and D then refuses the item.
      copy(n + 1);
      if (ok)
        emit(1, d);
    }
  }
  if (!ok)
    return std::nullopt;
  // Works both ways: it pads an early end with zeros and cuts off pixels that ran into the spare
  // line.
  out.resize(total, 0);
  return out;
}

Bytes repeat(std::size_t count, std::uint8_t value) {
  return Bytes(count, value);
}
Bytes join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  const char* what;
  Bytes item;
  std::optional<Bytes> pixels; // nullopt: refused
};

// Each item goes through both decoders. The known answers also prove the reference, which the
// truncation and garbage tests below rely on as their only source of expected pixels.
TEST(Img1Decoder, HandMadeItems) {
  const Bytes line012 = {0, 1, 2};
  const Case cases[] = {
      {"one pixel of 5", {0x00, 0x01, 0x00, 0x01, 0x05}, Bytes{5}},
      {"size only: a picture of zeros", {0x00, 0x02, 0x00, 0x01}, Bytes{0, 0}},
      {"shorter than the size", {0x00, 0x01, 0x00}, std::nullopt},
      {"width 0", Img1Writer(0, 1).command(0, 5).bytes(), std::nullopt},
      {"height 0", Img1Writer(1, 0).command(0, 5).bytes(), std::nullopt},
      {"width 321", Img1Writer(321, 1).command(12, 1).wordoperand(320).bytes(), std::nullopt},
      {"height 201", Img1Writer(1, 201).command(12, 1).wordoperand(200).bytes(), std::nullopt},
      {"run of 8 with command 7", Img1Writer(8, 1).command(7, 3).bytes(), repeat(8, 3)},
      {"byte run", Img1Writer(200, 1).command(8, 9).byteoperand(199).bytes(), repeat(200, 9)},
      {"word run", Img1Writer(300, 2).command(12, 4).wordoperand(599).bytes(), repeat(600, 4)},
      {"literals, even count, start with D",
       Img1Writer(3, 1).command(9, 7).byteoperand(2).nibble(1).nibble(2).bytes(), Bytes{7, 1, 2}},
      {"literals, odd count, D unused",
       Img1Writer(2, 1).command(9, 7).byteoperand(1).nibble(1).nibble(2).command(13, 0).bytes(), Bytes{1, 2}},
      {"A9 08: byte run of 9", {0x00, 0x09, 0x00, 0x01, 0xA9, 0x08}, repeat(9, 9)},
      {"word literals, odd count", Img1Writer(2, 1).command(13, 7).wordoperand(1).nibble(1).nibble(2).bytes(),
       Bytes{1, 2}},
      {"word run", Img1Writer(300, 2).command(14, 5).wordoperand(599).bytes(), repeat(600, 5)},
      {"copy at exactly one line",
       Img1Writer(3, 2)
           .command(9, 0)
           .byteoperand(2)
           .nibble(1)
           .nibble(2)
           .command(11, 9)
           .byteoperand(1)
           .bytes(),
       Bytes{0, 1, 2, 0, 1, 9}},
      {"copy inside the first line",
       Img1Writer(3, 2).command(1, 0).command(11, 9).byteoperand(0).command(12, 0).wordoperand(9).bytes(),
       std::nullopt},
      {"word copy of two lines repeats line 0 twice",
       Img1Writer(3, 3)
           .command(9, 0)
           .byteoperand(2)
           .nibble(1)
           .nibble(2)
           .command(15, 5)
           .wordoperand(5)
           .bytes(),
       join(join(line012, line012), line012)},
      {"run into the whole spare line", Img1Writer(3, 2).command(12, 1).wordoperand(8).bytes(), repeat(6, 1)},
      {"run one past the spare line", Img1Writer(3, 2).command(12, 1).wordoperand(9).bytes(), std::nullopt},
      {"copy one past the spare line", Img1Writer(2, 2).command(1, 4).command(11, 0).byteoperand(4).bytes(),
       std::nullopt},
      {"copy fits but its last pixel does not",
       Img1Writer(2, 2).command(1, 4).command(11, 0).byteoperand(3).bytes(), std::nullopt},
      {"literal one past the spare line",
       Img1Writer(1, 1).command(9, 0).byteoperand(2).nibble(1).nibble(2).bytes(), std::nullopt},
      // The end of the stream ends the picture; the command it cuts writes nothing.
      {"ends inside a byte operand", Bytes{0x00, 0x04, 0x00, 0x01, 0x11, 0x80}, Bytes{1, 1, 0, 0}},
      {"ends inside a word operand", Bytes{0x00, 0x03, 0x00, 0x01, 0x01, 0xC2, 0x00}, Bytes{1, 0, 0}},
      {"ends inside literals", Img1Writer(4, 1).command(9, 5).byteoperand(3).nibble(1).nibble(2).bytes(),
       Bytes{0, 0, 0, 0}},
      {"stream ends before the picture", Img1Writer(3, 1).command(1, 1).bytes(), Bytes{1, 1, 0}},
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
  const Bytes item =
      Img1Writer(320, 200).command(12, 7).wordoperand(63998).command(12, 1).wordoperand(319).bytes();
  // The first run leaves one pixel open, so of the second run only its first pixel is part of the
  // picture.
  EXPECT_EQ(decode(item), join(repeat(63999, 7), {1}));
}

TEST(Img1Decoder, RandomItemsMatchTheirPixelsAndTheReference) {
  // A fixed seed repeats the same engine sequence on each run, so a failing round can be
  // reproduced.
  std::mt19937 random(1103);
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 200}, {320, 1}, {320, 200}, {7, 3}, {17, 40}, {64, 64}};
  int used = 0;
  for (int round = 0; round < 60; ++round) {
    // The first seven rounds take the listed sizes, which include the smallest and the largest
    // picture; later rounds draw theirs at random. Adding a size to the list means raising the 7
    // as well.
    const auto [width, height] = round < 7 ? sizes[round]
                                           : std::pair{std::uniform_int_distribution(1, 320)(random),
                                                       std::uniform_int_distribution(1, 200)(random)};
    const fixtures::Img1Sample sample = fixtures::randomimg1(random, width, height);
    // Collects one bit per command over all rounds, since a small picture alone cannot hold all
    // sixteen.
    used |= sample.commandsused;
    EXPECT_EQ(decode(sample.item), sample.pixels) << width << " x " << height;
    EXPECT_EQ(referencedecode(sample.item), sample.pixels) << width << " x " << height;
  }
  EXPECT_EQ(used, 0xFFFF); // every command took part
}

// Cuts each item at every length from 0 up. Below 4 bytes the size is incomplete and both decoders
// must refuse; from 4 bytes on, both must agree on where the picture ends and what is zero.
TEST(Img1Decoder, TruncatedItemsDecodeLikeTheReference) {
  std::mt19937 random(4);
  for (int round = 0; round < 10; ++round) {
    const fixtures::Img1Sample sample = fixtures::randomimg1(random, 23, 9);
    for (std::size_t cut = 0; cut < sample.item.size(); ++cut) {
      const Bytes prefix(sample.item.begin(), sample.item.begin() + static_cast<std::ptrdiff_t>(cut));
      EXPECT_EQ(decode(prefix), referencedecode(prefix)) << "cut at " << cut;
    }
    // Dropping the last byte cuts the completing command: the picture ends early.
    const Bytes shorter(sample.item.begin(), sample.item.end() - 1);
    // A missing end is not an error: the result must still be a picture, not a refusal.
    EXPECT_TRUE(decode(shorter).has_value());
  }
}

TEST(Img1Decoder, RandomGarbageNeverWritesPastTheBuffer) {
  std::mt19937 random(77);
  for (int round = 0; round < 300; ++round) {
    // The size is kept valid, 1 to 12 by 1 to 6, so readsize must accept it and the random bytes
    // reach the command loop. Small pictures make overruns of the limit likely.
    Bytes item{0, static_cast<std::uint8_t>(1 + random() % 12), 0,
               static_cast<std::uint8_t>(1 + random() % 6)};
    // n is drawn once, before the loop; calling random() in the condition would change the length
    // on each pass.
    for (int i = 0, n = static_cast<int>(random() % 40); i < n; ++i)
      item.push_back(static_cast<std::uint8_t>(random()));
    Img1Decoder::Size size;
    ASSERT_TRUE(Img1Decoder::readsize(item, size));
    // Guard bytes on both sides of the buffer must survive.
    Bytes buffer(Img1Decoder::buffersize(size) + 32, 0xA5);
    // The result is ignored because garbage may rightly be refused. What counts is that neither
    // outcome touches the 16 guard bytes in front of the buffer or the 16 behind it.
    Img1Decoder::decodepixels(item, size, buffer.data() + 16);
    for (int i = 0; i < 16; ++i) {
      ASSERT_EQ(buffer[i], 0xA5);
      ASSERT_EQ(buffer[buffer.size() - 1 - i], 0xA5);
    }
    // Beyond staying inside the buffer, the decoder must accept or refuse the same garbage as the
    // reference and give the same pixels.
    EXPECT_EQ(decode(item), referencedecode(item));
  }
}

} // namespace
