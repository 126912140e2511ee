/*
 * Packs sample lists with the encoder, compares the items byte for byte, and feeds items back
 * through the decoder. An item starts with a two-byte sample count, high byte first, and goes on
 * in nibbles: a level from 1 to 15, or a level, a 0 and the run length less four in octal digits.
 * A digit with another one behind it has 8 added. Because 0 marks a repeat, no sample may map to
 * level 0.
 */
#include "ORVEL_Addon_Tobble/snd1encoder.h"

#include "ORVEL_Addon_Tobble/snd1decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tobble::CodecResult;
using tobble::snd1level;

// No value means that the encoder refused, which keeps a refusal apart from the two-byte item of
// an empty sound. The bytes are copied out because the encoder ends with this call.
std::optional<Bytes> encode(const Bytes& samples) {
  tobble::Snd1Encoder encoder;
  if (encoder.encode(samples) != CodecResult::ok)
    return std::nullopt;
  return Bytes(encoder.output().begin(), encoder.output().end());
}

TEST(Snd1Level, StepsOfSixteenAroundTheSilentLevel) {
  struct Case {
    int sample;
    int level;
  };
  // Below the middle the division by 16 rounds up (113 gives 8), above it down (143 gives 8).
  // Sample 0 would come to 0 that way and is raised to 1.
  const Case cases[] = {{0, 1},   {16, 1},  {17, 2},  {32, 2},   {33, 3},   {112, 7},  {113, 8}, {128, 8},
                        {143, 8}, {144, 9}, {159, 9}, {160, 10}, {239, 14}, {240, 15}, {255, 15}};
  for (const Case& c : cases)
    EXPECT_EQ(snd1level(std::uint8_t(c.sample)), c.level) << "sample " << c.sample;
}

struct EncodeCase {
  const char* name;
  Bytes samples;
  Bytes item;
};

class Snd1EncodeCases : public testing::TestWithParam<EncodeCase> {};

TEST_P(Snd1EncodeCases, GiveTheirItem) {
  EXPECT_EQ(encode(GetParam().samples), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(Sounds, Snd1EncodeCases,
                         testing::Values(
                             // count 8; 8, repeat 0, digit 4 (8 - 4); the extra nibble 8.
                             EncodeCase{"RunOfEight", Bytes(8, 128), {0x00, 0x08, 0x80, 0x48}},
                             // Three literals and the extra nibble.
                             EncodeCase{"ShortRunIsLiteral", Bytes(3, 128), {0x00, 0x03, 0x88, 0x88}},
                             // F, repeat 0, digit 0; extra F.
                             EncodeCase{"RunOfFour", Bytes(4, 240), {0x00, 0x04, 0xF0, 0x0F}},
                             // 8, repeat 0, digits 1 (marked) and 0 for 12 - 4 = 8; extra 8; padding 0.
                             EncodeCase{"TwoDigitCount", Bytes(12, 128), {0x00, 0x0C, 0x80, 0x90, 0x80}},
                             // 8 8 F, extra F.
                             EncodeCase{"LevelsChange", {128, 130, 250}, {0x00, 0x03, 0x88, 0xFF}},
                             EncodeCase{"OneSample", {0}, {0x00, 0x01, 0x11}},
                             EncodeCase{"NoSamples", {}, {0x00, 0x00}}),
                         [](const auto& info) { return info.param.name; });

TEST(Snd1Encoder, SplitsRunsAtThirtyTwoThousandSevenHundredSixtyEight) {
  // 40,000 = 0x9C40 samples: a run of 32,768 (digits 7 7 7 7 4 of 32,764) and one
  // of 7,232 (digits 1 6 0 7 4 of 7,228), then the extra nibble and padding.
  const Bytes item{0x9C, 0x40, 0x80, 0xFF, 0xFF, 0x48, 0x09, 0xE8, 0xF4, 0x80};
  EXPECT_EQ(encode(Bytes(40000, 128)), item);

  tobble::Snd1Decoder decoder;
  ASSERT_EQ(decoder.decode(item), CodecResult::ok);
  EXPECT_EQ(decoder.output().size(), 58u + 40000u);
}

TEST(Snd1Encoder, RefusesMoreSamplesThanTheCountWordHolds) {
  // 65,535 is 0xFFFF, the largest count that two bytes hold; one sample more would wrap to 0.
  EXPECT_TRUE(encode(Bytes(65535, 128)));
  EXPECT_FALSE(encode(Bytes(65536, 128)));
}

TEST(Snd1Encoder, DecodingRestoresEveryLevel) {
  // Runs around each change in the count's digits and past the run limit, then noise.
  std::mt19937 random(5);
  Bytes samples;
  // These runs total 38,055 samples and the noise adds 2,000, so the item stays below the count
  // limit.
  for (std::size_t run : {1, 2, 3, 4, 5, 8, 9, 64, 65, 512, 513, 4100, 32769})
    samples.insert(samples.end(), run, std::uint8_t(random()));
  for (int i = 0; i < 2000; ++i)
    samples.push_back(std::uint8_t(random()));

  const auto item = encode(samples);
  ASSERT_TRUE(item);
  tobble::Snd1Decoder decoder;
  ASSERT_EQ(decoder.decode(*item), CodecResult::ok);
  const auto wave = decoder.output();
  ASSERT_EQ(wave.size(), 58 + samples.size());
  // Levels come back as multiples of 16, not as the input: sample 17 has level 2 and returns as
  // 32.
  for (std::size_t i = 0; i < samples.size(); ++i)
    ASSERT_EQ(wave[58 + i], snd1level(samples[i]) * 16) << "sample " << i;
}

} // namespace
