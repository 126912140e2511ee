/*
 * Runs WAV images, built in memory by the test helpers, through the converter and compares the
 * resulting item with expected bytes or with its own decoded samples. An item starts with a
 * two-byte sample count, followed by packed 4-bit codes. Sources of other rates, channel counts
 * and encodings must come out as mono at 6000 samples a second. Damaged images and results too
 * long for the count must fail. Conversion and decoding each use a fresh object, so no state
 * passes from one case to the next.
 */
#include "ORVEL_Addon_Tobble/waveconverter.h"

#include "ORVEL_Addon_Tobble/snd1decoder.h"
#include "ORVEL_Addon_Tobble/snd1encoder.h"
#include "tests/platform/sound/testwaves.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using testwaves::Bytes;
using testwaves::Chunk;
using testwaves::riffImage;
using tobble::CodecResult;

std::optional<Bytes> tosnd1(Bytes wave) {
  tobble::WavToSnd1Converter converter;
  if (converter.convert(wave) != CodecResult::ok)
    return std::nullopt;
  return Bytes(converter.output().begin(), converter.output().end());
}

// Skips the first 58 bytes of the decoder's output and returns the rest, one unsigned byte per
// sample.
std::optional<Bytes> samplesof(const Bytes& item) {
  tobble::Snd1Decoder decoder;
  if (decoder.decode(item) != CodecResult::ok)
    return std::nullopt;
  return Bytes(decoder.output().begin() + 58, decoder.output().end());
}

// Joins the count high byte first, so 0x00 0x07 gives 7. The item must hold at least two bytes.
int count(const Bytes& item) {
  return item[0] * 256 + item[1];
}

const Bytes kSamples{128, 128, 128, 128, 255, 0, 17};
// count 7; 8, repeat 0, digit 0; F 1 2; extra 2.
const Bytes kItem{0x00, 0x07, 0x80, 0x0F, 0x12, 0x20};

// Mono, 8 bits and 6000 Hz are already the target form, so the exact bytes can be compared.
TEST(WavToSnd1Converter, EncodesEightBitMonoAtSixThousandDirectly) {
  EXPECT_EQ(tosnd1(testwaves::pcmWave(1, 6000, 8, kSamples)), kItem);
}

TEST(WavToSnd1Converter, ShortAndLongFormatChunksConvertAlike) {
  Bytes eighteen = testwaves::pcmFormat(1, 6000, 8);
  // The appended zero is the two-byte length of the extra format data, which takes the chunk from
  // 16 to 18 bytes.
  eighteen.insert(eighteen.end(), {0, 0}); // no extra bytes
  EXPECT_EQ(tosnd1(riffImage({{"fmt ", eighteen}, {"data", kSamples}})), kItem);
}

// The LIST body has 13 bytes, and RIFF pads odd chunks to an even length. A reader that stepped
// over 13 bytes instead of 14 would look for the data chunk one byte too early.
TEST(WavToSnd1Converter, FindsDataBehindAnOddLengthChunk) {
  const Bytes wave = riffImage({{"fmt ", testwaves::pcmFormat(1, 6000, 8)},
                                {"LIST", {'I', 'N', 'F', 'O', 'I', 'S', 'F', 'T', 1, 0, 0, 0, 'x'}},
                                {"data", kSamples}});
  EXPECT_EQ(tosnd1(wave), kItem);
}

TEST(WavToSnd1Converter, RoundTripKeepsEachSampleWithinOneLevel) {
  // The fixed seed gives the same 3000 samples on each run, so a failure can be repeated.
  std::mt19937 random(11);
  Bytes samples(3000);
  for (auto& s : samples)
    s = std::uint8_t(random());
  const auto item = tosnd1(testwaves::pcmWave(1, 6000, 8, samples));
  ASSERT_TRUE(item);
  const auto back = samplesof(*item);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    ASSERT_LE(std::abs(int((*back)[i]) - int(samples[i])), 16) << "sample " << i;
}

struct SourceCase {
  const char* name;
  int format; // libsndfile subformat in a WAV container
  int channels;
  int rate;
  // Block codecs can only store whole blocks, so the two ADPCM cases allow extra samples at the
  // end; the other cases keep 0.
  int padding = 0; // samples the last whole block adds, at most
};

class WavToSnd1Sources : public testing::TestWithParam<SourceCase> {};

