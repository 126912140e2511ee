#pragma once

#include "ORVEL_Addon_Tobble/lzwcodes.h"
#include "ORVEL_Addon_Tobble/rle90writer.h"

#include <array>
#include <cstdint>
#include <span>

namespace tobble {

// Expands any code stream by following each entry's prefix chain and
// handing the characters to the run-length stage one at a time: the exact
// reading that the copying decoder leaves damaged and unusual streams to
// (codes beyond the next free entry, a first code above 255, the clear
// code read as the previous one), and streams whose output reaches its
// bound, where the code that fills it decides what follows.
class LzwWalker {
public:
  // Twice the dictionary: a finite expansion never nests deeper.
  static constexpr int maxdepth = 2 * lzw::dictionarysize;

  // False when the stream cannot be expanded; the bytes go to writer.
  bool expand(std::span<const std::uint8_t> input, Rle90Writer& writer);

private:
  struct Entry {
    std::int32_t prefix = -1;
    std::int32_t suffix = -1;
  };

  bool walk(Rle90Writer& writer, std::int32_t code);
  bool putstring(Rle90Writer& writer, std::int32_t code);
  bool putfirstbyte(Rle90Writer& writer, std::int32_t code, int depth);
  void define(std::int32_t index, std::int32_t prefix, std::int32_t suffix);

  std::array<Entry, lzw::dictionarysize> entries_;
  // First byte of each entry's string, kept while every entry only names
  // entries defined before it: then no string ever changes. A clear or a
  // forward reference makes the chains the only truth.
  std::array<std::uint8_t, lzw::dictionarysize> firstbytes_;
  bool firstbytesvalid_ = true;
  // Suffix codes waiting while a prefix chain is followed.
  std::array<std::int32_t, maxdepth> pending_;
  std::int32_t previous_ = 0;
  std::int32_t nextfree_ = lzw::firstentry;
};

} // namespace tobble
