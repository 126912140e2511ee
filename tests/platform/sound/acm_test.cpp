/*
 * Exercises the audio conversion manager from format suggestion to converted samples, with wave
 * images and raw PCM built in memory. A wave image is split into a format block and its data, and
 * the convert helper takes these through the whole life of a stream: open, size, prepare, convert,
 * unprepare, close. Sounds that cannot reach 8-bit mono at 6000 Hz in one step go through an
 * intermediate PCM format first. Exact bytes are compared where the arithmetic is fixed, while
 * resampled or decoded sounds are judged by length, peak level and zero crossings.
 */
#include "platform/sound/acm.h"

#include "platform/sound/wavechunks.h"
#include "tests/platform/sound/testwaves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

using testwaves::Bytes;

// A format block as the manager takes it: 18 bytes, then the extra bytes.
Bytes formatBlock(const Bytes& fmtBody) {
  Bytes block = fmtBody;
  // A PCM format chunk may stop after 16 bytes, without the field that gives the size of the extra
  // bytes. Adding two zeros makes the 18 bytes of a WAVEFORMATEX, and longer bodies pass
  // unchanged.
  if (block.size() == 16)
    block.insert(block.end(), {0, 0}); // no extra bytes
  return block;
}

const WAVEFORMATEX* asFormat(const Bytes& block) {
  // The result points into the block and copies nothing, so the block must outlive every use of
  // it.
  return reinterpret_cast<const WAVEFORMATEX*>(block.data());
}

WAVEFORMATEX pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  // Bytes per frame: two channels of 16 bits give 2 * 16 / 8 = 4, and at 44100 Hz that makes
  // 176,400 bytes per second.
  const auto align = std::uint16_t(channels * bits / 8);
  return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

// One byte per frame at 6000 frames per second, so in the tests below 6000 output bytes stand for
// one second of sound.
const WAVEFORMATEX kTarget = pcm(1, 6000, 8);
// With all four properties fixed, a suggestion has nothing left to choose: the format is either
// reachable as given or refused.
constexpr std::uint32_t kAllFixed = ACM_FORMATSUGGESTF_WFORMATTAG | ACM_FORMATSUGGESTF_NCHANNELS |
                                    ACM_FORMATSUGGESTF_NSAMPLESPERSEC | ACM_FORMATSUGGESTF_WBITSPERSAMPLE;

// The format block and data of a WAVE image.
struct Sound {
  // Left empty when the image has no usable chunks, which the tests check before converting.
  Bytes format;
  Bytes data;
};

Sound split(const Bytes& image) {
  const auto chunks = sound::findWaveChunks(image.data(), image.size());
  if (!chunks)
    return {};
  // Copies both ranges, so the result does not depend on the image, which callers pass as a
  // temporary.
  return {formatBlock(Bytes(chunks->format, chunks->format + chunks->formatSize)),
          Bytes(chunks->data, chunks->data + chunks->dataSize)};
}

// Open, size, prepare, convert in one call, unprepare, close.
std::optional<Bytes> convert(const Bytes& format, const Bytes& data, const WAVEFORMATEX& target) {
  // A refused open returns nullopt without failing the test, so callers can use this function to
  // ask whether a single step is possible. Errors in the steps around the conversion are reported
  // as test failures.
  HACMSTREAM stream = nullptr;
  if (acmStreamOpen(&stream, nullptr, asFormat(format), &target, nullptr, 0, 0,
                    ACM_STREAMOPENF_NONREALTIME) != MMSYSERR_NOERROR)
    return std::nullopt;
  std::uint32_t size = 0;
  EXPECT_EQ(acmStreamSize(stream, std::uint32_t(data.size()), &size, ACM_STREAMSIZEF_SOURCE),
            MMSYSERR_NOERROR);
  // The header takes a pointer to writable bytes, so the constant input is copied first.
  Bytes source = data;
  Bytes out(size);
  ACMSTREAMHEADER header{};
  header.cbStruct = sizeof header;
  header.pbSrc = source.data();
  header.cbSrcLength = std::uint32_t(source.size());
  header.pbDst = out.data();
  header.cbDstLength = size;
  EXPECT_EQ(acmStreamPrepareHeader(stream, &header, 0), MMSYSERR_NOERROR);
  // Both flags together declare this buffer to be the whole sound, first and last piece in one.
  // The result is kept and judged later, so that the header is unprepared and the stream closed
  // after a failed conversion too.
  const MMRESULT converted =
      acmStreamConvert(stream, &header, ACM_STREAMCONVERTF_START | ACM_STREAMCONVERTF_END);
  EXPECT_EQ(acmStreamUnprepareHeader(stream, &header, 0), MMSYSERR_NOERROR);
  EXPECT_EQ(acmStreamClose(stream, 0), MMSYSERR_NOERROR);
  if (converted != MMSYSERR_NOERROR)
    return std::nullopt;
  // The size asked for beforehand is an upper estimate, so the buffer is cut to the bytes really
  // written.
  out.resize(header.cbDstLengthUsed);
  return out;
}