// Half a second of any source rate must give about 3000 samples. At 11025 Hz the integer division
// leaves 5512 frames, which is 5512 x 6000 / 11025 = 2999.7 samples, so the count is allowed 2
// either way.
TEST_P(WavToSnd1Sources, BecomeSixThousandSamplesASecond) {
  const SourceCase& c = GetParam();
  // Half a second of a 250 Hz sine at 0.45 of full scale.
  const Bytes wave = testwaves::encodeWave(SF_FORMAT_WAV | c.format, c.channels, c.rate,
                                           testwaves::sine(c.channels, c.rate, 250, 0.45, c.rate / 2));
  // Stops here when no source image could be made, so that the converter is not blamed for it.
  ASSERT_FALSE(wave.empty());
  const auto item = tosnd1(wave);
  ASSERT_TRUE(item);
  EXPECT_GE(count(*item), 3000 - 2);
  EXPECT_LE(count(*item), 3000 + 2 + GetParam().padding);
  const auto back = samplesof(*item);
  ASSERT_TRUE(back);
  // Its peaks lie 58 from silence, well inside levels 5 and 11.
  int low = 255;
  int high = 0;
  // Leaves out the start and end, where resampling edges and block padding may differ from the
  // sine. The 2000 samples kept cover some 83 periods of 24 samples each.
  for (std::size_t i = 500; i < 2500; ++i) {
    low = std::min<int>(low, (*back)[i]);
    high = std::max<int>(high, (*back)[i]);
  }
  EXPECT_EQ(low, 5 * 16);
  EXPECT_EQ(high, 11 * 16);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavToSnd1Sources,
                         testing::Values(SourceCase{"Pcm16StereoCd", SF_FORMAT_PCM_16, 2, 44100},
                                         SourceCase{"Pcm8Mono11k", SF_FORMAT_PCM_U8, 1, 11025},
                                         SourceCase{"Float48k", SF_FORMAT_FLOAT, 1, 48000},
                                         SourceCase{"Pcm24Stereo", SF_FORMAT_PCM_24, 2, 22050},
                                         SourceCase{"MuLaw8k", SF_FORMAT_ULAW, 1, 8000},
                                         SourceCase{"ALaw8k", SF_FORMAT_ALAW, 1, 8000},
                                         SourceCase{"ImaAdpcmStereo", SF_FORMAT_IMA_ADPCM, 2, 22050, 600},
                                         SourceCase{"MsAdpcm", SF_FORMAT_MS_ADPCM, 1, 11025, 600}),
                         [](const auto& info) { return info.param.name; });

// 65535 is the largest number two bytes can hold. The limit applies to the converted samples, not
// to those in the source.
TEST(WavToSnd1Converter, FailsOnMoreSamplesThanAnItemCounts) {
  EXPECT_TRUE(tosnd1(testwaves::pcmWave(1, 6000, 8, Bytes(65535, 128))));
  EXPECT_FALSE(tosnd1(testwaves::pcmWave(1, 6000, 8, Bytes(65536, 128))));
  // Twelve seconds at 8 kHz become 72,000 samples.
  EXPECT_FALSE(tosnd1(testwaves::pcmWave(1, 8000, 8, Bytes(96000, 128))));
}

struct DamagedCase {
  const char* name;
  Bytes wave;
};

class WavToSnd1Damaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(WavToSnd1Damaged, Fail) {
  EXPECT_FALSE(tosnd1(GetParam().wave));
}

Bytes imaFormatClaimingExtraBytes() {
  Bytes format = testwaves::pcmFormat(1, 8000, 4);
  format[0] = 0x11;                     // IMA ADPCM
  format.insert(format.end(), {40, 0}); // 40 extra bytes, none present
  return format;
}

// Cuts the 16-byte format below its required fields or lengthens it with zeros. At 17 bytes only
// half of the extra-length field is there.
Bytes formatOfLength(std::size_t length) {
  Bytes format = testwaves::pcmFormat(1, 6000, 8);
  format.resize(length, 0);
  return format;
}

// Each image has one defect and is otherwise well formed. In the first, the third chunk value
// makes the header claim 1000 bytes where 7 follow.
INSTANTIATE_TEST_SUITE_P(
    Files, WavToSnd1Damaged,
    testing::Values(
        DamagedCase{"DataClaimsMoreThanTheFile",
                    riffImage({{"fmt ", testwaves::pcmFormat(1, 6000, 8)}, {"data", kSamples, 1000}})},
        DamagedCase{"NoDataChunk", riffImage({{"fmt ", testwaves::pcmFormat(1, 6000, 8)}})},
        DamagedCase{"NoFormatChunk", riffImage({{"data", kSamples}})},
        DamagedCase{"NotRiff", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        DamagedCase{"FormatOfFourteenBytes", riffImage({{"fmt ", formatOfLength(14)}, {"data", kSamples}})},
        DamagedCase{"FormatOfSeventeenBytes", riffImage({{"fmt ", formatOfLength(17)}, {"data", kSamples}})},
        DamagedCase{"ExtraBytesPastTheFormatChunk",
                    riffImage({{"fmt ", imaFormatClaimingExtraBytes()}, {"data", kSamples}})},
        DamagedCase{"UnknownFormatTag", riffImage({{"fmt ", Bytes{0x34, 0x12, 1, 0, 0x70, 0x17, 0, 0, 0x70,
                                                                  0x17, 0, 0, 1, 0, 8, 0}},
                                                   {"data", kSamples}})},
        DamagedCase{"ZeroChannels", testwaves::pcmWave(0, 6000, 8, kSamples)},
        DamagedCase{"ZeroRate", testwaves::pcmWave(1, 0, 8, kSamples)}),
    [](const auto& info) { return info.param.name; });

} // namespace
