#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <cstring>
#include <memory>

namespace tobble {

namespace {

// An undefined element (-1) stands for 0xFF.
std::uint8_t asbyte(std::int32_t code) {
  return code < 0 ? 0xFF : static_cast<std::uint8_t>(code);
}

constexpr std::size_t copyblock = 16;

std::uint64_t littleendian64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i)
    value = (value << 8) | bytes[i];
  return value;
}

} // namespace

// Codes packed least-significant bit first.
struct LzwDecoder::Codes {
  explicit Codes(std::span<const std::uint8_t> input) : data(input.data()), size(input.size()) {}

  // False when the input ends inside the code.
  bool read(int width, std::int32_t& code) {
    if (bitcount < width) {
      if (size - position >= 8) {
        // Whole bytes up to 63 bits; the bits above them are the next
        // byte's own, which the next refill puts there again.
        bits |= littleendian64(data + position) << bitcount;
        const int taken = (63 - bitcount) / 8;
        position += static_cast<std::size_t>(taken);
        bitcount += 8 * taken;
      } else {
        while (bitcount < width) {
          if (position >= size)
            return false;
          bits |= std::uint64_t{data[position++]} << bitcount;
          bitcount += 8;
        }
      }
    }
    code = static_cast<std::int32_t>(bits & ((1u << width) - 1));
    bits >>= width;
    bitcount -= width;
    return true;
  }

  const std::uint8_t* data;
  std::size_t size;
  std::size_t position = 0;
  std::uint64_t bits = 0;
  int bitcount = 0;
};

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

LzwDecoder::Outcome LzwDecoder::expandcopying(Codes& stream, Rle90Writer& writer, State& decoder,
                                              std::int32_t& unusual) {
  // Worked on in locals, which the stores of characters cannot alias.
  Codes codes = stream;
  State state = decoder;
  const auto finish = [&](Outcome outcome) {
    stream = codes;
    decoder = state;
    return outcome;
  };
  // Each entry is the previous code's string and the next string's first
  // character, so it stands among the characters already written, where a
  // later code copies it from.
  std::size_t end = 1; // the first code's character is written
  std::size_t previousstart = 0;
  std::size_t previouslength = 1;
  std::int32_t code = 0;
  while (!writer.full()) {
    state.widen();
    if (!codes.read(state.width, code))
      return finish(Outcome::done); // the normal end: a partial code is dropped
    const bool known = code < state.nextfree;
    if (code == clearcode || code > state.nextfree) {
      unusual = code;
      return finish(Outcome::unusual);
    }
    const std::size_t length = code < 256 ? 1 : known ? length_[code] : previouslength + 1;
    if (end + length > charactercapacity) {
      unusual = code;
      return finish(Outcome::unusual);
    }
    std::uint8_t* target = characters_.data() + end;
    if (code < 256) {
      *target = static_cast<std::uint8_t>(code);
    } else if (known) {
      // Most strings are short: whole blocks of 16; the bytes past the
      // string are written over by the next one.
      const std::uint8_t* source = characters_.data() + start_[code];
      // A block may reach past the string into the target: it goes through
      // a copy of its own.
      for (std::size_t done = 0; done < length; done += copyblock) {
        std::uint8_t block[copyblock];
        std::memcpy(block, source + done, copyblock);
        std::memcpy(target + done, block, copyblock);
      }
    } else {
      // The code being defined: the previous string and its first character.
      std::memcpy(target, characters_.data() + previousstart, previouslength);
      target[previouslength] = characters_[previousstart];
    }
    if (!writer.put(target, length))
      return finish(Outcome::failed);
    if (state.nextfree < dictionarysize) {
      const std::int32_t index = state.nextfree++;
      start_[index] = static_cast<std::uint32_t>(previousstart);
      length_[index] = static_cast<std::uint16_t>(previouslength + 1);
      // Kept for walking, should the stream turn unusual later.
      entries_[index] = Entry{state.previous, known ? code : state.previous};
      firstbytes_[index] = characters_[previousstart];
    }
    state.previous = code;
    previousstart = end;
    previouslength = length;
    end += length;
  }
  return finish(Outcome::done);
}

void LzwDecoder::startwalking(const State& state) {
  // Entries not defined in this call are undefined: both codes -1.
  for (std::int32_t index = state.nextfree; index < dictionarysize; ++index) {
    entries_[index] = Entry{};
    firstbytes_[index] = 0xFF;
  }
  entries_[clearcode] = Entry{};
  firstbytes_[clearcode] = 0xFF;
}

bool LzwDecoder::walk(Rle90Writer& writer, State& state, std::int32_t code) {
  const bool known = code < state.nextfree;
  const std::int32_t current = known ? code : state.previous;
  if (current == clearcode) {
    // Width, previous code and entries stay; only numbering restarts.
    state.nextfree = 256;
    firstbytesvalid_ = false; // entries get redefined from here on
    return true;
  }
  if (!putstring(writer, current))
    return false;
  if (!known && !putfirstbyte(writer, state.previous, 0))
    return false;
  if (state.nextfree < dictionarysize)
    define(state.nextfree++, state.previous, current);
  state.previous = code;
  return true;
}

bool LzwDecoder::expand(std::span<const std::uint8_t> input) {
  written_ = 0;
  firstbytesvalid_ = true;
  Rle90Writer writer(output_);
  Codes codes(input);

  std::int32_t code = 0;
  if (!codes.read(9, code))
    return false;
  const auto first = static_cast<std::uint8_t>(code & 0xFF);
  if (!writer.put(first))
    return false;
  State state;
  state.previous = code;

  Outcome outcome = Outcome::unusual;
  std::int32_t unusual = -1; // the code that copying left to walking
  if (code < 256) {
    characters_[0] = first;
    outcome = expandcopying(codes, writer, state, unusual);
  }
  if (outcome == Outcome::failed)
    return false;
  if (outcome == Outcome::unusual) {
    startwalking(state);
    if (unusual >= 0 && !walk(writer, state, unusual))
      return false;
    while (!writer.full()) {
      state.widen();
      if (!codes.read(state.width, code))
        break; // the normal end: a partial code is dropped
      if (!walk(writer, state, code))
        return false;
    }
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
