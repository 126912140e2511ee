#pragma once
// Packs 8-bit PCM samples into SND1 items: 15 levels in nibbles, runs of
// equal levels as repeats.

#include "ORVEL_Addon_Tobble/bytebuffer.h"
#include "ORVEL_Addon_Tobble/snd1decoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tobble {

// The SND1 level (1 to 15) of an 8-bit unsigned sample.
int snd1level(std::uint8_t sample);

// Writes nibbles into a fixed buffer, the high nibble of each byte first.
class NibbleWriter {
public:
  NibbleWriter(std::uint8_t* out, std::size_t capacity, std::size_t start)
      : out_(out), capacity_(capacity), position_(start) {}
  // False once the buffer is full.
  bool write4(int nibble);
  // Completes a half-written byte with a 0 nibble.
  bool flush();
  std::size_t size() const { return position_; }

private:
  std::uint8_t* out_;
  std::size_t capacity_;
  std::size_t position_;
  bool half_ = false;
};

class Snd1Encoder {
public:
  static constexpr std::size_t kMaxSamples = 65535; // what the count word holds
  static constexpr std::size_t kMaxRun = 32768;

  CodecResult encode(std::span<const std::uint8_t> samples);
  std::span<const std::uint8_t> output() const { return {output_.data(), size_}; }

private:
  ByteBuffer output_;
  std::size_t size_ = 0;
};

} // namespace tobble
