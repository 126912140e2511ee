#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "tests/fixtures/lzwencoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using fixtures::Bytes;

// Reproducible bytes drawn from the first `alphabet` values; a small alphabet
// makes long dictionary strings, a large one fills the dictionary fast.
Bytes randombytes(std::size_t size, int alphabet, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> pick(0, alphabet - 1);
  Bytes bytes(size);
  for (auto& byte : bytes)
    byte = static_cast<std::uint8_t>(pick(engine));
  return bytes;
}

// Runs of random length and value, with the marker byte among them.
Bytes runs(std::size_t size, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> length(1, 600);
  std::uniform_int_distribution<int> value(0x8E, 0x92);
  Bytes bytes;
  while (bytes.size() < size)
    bytes.insert(bytes.end(), length(engine), static_cast<std::uint8_t>(value(engine)));
  bytes.resize(size);
  return bytes;
}

struct RoundTrip {
  std::string name;
  Bytes item;
  int clearevery; // clear code after every this many codes, 0: never
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

class LzwRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(LzwRoundTrip, ExpandsWhatTheEncoderCompressed) {
  const auto& c = GetParam();
  const auto stream = fixtures::lzwcompress(c.item, {.clearevery = c.clearevery});
  const auto result = tobble::lzwexpand(stream);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, c.item);
}

INSTANTIATE_TEST_SUITE_P(Items, LzwRoundTrip,
                         testing::Values(RoundTrip{"Empty", {}, 0}, RoundTrip{"OneByte", {0x90}, 0},
                                         // every width from 9 to 12 bits and a full dictionary
                                         RoundTrip{"WideAlphabet", randombytes(20000, 256, 1), 0},
                                         RoundTrip{"NarrowAlphabet", randombytes(30000, 3, 2), 0},
                                         RoundTrip{"RunsAndMarkers", runs(40000, 3), 0},
                                         RoundTrip{"FullSizeItem", randombytes(65536, 16, 4), 0},
                                         RoundTrip{"ClearsAt9Bits", randombytes(5000, 8, 5), 100},
                                         RoundTrip{"ClearsAtWiderCodes", randombytes(30000, 200, 6), 1500},
                                         RoundTrip{"ClearAfterEveryCode", randombytes(300, 4, 7), 1}),
                         [](const auto& info) { return info.param.name; });

TEST(LzwEncoder, UsesDictionaryEntries) {
  // Literal codes alone would make 9 bits of every byte.
  const auto item = randombytes(30000, 3, 8);
  EXPECT_LT(fixtures::lzwcompress(item).size(), item.size() / 2);
}

TEST(Rle90Encode, UsesMarkerRunsAndLiterals) {
  const Bytes item = {1, 2, 2, 2, 2, 2, 0x90, 3};
  // "1", "2" and a run of four more, the literal 0x90, "3"
  EXPECT_EQ(fixtures::rle90encode(item), (Bytes{1, 2, 0x90, 5, 0x90, 0x00, 3}));
}

} // namespace