// Reaches the target in one step, else through the suggested PCM form.
std::optional<Bytes> convertToTarget(const Sound& sound) {
  if (auto direct = convert(sound.format, sound.data, kTarget))
    return direct;
  WAVEFORMATEX between{};
  // Fixes just the tag. The manager fills in rate, channels and sample width from the source,
  // which gives a format that the first step can decode to and the second step can start from.
  between.wFormatTag = WAVE_FORMAT_PCM;
  if (acmFormatSuggest(nullptr, asFormat(sound.format), &between, sizeof between,
                       ACM_FORMATSUGGESTF_WFORMATTAG) != MMSYSERR_NOERROR)
    return std::nullopt;
  const auto pcmData = convert(sound.format, sound.data, between);
  if (!pcmData)
    return std::nullopt;
  // The suggested format is plain PCM without extra bytes, so the bare structure already is a
  // complete format block.
  Bytes betweenBlock(sizeof between);
  std::memcpy(betweenBlock.data(), &between, sizeof between);
  return convert(betweenBlock, *pcmData, kTarget);
}

int peakAround128(const Bytes& samples, std::size_t from, std::size_t to) {
  int peak = 0;
  // 8-bit samples are unsigned with silence at 128, so the distance from 128 is the level. The
  // second condition guards against output shorter than the window, and an empty window gives 0.
  for (std::size_t i = from; i < to && i < samples.size(); ++i)
    peak = std::max(peak, std::abs(int(samples[i]) - 128));
  return peak;
}

TEST(AcmFormatSuggest, FillsTheFreePropertiesFromTheSource) {
  const Bytes stereo16 = formatBlock(testwaves::pcmFormat(2, 44100, 16));
  WAVEFORMATEX suggestion{};
  suggestion.wFormatTag = WAVE_FORMAT_PCM;
  ASSERT_EQ(acmFormatSuggest(nullptr, asFormat(stereo16), &suggestion, sizeof suggestion,
                             ACM_FORMATSUGGESTF_WFORMATTAG),
            MMSYSERR_NOERROR);
  // Comparing all the bytes also covers the derived fields, frame size and bytes per second, and
  // the zero size of extra bytes.
  EXPECT_EQ(std::memcmp(&suggestion, asFormat(stereo16), sizeof suggestion), 0);

  WAVEFORMATEX target = kTarget;
  ASSERT_EQ(acmFormatSuggest(nullptr, asFormat(stereo16), &target, sizeof target, kAllFixed),
            MMSYSERR_NOERROR);
  EXPECT_EQ(std::memcmp(&target, &kTarget, sizeof target), 0);
}

