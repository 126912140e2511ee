#include "ORVEL_Addon_Tobble/lzwwalker.h"

namespace tobble {

namespace {

// An undefined element (-1) stands for 0xFF.
std::uint8_t asbyte(std::int32_t code) {
  return code < 0 ? 0xFF : static_cast<std::uint8_t>(code);
}

} // namespace

bool LzwWalker::putfirstbyte(Rle90Writer& writer, std::int32_t code, int depth) {
  if (firstbytesvalid_ && code >= 256)
    return writer.put(firstbytes_[code]);
  while (code >= 256) {
    if (++depth > maxdepth)
      return false; // the entries form a loop
    code = entries_[code].prefix;
  }
  return writer.put(asbyte(code));
}

bool LzwWalker::putstring(Rle90Writer& writer, std::int32_t code) {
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

void LzwWalker::define(std::int32_t index, std::int32_t prefix, std::int32_t suffix) {
  entries_[index] = Entry{prefix, suffix};
  if (prefix >= index)
    firstbytesvalid_ = false;
  else if (firstbytesvalid_)
    firstbytes_[index] = prefix < 256 ? asbyte(prefix) : firstbytes_[prefix];
}

bool LzwWalker::walk(Rle90Writer& writer, std::int32_t code) {
  const bool known = code < nextfree_;
  const std::int32_t current = known ? code : previous_;
  if (current == lzw::clearcode) {
    // Width, previous code and entries stay; only numbering restarts.
    nextfree_ = lzw::clearcode;
    firstbytesvalid_ = false; // entries get redefined from here on
    return true;
  }
  if (!putstring(writer, current))
    return false;
  if (!known && !putfirstbyte(writer, previous_, 0))
    return false;
  if (nextfree_ < lzw::dictionarysize)
    define(nextfree_++, previous_, current);
  previous_ = code;
  return true;
}

bool LzwWalker::expand(std::span<const std::uint8_t> input, Rle90Writer& writer) {
  entries_.fill(Entry{});
  firstbytes_.fill(0xFF);
  firstbytesvalid_ = true;
  nextfree_ = lzw::firstentry;
  lzw::Codes codes(input);
  lzw::Width width;
  std::int32_t code = 0;
  if (!width.read(codes, code) || !writer.put(static_cast<std::uint8_t>(code & 0xFF)))
    return false;
  previous_ = code;
  while (!writer.full()) {
    width.widen(nextfree_);
    if (!width.read(codes, code))
      return true; // the normal end: a partial code is dropped
    if (!walk(writer, code))
      return false;
  }
  return true;
}

} // namespace tobble
