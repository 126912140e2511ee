#pragma once

#include <cstddef>
#include <cstdint>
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
  // Takes count characters in order, as put would one by one; false when a
  // byte would not fit (the bytes written then are not all that fit).
  bool put(const std::uint8_t* characters, std::size_t count);

  std::size_t size() const { return written_; }
  bool full() const { return written_ == buffer_.size(); }

private:
  bool write(std::uint8_t byte);
  // The character after a marker: a literal marker or a run.
  bool putaftermarker(std::uint8_t character);

  std::span<std::uint8_t> buffer_;
  std::size_t written_ = 0;
  bool markerpending_ = false;
  // A run before any plain byte repeats 0; valid streams never do that.
  std::uint8_t remembered_ = 0;
};

} // namespace tobble
