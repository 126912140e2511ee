#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sound {

// Where the format and the sound data of a RIFF WAVE image lie.
struct WaveChunks {
  const std::uint8_t* format = nullptr; // body of the "fmt " chunk
  std::size_t formatSize = 0;
  const std::uint8_t* data = nullptr; // body of the "data" chunk
  std::size_t dataSize = 0;
};

// Walks the chunks of a RIFF WAVE image. The last "fmt " and the last
// "data" chunk win; an odd-length chunk is followed by a pad byte. Gives
// nothing when the image is not RIFF WAVE, lacks either chunk, or when
// either body reaches past the end of the bytes.
std::optional<WaveChunks> findWaveChunks(const std::uint8_t* bytes, std::size_t size);

} // namespace sound