TEST(AcmFormatSuggest, DecodedFormatsSuggestSixteenBitPcmOfTheirRateOnly) {
  const Sound ima = split(testwaves::encodeWave(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2, 22050,
                                                testwaves::sine(2, 22050, 440, 0.5, 2000)));
  ASSERT_FALSE(ima.format.empty());
  WAVEFORMATEX suggestion{};
  suggestion.wFormatTag = WAVE_FORMAT_PCM;
  ASSERT_EQ(acmFormatSuggest(nullptr, asFormat(ima.format), &suggestion, sizeof suggestion,
                             ACM_FORMATSUGGESTF_WFORMATTAG),
            MMSYSERR_NOERROR);
  // Channels and rate come from the source and the width becomes 16 bits, so a frame has 4 bytes
  // and a second 88,200.
  const WAVEFORMATEX expected = pcm(2, 22050, 16);
  EXPECT_EQ(std::memcmp(&suggestion, &expected, sizeof expected), 0);

  WAVEFORMATEX target = kTarget;
  // Decoding and changing rate, channels or width are separate steps. This refusal is why
  // convertToTarget needs its intermediate format.
  EXPECT_EQ(acmFormatSuggest(nullptr, asFormat(ima.format), &target, sizeof target, kAllFixed),
            ACMERR_NOTPOSSIBLE);
  // A query only asks whether the conversion exists and opens nothing, so the stream pointer may
  // be null and there is nothing to close.
  EXPECT_EQ(
      acmStreamOpen(nullptr, nullptr, asFormat(ima.format), &kTarget, nullptr, 0, 0, ACM_STREAMOPENF_QUERY),
      ACMERR_NOTPOSSIBLE);
}

TEST(AcmFormatSuggest, RefusesWhatNoConverterCanReach) {
  const Bytes mono8 = formatBlock(testwaves::pcmFormat(1, 6000, 8));
  WAVEFORMATEX wanted{};
  wanted.wFormatTag = WAVE_FORMAT_IMA_ADPCM;
  EXPECT_EQ(acmFormatSuggest(nullptr, asFormat(mono8), &wanted, sizeof wanted, ACM_FORMATSUGGESTF_WFORMATTAG),
            ACMERR_NOTPOSSIBLE);
  // 16 bytes cannot hold the 18-byte structure, so the call is refused for its size before the
  // formats matter.
  EXPECT_EQ(acmFormatSuggest(nullptr, asFormat(mono8), &wanted, 16, ACM_FORMATSUGGESTF_WFORMATTAG),
            MMSYSERR_INVALPARAM);

  Bytes unknownTag = mono8;
  unknownTag[0] = 0x34; // a format tag that libsndfile does not read
  wanted.wFormatTag = WAVE_FORMAT_PCM;
  EXPECT_EQ(
      acmFormatSuggest(nullptr, asFormat(unknownTag), &wanted, sizeof wanted, ACM_FORMATSUGGESTF_WFORMATTAG),
      ACMERR_NOTPOSSIBLE);
}

TEST(AcmStreamConvert, EightBitMonoAtTheTargetRateIsCopiedExactly) {
  // Holds every possible sample value once, so rounding, clipping or a sign change anywhere in the
  // range would show.
  Bytes all(256);
  for (int i = 0; i < 256; ++i)
    all[std::size_t(i)] = std::uint8_t(i);
  const auto out = convert(formatBlock(testwaves::pcmFormat(1, 6000, 8)), all, kTarget);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, all);
}

TEST(AcmStreamConvert, SixteenBitSamplesRoundToTheNearestEightBitLevel) {
  struct Case {
    std::int16_t in;
    std::uint8_t out;
  };
  // The output is the input divided by 256, rounded with ties to the even number, plus 128. So 384
  // gives 1.5, then 2, then 130, while 128 gives 0.5, then 0, then 128. 32767 rounds to 128, which
  // would make 256, and is held at 255.
  const Case cases[] = {
      {0, 128},   {256, 129},   {-256, 127}, {384, 130},               // 1.5 rounds to the even 2
      {128, 128}, {32767, 255}, {-32768, 0}, {-32512, 1}, {-32640, 0}, // -127.5 rounds to the even -128
  };
  Bytes data;
  for (const Case& c : cases)
    testwaves::putLe16(data, std::uint16_t(c.in));
  const auto out = convert(formatBlock(testwaves::pcmFormat(1, 6000, 16)), data, kTarget);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ((*out)[i], cases[i].out) << "input " << cases[i].in;
}

