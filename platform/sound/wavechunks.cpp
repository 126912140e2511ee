/*
 * Finds the format and data bodies by walking the chunk headers and returns pointers into the
 * caller's bytes. The walk keeps two limits: remaining counts down what the RIFF size claims, and
 * pos is held against the bytes given. Bodies are checked against the size only afterwards, for
 * the chunks that won.
 */
#include "platform/sound/wavechunks.h"

#include <cstring>

namespace sound {
namespace {

std::uint32_t readLe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

bool hasId(const std::uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

struct ChunkPlace {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  bool found = false;
};

} // namespace

std::optional<WaveChunks> findWaveChunks(const std::uint8_t* bytes, std::size_t size) {
  if (bytes == nullptr || size < 12 || !hasId(bytes, "RIFF") || !hasId(bytes + 8, "WAVE"))
    return std::nullopt;
  const std::uint32_t riffSize = readLe32(bytes + 4);
  if (riffSize < 4)
    return std::nullopt;
  // The walk is bounded by the RIFF size and, when that claims more, by the bytes at hand.
  std::uint64_t remaining = std::uint64_t(riffSize) - 4;
  if (remaining < 8)
    return std::nullopt;

  ChunkPlace format;
  ChunkPlace data;
  std::uint64_t pos = 12;
  while (pos + 8 <= size) {
    const std::uint8_t* header = bytes + pos;
    const std::uint64_t length = readLe32(header + 4);
    // Cannot wrap: each pass starts with at least 8 remaining.
    remaining -= 8;
    if (hasId(header, "fmt "))
      format = {pos + 8, length, true};
    else if (hasId(header, "data"))
      data = {pos + 8, length, true};
    // The chunk is already recorded here, so one that overruns the RIFF size still counts if its
    // bytes are present.
    if (remaining < length)
      break;
    remaining -= length;
    pos += 8 + length;
    // A 5-byte body moves pos by 8 + 5 + 1 = 14.
    if ((length & 1) != 0 && remaining > 0) {
      --remaining;
      ++pos;
    }
    if (remaining < 8)
      break;
  }

  if (!format.found || !data.found)
    return std::nullopt;
  if (format.offset + format.length > size || data.offset + data.length > size)
    return std::nullopt;
  return WaveChunks{bytes + format.offset, std::size_t(format.length), bytes + data.offset,
                    std::size_t(data.length)};
}

} // namespace sound
