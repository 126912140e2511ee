#pragma once
// Expands SND1 sound items into WAVE files.

#include "ORVEL_Addon_Tobble/bytebuffer.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tobble {

enum class CodecResult { ok, failed, outofmemory };

class Snd1Decoder {
public:
  // Both conversions stop at this many bytes of output.
  static constexpr std::size_t kOutputLimit = 65536;

  // Decodes a whole item. A stream that ends one sample short of its count
  // is accepted; the file then says how many samples it holds.
  CodecResult decode(std::span<const std::uint8_t> item);

  // The WAVE file of the last successful decode.
  std::span<const std::uint8_t> output() const { return {output_.data(), size_}; }

private:
  ByteBuffer output_;
  std::size_t size_ = 0;
};

} // namespace tobble