TEST(AcmStreamConvert, StereoIsMixedAsTheMeanOfBothChannels) {
  const Bytes frames{
      0xC0, 0x40, // left +64, right -64: mean 0
      0xFF, 0x81, // left +127, right +1: mean +64
      0x00, 0x00, // both -128
  };
  // The rate already matches, so no resampling blurs the result and three frames give exactly
  // three bytes.
  const auto out = convert(formatBlock(testwaves::pcmFormat(2, 6000, 8)), frames, kTarget);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, (Bytes{128, 192, 0}));
}

TEST(AcmStreamConvert, ResamplesToTheTargetRateKeepingLevelAndPitch) {
  // One second of a 500 Hz sine at half scale, 16-bit stereo at 44.1 kHz.
  const Sound cd = split(testwaves::encodeWave(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                                               testwaves::sine(2, 44100, 500, 0.5, 44100)));
  const auto out = convertToTarget(cd);
  ASSERT_TRUE(out);
  // 44,100 frames at 44.1 kHz last one second, so about 6000 are due. The margin allows for how
  // the resampler treats the ends.
  EXPECT_NEAR(double(out->size()), 6000.0, 2.0);
  // Half scale is 0.5 * 128 = 64 steps away from silence. The first and last thousand samples are
  // left out, as resampling can disturb the level at the edges.
  EXPECT_NEAR(peakAround128(*out, 1000, 5000), 64, 2);
  int crossings = 0;
  // Counts changes of side around 128 over 4000 samples, or two thirds of a second. A 500 Hz tone
  // crosses twice per period, which gives 2 * 500 * 4000 / 6000 = 666.
  for (std::size_t i = 1001; i < 5001; ++i)
    crossings += ((*out)[i - 1] < 128) != ((*out)[i] < 128);
  EXPECT_NEAR(crossings, 2 * 500 * 4000 / 6000, 10); // two per period
}

struct DecodedCase {
  const char* name;
  int format; // libsndfile subformat in a WAV container
  int channels;
  // True for the 8-bit and 16-bit PCM rows. The others must first be decoded to 16-bit PCM.
  bool oneStep; // the PCM converter reaches the target directly
};

class AcmDecodedFormats : public testing::TestWithParam<DecodedCase> {};

TEST_P(AcmDecodedFormats, ReachEightBitMonoAtSixThousand) {
  const DecodedCase& c = GetParam();
  const Sound sound = split(testwaves::encodeWave(SF_FORMAT_WAV | c.format, c.channels, 8000,
                                                  testwaves::sine(c.channels, 8000, 300, 0.5, 8000)));
  ASSERT_FALSE(sound.format.empty());
  // Checks the refusals as well as the successes, so a format that suddenly converts in one step
  // fails the test too.
  EXPECT_EQ(convert(sound.format, sound.data, kTarget).has_value(), c.oneStep);
  const auto out = convertToTarget(sound);
  ASSERT_TRUE(out);
  // One second in gives one second out. The margin is wider than for plain PCM because block-based
  // formats can add samples to fill their last block, and the level below has more room because
  // some formats are lossy.
  EXPECT_NEAR(double(out->size()), 6000.0, 60.0);
  EXPECT_NEAR(peakAround128(*out, 1000, 5000), 64, 5);
}

// The function at the end turns each case's name into part of the test name, so the names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Formats, AcmDecodedFormats,
                         testing::Values(DecodedCase{"Pcm8", SF_FORMAT_PCM_U8, 1, true},
                                         DecodedCase{"Pcm16Stereo", SF_FORMAT_PCM_16, 2, true},
                                         DecodedCase{"Pcm24", SF_FORMAT_PCM_24, 1, false},
                                         DecodedCase{"Pcm32", SF_FORMAT_PCM_32, 2, false},
                                         DecodedCase{"Float", SF_FORMAT_FLOAT, 1, false},
                                         DecodedCase{"MuLaw", SF_FORMAT_ULAW, 1, false},
                                         DecodedCase{"ALaw", SF_FORMAT_ALAW, 2, false},
                                         DecodedCase{"ImaAdpcm", SF_FORMAT_IMA_ADPCM, 1, false},
                                         DecodedCase{"MsAdpcm", SF_FORMAT_MS_ADPCM, 2, false}),
                         [](const auto& info) { return info.param.name; });

