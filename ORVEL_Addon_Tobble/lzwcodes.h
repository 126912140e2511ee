#pragma once
// The code stream of compressed items: LZW codes of 9 to 12 bits, packed
// least-significant bit first.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tobble::lzw {

constexpr int dictionarysize = 4096;
constexpr std::int32_t clearcode = 256;
constexpr std::int32_t firstentry = 257;
constexpr int firstwidth = 9;
constexpr int maxwidth = 12;

class Codes {
public:
  explicit Codes(std::span<const std::uint8_t> input)
      : data_(input.data()), bits_(8 * input.size()),
        loadable_(input.size() >= sizeof(std::uint64_t) ? 8 * (input.size() - sizeof(std::uint64_t) + 1)
                                                        : 0) {}

  // False when the input ends inside the code (mask: its width's low bits
  // set). A code is at most 12 bits from any bit of a byte, so one 8-byte
  // load holds it; near the end the remaining bytes are gathered instead,
  // never reading past the input.
  bool read(int width, std::uint32_t mask, std::int32_t& code) {
    const std::size_t byte = position_ >> 3;
    std::uint64_t bits = 0;
    if (position_ < loadable_) [[likely]] {
      std::memcpy(&bits, data_ + byte, sizeof bits);
      if constexpr (std::endian::native == std::endian::big)
        bits = __builtin_bswap64(bits);
    } else {
      if (position_ + static_cast<std::size_t>(width) > bits_)
        return false;
      for (std::size_t i = bits_ / 8 - byte; i-- > 0;)
        bits = (bits << 8) | data_[byte + i];
    }
    code = static_cast<std::int32_t>((bits >> (position_ & 7)) & mask);
    position_ += static_cast<std::size_t>(width);
    return true;
  }

private:
  const std::uint8_t* data_;
  std::size_t bits_;     // in the input
  std::size_t loadable_; // the bits from which 8 whole bytes remain
  std::size_t position_ = 0;
};

// The width of the codes grows by one bit once the next free entry passes
// the largest code of the current width, up to 12 bits, and never shrinks.
struct Width {
  int bits = firstwidth;
  std::uint32_t mask = (1u << firstwidth) - 1;
  std::int32_t widenat = 1 << firstwidth;

  void widen(std::int32_t nextfree) {
    if (nextfree >= widenat) {
      ++bits;
      mask = (1u << bits) - 1;
      widenat = bits < maxwidth ? 1 << bits : dictionarysize + 1; // 12 bits: never again
    }
  }
  bool read(Codes& codes, std::int32_t& code) const { return codes.read(bits, mask, code); }
};

} // namespace tobble::lzw
