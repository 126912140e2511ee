#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <memory>

namespace tobble {

namespace {

// Codes packed least-significant bit first.
class CodeReader {
public:
  explicit CodeReader(std::span<const std::uint8_t> input) : input_(input) {}

  // False when the input ends inside the code.
  bool read(int width, std::int32_t& code) {
    while (bitcount_ < width) {
      if (position_ >= input_.size())
        return false;
      bits_ |= std::uint32_t{input_[position_++]} << bitcount_;
      bitcount_ += 8;
    }
    code = static_cast<std::int32_t>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bitcount_ -= width;
    return true;
  }

private:
  std::span<const std::uint8_t> input_;
  std::size_t position_ = 0;
  std::uint32_t bits_ = 0;
  int bitcount_ = 0;
};

// An undefined element (-1) stands for 0xFF.
std::uint8_t asbyte(std::int32_t code) {
  return code < 0 ? 0xFF : static_cast<std::uint8_t>(code);
}

} // namespace

bool LzwDecoder::putfirstbyte(Rle90Writer& writer, std::int32_t code, int depth) {
  if (firstbytesvalid_ && code >= 256)
    return writer.put(firstbytes_[code]);
  while (code >= 256) {
    if (++depth > maxdepth)
      return false; // the entries form a loop
    code = entries_[code].prefix;
  }
  return writer.put(asbyte(code));
}

bool LzwDecoder::putstring(Rle90Writer& writer, std::int32_t code) {
  if (code < 256)
    return writer.put(asbyte(code));
  // Follow the prefix chain down to a byte, keeping each suffix for the way back.
  int depth = 0;
  while (code >= 256) {
    if (depth == maxdepth)
      return false;
    pending_[depth++] = entries_[code].suffix;
    code = entries_[code].prefix;
  }
  if (!writer.put(asbyte(code)))
    return false;
  while (depth > 0) {
    const std::int32_t suffix = pending_[--depth];
    // The suffix sits one level below the entry that holds it.
    if (!putfirstbyte(writer, suffix, depth + 1))
      return false;
  }
  return true;
}

void LzwDecoder::define(std::int32_t index, std::int32_t prefix, std::int32_t suffix) {
  entries_[index] = Entry{prefix, suffix};
  if (prefix >= index)
    firstbytesvalid_ = false;
  else if (firstbytesvalid_)
    firstbytes_[index] = prefix < 256 ? asbyte(prefix) : firstbytes_[prefix];
}

bool LzwDecoder::expand(std::span<const std::uint8_t> input) {
  written_ = 0;
  entries_.fill(Entry{});
  firstbytes_.fill(0xFF); // an undefined entry starts with its -1 prefix
  firstbytesvalid_ = true;
  Rle90Writer writer(output_);
  CodeReader reader(input);

  std::int32_t code = 0;
  if (!reader.read(9, code))
    return false;
  if (!writer.put(static_cast<std::uint8_t>(code & 0xFF)))
    return false;
  std::int32_t previous = code;
  std::int32_t nextfree = 257;
  int width = 9;
  std::int32_t largest = 511;

  while (!writer.full()) {
    if (nextfree > largest && width < 12) {
      ++width;
      largest = (1 << width) - 1;
    }
    if (!reader.read(width, code))
      break; // the normal end: a partial code is dropped
    const bool known = code < nextfree;
    const std::int32_t current = known ? code : previous;
    if (current == clearcode) {
      // Width, previous code and entries stay; only numbering restarts.
      nextfree = 256;
      firstbytesvalid_ = false; // entries get redefined from here on
      continue;
    }
    if (!putstring(writer, current))
      return false;
    if (!known && !putfirstbyte(writer, previous, 0))
      return false;
    if (nextfree < dictionarysize)
      define(nextfree++, previous, current);
    previous = code;
  }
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
