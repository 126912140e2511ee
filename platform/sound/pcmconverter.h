#pragma once

#include "platform/sound/waveformat.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sound {

// What libsndfile reads from a format block: channels, rate and the number
// of frames that dataSize bytes of sound data hold. Nothing when it cannot
// decode that format.
struct DecodedShape {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;
};
std::optional<DecodedShape> probeFormat(const std::uint8_t* format, std::size_t formatSize,
                                        std::size_t dataSize);

// Decodes sound data of any format libsndfile reads and writes it as PCM of
// `target` (8- or 16-bit; the source's channels or one channel, mixed as the
// mean of the channels; any rate, resampled by libsamplerate). 8-bit output
// is unsigned, round(x * 128) + 128 for a normalised sample x; 16-bit output
// is signed little-endian. Writes at most `capacity` bytes and gives the
// number written, or nothing when the data cannot be decoded.
std::optional<std::size_t> convertToPcm(const std::uint8_t* format, std::size_t formatSize,
                                        const std::uint8_t* data, std::size_t dataSize,
                                        const WAVEFORMATEX& target, std::uint8_t* out, std::size_t capacity);

// Frames that resampling `frames` frames from one rate to another can give
// at most.
std::int64_t resampledFrames(std::int64_t frames, int fromRate, int toRate);

} // namespace sound
