#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tobble {

// Second stage of item expansion: undoes the 0x90 run-length coding into a
// fixed output buffer that it never writes past.
class Rle90Writer {
public:
  static constexpr std::uint8_t marker = 0x90;

  explicit Rle90Writer(std::span<std::uint8_t> buffer) : buffer_(buffer) {}

  // Takes one character of the first stage; false when a byte would not fit.
  bool put(std::uint8_t character);
  // Takes count characters in order, as put would one by one.
  inline bool put(const std::uint8_t* characters, std::size_t count);

  std::size_t size() const { return written_; }
  bool full() const { return written_ == buffer_.size(); }

private:
  bool write(std::uint8_t byte);

  std::span<std::uint8_t> buffer_;
  std::size_t written_ = 0;
  bool markerpending_ = false;
  // A run before any plain byte repeats 0; valid streams never do that.
  std::uint8_t remembered_ = 0;
};

// Inline: the expansion hands over every string of the first stage here.
bool Rle90Writer::put(const std::uint8_t* characters, std::size_t count) {
  // The state in locals: stores through the byte pointer could alias members.
  std::uint8_t* out = buffer_.data();
  const std::size_t capacity = buffer_.size();
  std::size_t written = written_;
  bool pending = markerpending_;
  std::uint8_t remembered = remembered_;
  bool ok = true;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t character = characters[i];
    if (pending) {
      pending = false;
      if (character == 0) {
        if (written == capacity) {
          ok = false;
          break;
        }
        out[written++] = marker; // the literal is not remembered
        continue;
      }
      // The run count includes the byte already written.
      const std::size_t copies = character - 1u;
      const std::size_t fits = copies < capacity - written ? copies : capacity - written;
      std::memset(out + written, remembered, fits);
      written += fits;
      if (fits < copies) {
        ok = false;
        break;
      }
      continue;
    }
    if (character == marker) {
      pending = true;
      continue;
    }
    if (written == capacity) {
      ok = false;
      break;
    }
    out[written++] = character;
    remembered = character;
  }
  written_ = written;
  markerpending_ = pending;
  remembered_ = remembered;
  return ok;
}

} // namespace tobble
