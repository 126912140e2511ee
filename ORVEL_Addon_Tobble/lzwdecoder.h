#pragma once

#include "ORVEL_Addon_Tobble/rle90writer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tobble {

// Expands a compressed item: LSB-first LZW codes of 9 to 12 bits whose
// characters are 0x90 run-length coded. All working memory lives in the
// object (about 128 KiB), so one heap allocation serves a whole call.
class LzwDecoder {
public:
  static constexpr std::size_t maxoutput = 65536;
  static constexpr int dictionarysize = 4096;
  // Twice the dictionary: a finite expansion never nests deeper.
  static constexpr int maxdepth = 2 * dictionarysize;
  static constexpr int clearcode = 256;

  // Starts afresh on every call; false when the stream cannot be expanded.
  bool expand(std::span<const std::uint8_t> input);

  // The bytes of the last successful expansion.
  std::span<const std::uint8_t> output() const { return {output_.data(), written_}; }

private:
  struct Entry {
    std::int32_t prefix = -1;
    std::int32_t suffix = -1;
  };

  bool putstring(Rle90Writer& writer, std::int32_t code);
  bool putfirstbyte(Rle90Writer& writer, std::int32_t code, int depth);
  void define(std::int32_t index, std::int32_t prefix, std::int32_t suffix);

  std::array<std::uint8_t, maxoutput> output_;
  std::array<Entry, dictionarysize> entries_;
  // First byte of each entry's string, kept while every entry only names
  // entries defined before it: then no string ever changes. A clear or a
  // forward reference (damaged or unusual streams) falls back to walking.
  std::array<std::uint8_t, dictionarysize> firstbytes_;
  bool firstbytesvalid_ = true;
  // Suffix codes waiting while a prefix chain is followed.
  std::array<std::int32_t, maxdepth> pending_;
  std::size_t written_ = 0;
};

// Convenience for callers that may throw (tests, tools): the expanded bytes,
// or nothing when the stream is damaged.
std::optional<std::vector<std::uint8_t>> lzwexpand(std::span<const std::uint8_t> input);

} // namespace tobble
