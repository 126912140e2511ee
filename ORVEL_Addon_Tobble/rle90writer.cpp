#include "ORVEL_Addon_Tobble/rle90writer.h"

#include <bit>
#include <cstring>

namespace tobble {

bool Rle90Writer::write(std::uint8_t byte) {
  if (written_ >= buffer_.size())
    return false;
  buffer_[written_++] = byte;
  return true;
}

bool Rle90Writer::putaftermarker(std::uint8_t character) {
  markerpending_ = false;
  if (character == 0)
    return write(marker); // the literal is not remembered
  // The run count includes the byte already written.
  const std::size_t copies = character - 1u;
  if (copies > buffer_.size() - written_)
    return false;
  std::memset(buffer_.data() + written_, remembered_, copies);
  written_ += copies;
  return true;
}

bool Rle90Writer::put(std::uint8_t character) {
  if (markerpending_)
    return putaftermarker(character);
  if (character == marker) {
    markerpending_ = true;
    return true;
  }
  remembered_ = character;
  return write(character);
}

bool Rle90Writer::put(const std::uint8_t* characters, std::size_t count) {
  constexpr std::size_t word = sizeof(std::uint64_t);
  constexpr std::uint64_t ones = 0x0101010101010101u;
  const std::uint8_t* next = characters;
  const std::uint8_t* const end = characters + count;
  if (markerpending_ && next < end && !putaftermarker(*next++))
    return false;
  // Up to the next marker the characters are plain bytes: when the next
  // eight hold a marker, they go over as one word; a longer stretch goes
  // over whole.
  while (static_cast<std::size_t>(end - next) >= word && buffer_.size() - written_ >= word) {
    std::uint64_t characters8 = 0;
    std::memcpy(&characters8, next, word);
    if constexpr (std::endian::native == std::endian::big)
      characters8 = __builtin_bswap64(characters8);
    // The lowest byte flagged here is the first marker (higher flags may be false).
    const std::uint64_t diff = characters8 ^ (ones * marker);
    const std::uint64_t markers = (diff - ones) & ~diff & (ones << 7);
    std::size_t plain = 0;
    if (markers) {
      plain = static_cast<std::size_t>(std::countr_zero(markers)) / 8;
      std::memcpy(buffer_.data() + written_, next, word); // the bytes past plain are written over later
    } else {
      const auto* found =
          static_cast<const std::uint8_t*>(std::memchr(next + word, marker, end - next - word));
      plain = static_cast<std::size_t>((found ? found : end) - next);
      if (plain > buffer_.size() - written_)
        return false;
      std::memcpy(buffer_.data() + written_, next, plain);
    }
    written_ += plain;
    next += plain;
    if (plain > 0)
      remembered_ = next[-1];
    if (next == end)
      return true;
    if (next + 1 == end) {
      markerpending_ = true;
      return true;
    }
    if (!putaftermarker(next[1]))
      return false;
    next += 2;
  }
  for (; next < end; ++next)
    if (!put(*next))
      return false;
  return true;
}

} // namespace tobble
