#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <cstring>
#include <memory>

namespace tobble {

LzwDecoder::LzwDecoder() {
  for (std::size_t literal = 0; literal < literals; ++literal) {
    characters_[literal] = static_cast<std::uint8_t>(literal);
    strings_[literal] = String{static_cast<std::uint32_t>(literal), 1};
  }
}

std::optional<std::size_t> LzwDecoder::copycharacters(lzw::Codes codes, std::uint8_t first) {
  std::uint8_t* const characters = characters_.data();
  String* const strings = strings_.data();
  characters[literals] = first;
  std::size_t end = literals + 1;
  // The previous code's string: the next entry is it and one more character,
  // the first of the string that follows it.
  std::size_t previousstart = literals;
  std::size_t previouslength = 1;
  std::int32_t nextfree = lzw::firstentry;
  lzw::Width width;
  std::int32_t code = 0;
  for (;;) {
    width.widen(nextfree);
    if (!width.read(codes, code))
      return end; // the normal end: a partial code is dropped
    if (code >= nextfree || code == lzw::clearcode) [[unlikely]] {
      if (code == lzw::clearcode && nextfree > lzw::clearcode) {
        // Entries are numbered afresh; the previous code stays.
        nextfree = lzw::clearcode;
        continue;
      }
      // A code equal to next free is the entry being defined now, below.
      // Beyond it, or the clear code read as the previous code, entries
      // start naming strings that later change.
      if (code > nextfree || code == lzw::clearcode)
        return std::nullopt;
    }
    // Defined before the copy, so that a code equal to next free finds it.
    strings[nextfree] =
        String{static_cast<std::uint32_t>(previousstart), static_cast<std::uint32_t>(previouslength + 1)};
    nextfree += nextfree < lzw::dictionarysize ? 1 : 0;

    const String string = strings[code];
    const std::size_t count = string.length;
    if (end + count > literals + charactercapacity)
      return std::nullopt;
    const std::uint8_t* const source = characters + string.start;
    std::uint8_t* const target = characters + end;
    // A string never reaches into its target, except the entry being
    // defined, whose last character is the target's first: the first
    // character goes ahead, so every block reads it written. The bytes that
    // a block copies past the string are written over by the next one.
    *target = *source;
    std::size_t done = 0;
    do {
      std::uint8_t block[copyblock];
      std::memcpy(block, source + done, copyblock);
      std::memcpy(target + done, block, copyblock);
      done += copyblock;
    } while (done < count);
    previousstart = end;
    previouslength = count;
    end += count;
  }
}

bool LzwDecoder::expand(std::span<const std::uint8_t> input) {
  written_ = 0;
  {
    lzw::Codes codes(input);
    std::int32_t first = 0;
    if (!lzw::Width{}.read(codes, first))
      return false;
    // A first code above 255 is an entry that is defined only later.
    const auto characters =
        first < 256 ? copycharacters(codes, static_cast<std::uint8_t>(first)) : std::nullopt;
    if (characters) {
      Rle90Writer writer(output_);
      // Once the output is full, only the code that filled it may write on:
      // the walker knows where each code's characters end.
      if (writer.put(characters_.data() + literals, *characters - literals) && !writer.full()) {
        written_ = writer.size();
        return true;
      }
    }
  }
  Rle90Writer writer(output_);
  if (!walker_.expand(input, writer))
    return false;
  written_ = writer.size();
  return true;
}

std::optional<std::vector<std::uint8_t>> lzwexpand(std::span<const std::uint8_t> input) {
  auto decoder = std::make_unique<LzwDecoder>();
  if (!decoder->expand(input))
    return std::nullopt;
  const auto bytes = decoder->output();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace tobble
