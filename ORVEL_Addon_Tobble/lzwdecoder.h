#pragma once

#include "ORVEL_Addon_Tobble/lzwwalker.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tobble {

// Expands a compressed item: LSB-first LZW codes of 9 to 12 bits whose
// characters are 0x90 run-length coded. All working memory lives in the
// object (about 300 KiB): one allocation serves any number of calls, and
// each call starts afresh.
//
// Every entry of a well-formed stream is a string among the characters
// already produced, so an entry is where it starts and how long it is, the
// 256 single characters included (they stand ahead of the output), and
// every code is one copy. The run-length stage then goes once over all the
// characters. Streams that this cannot read exactly go to the walker.
class LzwDecoder {
public:
  static constexpr std::size_t maxoutput = 65536;

  LzwDecoder();

  // False when the stream cannot be expanded.
  bool expand(std::span<const std::uint8_t> input);

  // The bytes of the last successful expansion.
  std::span<const std::uint8_t> output() const { return {output_.data(), written_}; }

private:
  // Room for the characters of any well-formed item; a stream that makes
  // more (runs of count 1 write nothing) goes to the walker.
  static constexpr std::size_t charactercapacity = 2 * maxoutput + 2 * lzw::dictionarysize;
  static constexpr std::size_t copyblock = 16;
  static constexpr std::size_t literals = 256;

  // The first stage into characters_ after the literals; nothing when the
  // stream needs the walker. The first code is already read. The codes are
  // a copy of their own, which the stores of characters cannot alias.
  std::optional<std::size_t> copycharacters(lzw::Codes codes, std::uint8_t first);

  std::array<std::uint8_t, maxoutput> output_;
  // The 256 literals, then the characters, then room for copying whole
  // blocks past the last string.
  std::array<std::uint8_t, literals + charactercapacity + copyblock> characters_;
  // Each entry's string among the characters; the slot past the last entry
  // takes the definitions made once the dictionary is full.
  struct String {
    std::uint32_t start;
    std::uint32_t length;
  };
  std::array<String, lzw::dictionarysize + 1> strings_;
  LzwWalker walker_;
  std::size_t written_ = 0;
};

// Convenience for callers that may throw (tests, tools): the expanded bytes,
// or nothing when the stream is damaged.
std::optional<std::vector<std::uint8_t>> lzwexpand(std::span<const std::uint8_t> input);

} // namespace tobble
