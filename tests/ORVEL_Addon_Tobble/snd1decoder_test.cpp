#include "ORVEL_Addon_Tobble/snd1decoder.h"

#include "ORVEL_Addon_Tobble/snd1encoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tobble::CodecResult;
using tobble::Snd1Decoder;

constexpr std::size_t kHeader = 58;

std::uint32_t le32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

std::optional<Bytes> decode(const Bytes& item) {
  Snd1Decoder decoder;
  if (decoder.decode(item) != CodecResult::ok)
    return std::nullopt;
  const auto out = decoder.output();
  return Bytes(out.begin(), out.end());
}

TEST(Snd1Decoder, WritesTheWaveHeaderByteForByte) {
  const Bytes expected{
      'R',  'I',  'F', 'F', 53, 0, 0, 0, // RIFF chunk, size 3 + 50
      'W',  'A',  'V', 'E',              // form type
      'f',  'm',  't', ' ', 18, 0, 0, 0, // format chunk of 18 bytes
      1,    0,                           // format tag: PCM
      1,    0,                           // channels
      0x70, 0x17, 0,   0,                // samples per second: 6,000
      0x70, 0x17, 0,   0,                // bytes per second: 6,000
      1,    0,                           // block alignment
      8,    0,                           // bits per sample
      0,    0,                           // extra format bytes
      'f',  'a',  'c', 't', 4,  0, 0, 0, // fact chunk
      3,    0,    0,   0,                // sample count
      'd',  'a',  't', 'a', 3,  0, 0, 0, // data chunk of 3 bytes
      128,  240,  128,                   // the samples
  };
  // Count 3, nibbles 8 F 8 and a padding 0 that is never read.
  EXPECT_EQ(decode({0x00, 0x03, 0x8F, 0x80}), expected);
}

struct DecodeCase {
  const char* name;
  Bytes item;
  std::optional<Bytes> samples; // nothing: the decode fails
};

class Snd1DecodeCases : public testing::TestWithParam<DecodeCase> {};

TEST_P(Snd1DecodeCases, GiveTheirSamples) {
  const DecodeCase& c = GetParam();
  const auto wave = decode(c.item);
  ASSERT_EQ(wave.has_value(), c.samples.has_value());
  if (!wave)
    return;
  const Bytes samples(wave->begin() + kHeader, wave->end());
  EXPECT_EQ(samples, *c.samples);
  // Every size field gives the samples the file holds.
  EXPECT_EQ(le32(*wave, 4), samples.size() + 50);
  EXPECT_EQ(le32(*wave, 46), samples.size());
  EXPECT_EQ(le32(*wave, 54), samples.size());
}

INSTANTIATE_TEST_SUITE_P(
    Items, Snd1DecodeCases,
    testing::Values(
        // 8 8, a repeat with the digit 0: three more copies; five samples, one short of six.
        DecodeCase{"OneShortIsAccepted", {0x00, 0x06, 0x88, 0x00}, Bytes(5, 128)},
        DecodeCase{"ExactCountWithRepeat", {0x00, 0x05, 0x88, 0x00}, Bytes(5, 128)},
        // 8, a repeat with the digits 1 (marked) and 2: c = 10, thirteen copies.
        DecodeCase{"TwoCountNibbles", {0x00, 0x0E, 0x80, 0x92}, Bytes(14, 128)},
        DecodeCase{"NibblesAfterTheCountAreIgnored", {0x00, 0x01, 0xF0, 0x12}, Bytes{240}},
        DecodeCase{"ZeroCountIsTheHeaderAlone", {0x00, 0x00, 0xFF}, Bytes{}},
        // A leading repeat copies silence.
        DecodeCase{"LeadingRepeat", {0x00, 0x03, 0x00}, Bytes(3, 128)},
        DecodeCase{"RepeatOvershootsTheCount", {0x00, 0x02, 0x80, 0x01}, std::nullopt},
        DecodeCase{"StreamEndsInsideTheCount", {0x00, 0x10, 0x88, 0x09}, std::nullopt},
        DecodeCase{"TwoSamplesShort", {0x00, 0x04, 0x88}, std::nullopt},
        DecodeCase{"NoCountWord", {0x00}, std::nullopt}, DecodeCase{"Empty", {}, std::nullopt},
        // Count nibbles that never end would build a huge count.
        DecodeCase{"EndlessCount", {0x00, 0x05, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The output holds 65,536 bytes: the header and 65,478 samples.
TEST(Snd1Decoder, FailsWhenTheSamplesDoNotFitTheOutput) {
  tobble::Snd1Encoder encoder;
  ASSERT_EQ(encoder.encode(Bytes(65478, 128)), CodecResult::ok);
  const auto fits = decode(Bytes(encoder.output().begin(), encoder.output().end()));
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->size(), 65536u);

  ASSERT_EQ(encoder.encode(Bytes(65479, 128)), CodecResult::ok);
  EXPECT_FALSE(decode(Bytes(encoder.output().begin(), encoder.output().end())));
}

TEST(Snd1Decoder, StaysUsableAfterAFailure) {
  Snd1Decoder decoder;
  EXPECT_EQ(decoder.decode(Bytes{0x00, 0x02, 0x80, 0x01}), CodecResult::failed);
  EXPECT_TRUE(decoder.output().empty());
  ASSERT_EQ(decoder.decode(Bytes{0x00, 0x01, 0x10}), CodecResult::ok);
  EXPECT_EQ(decoder.output().size(), kHeader + 1);
  EXPECT_EQ(decoder.output().back(), 16);
}

} // namespace
