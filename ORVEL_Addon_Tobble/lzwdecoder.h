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
// object (about 300 KiB): one allocation serves any number of calls, and
// each call starts afresh.
class LzwDecoder {
public:
  static constexpr std::size_t maxoutput = 65536;
  static constexpr int dictionarysize = 4096;
  // Twice the dictionary: a finite expansion never nests deeper.
  static constexpr int maxdepth = 2 * dictionarysize;
  static constexpr int clearcode = 256;

  // False when the stream cannot be expanded.
  bool expand(std::span<const std::uint8_t> input);

  // The bytes of the last successful expansion.
  std::span<const std::uint8_t> output() const { return {output_.data(), written_}; }

private:
  struct Entry {
    std::int32_t prefix = -1;
    std::int32_t suffix = -1;
  };
  struct Codes;
  struct State {
    std::int32_t previous = 0;
    std::int32_t nextfree = 257;
    int width = 9;
    std::int32_t largest = 511;
    // Before each code: the width grows once the next free entry passes its
    // largest code, up to 12 bits.
    void widen() {
      if (nextfree > largest && width < 12) {
        ++width;
        largest = (1 << width) - 1;
      }
    }
  };
  enum class Outcome { done, failed, unusual };

  // Well-formed streams: every string is a copy of characters written before.
  Outcome expandcopying(Codes& codes, Rle90Writer& writer, State& state, std::int32_t& unusual);
  // Any stream, by following the entries: after a clear, a code beyond the
  // next free one, or characters that no longer fit the copy buffer.
  void startwalking(const State& state);
  bool walk(Rle90Writer& writer, State& state, std::int32_t code);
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
  // The characters of the first stage in order, and where each entry's
  // string stands among them (while copying).
  static constexpr std::size_t charactercapacity = 2 * maxoutput + 2 * dictionarysize;
  // (and room for copying whole blocks of 16 past the last string)
  std::array<std::uint8_t, charactercapacity + 16> characters_;
  std::array<std::uint32_t, dictionarysize> start_;
  std::array<std::uint16_t, dictionarysize> length_;
  std::size_t written_ = 0;
};

// Convenience for callers that may throw (tests, tools): the expanded bytes,
// or nothing when the stream is damaged.
std::optional<std::vector<std::uint8_t>> lzwexpand(std::span<const std::uint8_t> input);

} // namespace tobble