TEST(AcmStream, HeadersMustBePreparedAndUnpreparedBeforeClose) {
  const Bytes format = formatBlock(testwaves::pcmFormat(1, 6000, 8));
  HACMSTREAM stream = nullptr;
  ASSERT_EQ(
      acmStreamOpen(&stream, nullptr, asFormat(format), &kTarget, nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME),
      MMSYSERR_NOERROR);
  Bytes source{1, 2, 3};
  Bytes out(3);
  ACMSTREAMHEADER header{};
  header.cbStruct = sizeof header;
  header.pbSrc = source.data();
  header.cbSrcLength = 3;
  header.pbDst = out.data();
  header.cbDstLength = 3;
  EXPECT_EQ(acmStreamConvert(stream, &header, 0), ACMERR_UNPREPARED);
  ASSERT_EQ(acmStreamPrepareHeader(stream, &header, 0), MMSYSERR_NOERROR);
  // The refused close must leave the stream open and the header prepared, because the conversion
  // below still uses both.
  EXPECT_EQ(acmStreamClose(stream, 0), ACMERR_BUSY);
  // Without the start and end flags the buffer is just a piece of a longer sound. Source and
  // target formats are equal here, so all three bytes still go straight through.
  ASSERT_EQ(acmStreamConvert(stream, &header, 0), MMSYSERR_NOERROR);
  EXPECT_TRUE(header.fdwStatus & ACMSTREAMHEADER_STATUSF_DONE);
  EXPECT_EQ(header.cbSrcLengthUsed, 3u);
  EXPECT_EQ(header.cbDstLengthUsed, 3u);
  ASSERT_EQ(acmStreamUnprepareHeader(stream, &header, 0), MMSYSERR_NOERROR);
  // Unprepared once already, so the header is back in the state that the first conversion was
  // refused for.
  EXPECT_EQ(acmStreamUnprepareHeader(stream, &header, 0), ACMERR_UNPREPARED);
  EXPECT_EQ(acmStreamClose(stream, 0), MMSYSERR_NOERROR);
}

TEST(AcmStream, SizeCoversTheResampledSound) {
  const Bytes format = formatBlock(testwaves::pcmFormat(2, 44100, 16));
  HACMSTREAM stream = nullptr;
  ASSERT_EQ(acmStreamOpen(&stream, nullptr, asFormat(format), &kTarget, nullptr, 0, 0, 0), MMSYSERR_NOERROR);
  std::uint32_t size = 0;
  // One second: 44,100 frames of 4 bytes become about 6,000 one-byte frames.
  ASSERT_EQ(acmStreamSize(stream, 44100 * 4, &size, ACM_STREAMSIZEF_SOURCE), MMSYSERR_NOERROR);
  // Too small a size would cut off the end of the sound, so 6000 is a hard lower limit, while up
  // to 100 spare bytes are accepted.
  EXPECT_GE(size, 6000u);
  EXPECT_LE(size, 6100u);
  EXPECT_EQ(acmStreamSize(stream, 4, nullptr, ACM_STREAMSIZEF_SOURCE), MMSYSERR_INVALPARAM);
  // Sizes can be asked for from source to destination, but the reverse question is refused as an
  // unsupported flag, even with a valid output pointer.
  EXPECT_EQ(acmStreamSize(stream, 4, &size, ACM_STREAMSIZEF_DESTINATION), MMSYSERR_INVALFLAG);
  EXPECT_EQ(acmStreamClose(stream, 0), MMSYSERR_NOERROR);
}

} // namespace
