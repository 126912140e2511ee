#pragma once
// The IMG1 command stream as the game reads it: the one reading of the
// commands that every decoder of pictures uses, each with a pixel sink of
// its own (how it bounds its buffer, what a copy above the first line gives).
//
// A command is a byte: the command nibble C high, the data nibble D low.
// From C = 8 up an operand n follows, a word (two bytes, high first) when
// bit 2 of C is set, else a byte. The other bits of C give the form:
//   C below 8            C + 1 pixels of D
//   C even (8 10 12 14)  n + 1 pixels of D
//   C = 9, 13            literals: one pixel of D and then n nibbles when n
//                        is even; n + 1 nibbles (D unused) when n is odd
//   C = 11, 15           n + 1 pixels copied from the line above, then one
//                        pixel of D
// Every command thus fills whole bytes.
//
// Header-only, so that the data code outside the codec library shares it
// without building any of the library's sources.

#include <cstddef>
#include <cstdint>

namespace tobble::img1 {

enum class StreamEnd {
  complete,  // the sink had all the pixels it wanted
  exhausted, // the stream ended, at a command boundary or inside a command
  refused,   // the sink refused a command
};

// A sink offers
//   bool done() const                                   stop reading
//   bool run(std::size_t count, std::uint8_t value)
//   bool copyabove(std::size_t count, std::uint8_t last)   then one pixel of last
//   bool nibbles(const std::uint8_t* bytes, std::size_t count)   high nibble first
// each write returning false to refuse. A command that the end of the stream
// cuts short reaches the sink not at all. Always inlined: a sink that lives
// in the caller then keeps its state in registers, command after command.
template <typename Sink>
[[gnu::always_inline]] inline StreamEnd readcommands(const std::uint8_t* at, const std::uint8_t* end,
                                                     Sink& sink) {
  while (!sink.done()) {
    if (at == end)
      return StreamEnd::exhausted;
    const unsigned command = *at >> 4;
    const auto value = static_cast<std::uint8_t>(*at & 15);
    if (command < 8) {
      ++at;
      if (!sink.run(command + 1, value))
        return StreamEnd::refused;
      continue;
    }
    const bool word = (command & 4) != 0;
    const std::size_t operandbytes = word ? 2 : 1;
    if (static_cast<std::size_t>(end - at) <= operandbytes)
      return StreamEnd::exhausted;
    const std::size_t n = word ? std::size_t{at[1]} << 8 | at[2] : at[1];
    at += 1 + operandbytes;
    bool accepted = true;
    if ((command & 1) == 0) {
      accepted = sink.run(n + 1, value);
    } else if ((command & 2) == 0) {
      const bool even = n % 2 == 0;
      const std::size_t count = even ? n : n + 1;
      if (static_cast<std::size_t>(end - at) < count / 2)
        return StreamEnd::exhausted;
      accepted = (!even || sink.run(1, value)) && sink.nibbles(at, count);
      at += count / 2;
    } else {
      accepted = sink.copyabove(n + 1, value);
    }
    if (!accepted)
      return StreamEnd::refused;
  }
  return StreamEnd::complete;
}

} // namespace tobble::img1
