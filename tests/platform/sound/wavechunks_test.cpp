/*
 * Checks how findWaveChunks locates the format and data bodies in a WAVE image held in memory.
 * Good images are checked mostly by copying out the ranges that the result points to, so the image
 * must still exist then. Damaged images run through one parameterised test that expects no result.
 * The constants build on one another and must keep their order from top to bottom.
 */
#include "platform/sound/wavechunks.h"

#include "tests/platform/sound/testwaves.h"

#include <gtest/gtest.h>

namespace {

using testwaves::Bytes;
using testwaves::Chunk;
using testwaves::riffImage;

const Bytes kFormat = testwaves::pcmFormat(1, 6000, 8);
const Bytes kSamples{0x80, 0x90, 0xA0};

TEST(WaveChunks, FindsFormatAndDataBodies) {
  const Bytes image = riffImage({{"fmt ", kFormat}, {"data", kSamples}});
  const auto chunks = sound::findWaveChunks(image.data(), image.size());
  ASSERT_TRUE(chunks);
  EXPECT_EQ(Bytes(chunks->format, chunks->format + chunks->formatSize), kFormat);
  EXPECT_EQ(Bytes(chunks->data, chunks->data + chunks->dataSize), kSamples);
}

TEST(WaveChunks, SkipsPadByteAfterOddChunk) {
  // A LIST chunk of 5 bytes and its pad byte stand before the format.
  const Bytes image = riffImage({{"LIST", {'I', 'N', 'F', 'O', 'x'}}, {"fmt ", kFormat}, {"data", kSamples}});
  const auto chunks = sound::findWaveChunks(image.data(), image.size());
  ASSERT_TRUE(chunks);
  EXPECT_EQ(chunks->formatSize, kFormat.size());
  EXPECT_EQ(Bytes(chunks->data, chunks->data + chunks->dataSize), kSamples);
}

TEST(WaveChunks, AcceptsFinalOddChunkWithoutPad) {
  Chunk data{"data", kSamples};
  // The image now ends right after the third sample, with no byte to bring the chunk to an even
  // length.
  data.pad = false;
  const Bytes image = riffImage({{"fmt ", kFormat}, data});
  const auto chunks = sound::findWaveChunks(image.data(), image.size());
  ASSERT_TRUE(chunks);
  EXPECT_EQ(chunks->dataSize, 3u);
}

TEST(WaveChunks, LastChunkOfEachKindWins) {
  // Both kinds have been found once the format is read, so the result shows that the search goes
  // on to the end.
  const Bytes image = riffImage({{"data", {1, 2}}, {"fmt ", kFormat}, {"data", {3, 4, 5, 6}}});
  const auto chunks = sound::findWaveChunks(image.data(), image.size());
  ASSERT_TRUE(chunks);
  EXPECT_EQ(Bytes(chunks->data, chunks->data + chunks->dataSize), (Bytes{3, 4, 5, 6}));
}

TEST(WaveChunks, RiffSizeBeyondTheBytesStillFindsChunks) {
  // The image claims 100000 bytes, far more than it has; the size passed in is the real bound.
  const Bytes image = riffImage({{"fmt ", kFormat}, {"data", kSamples}}, 100000);
  EXPECT_TRUE(sound::findWaveChunks(image.data(), image.size()));
}

struct RejectCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique.
  const char* name;
  Bytes image;
};

class WaveChunksReject : public testing::TestWithParam<RejectCase> {};

TEST_P(WaveChunksReject, GivesNothing) {
  const Bytes& image = GetParam().image;
  EXPECT_FALSE(sound::findWaveChunks(image.data(), image.size()));
}

// Works on its own copy, so kGood stays intact for the other cases. The offset must lie inside the
// image.
Bytes withByte(Bytes image, std::size_t at, std::uint8_t value) {
  image[at] = value;
  return image;
}

// "RIFF" begins at byte 0 and "WAVE" at byte 8, the two offsets changed below.
const Bytes kGood = riffImage({{"fmt ", kFormat}, {"data", kSamples}});

// RIFF size 3 does not even cover "WAVE", and 11 leaves 7 bytes after it, one short of a chunk
// header. The length 64 runs past the image, and 0xFFFFFFF0 would also wrap around if added to an
// offset in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Damaged, WaveChunksReject,
    testing::Values(RejectCase{"Empty", {}}, RejectCase{"NotRiff", withByte(kGood, 0, 'X')},
                    RejectCase{"NotWave", withByte(kGood, 8, 'X')},
                    RejectCase{"RiffSizeBelowFour", riffImage({{"fmt ", kFormat}, {"data", kSamples}}, 3)},
                    RejectCase{"RiffSizeWithoutRoomForAChunk",
                               riffImage({{"fmt ", kFormat}, {"data", kSamples}}, 11)},
                    RejectCase{"NoFormat", riffImage({{"data", kSamples}})},
                    RejectCase{"NoData", riffImage({{"fmt ", kFormat}})},
                    RejectCase{"DataPastTheEnd", riffImage({{"fmt ", kFormat}, {"data", kSamples, 64}})},
                    RejectCase{"FormatPastTheEnd", riffImage({{"fmt ", kFormat, 0xFFFFFFF0u}})},
                    RejectCase{"TruncatedHeader", Bytes(kGood.begin(), kGood.begin() + 10)}),
    [](const auto& info) { return info.param.name; });

} // namespace
