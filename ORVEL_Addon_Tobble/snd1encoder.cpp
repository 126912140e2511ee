#include "ORVEL_Addon_Tobble/snd1encoder.h"

namespace tobble {

int snd1level(std::uint8_t sample) {
  // Integer division truncates toward zero, as the level steps require.
  const int level = (int(sample) - 128) / 16 + 8;
  return level == 0 ? 1 : level;
}

bool NibbleWriter::write4(int nibble) {
  if (half_) {
    out_[position_++] |= std::uint8_t(nibble & 0x0F);
    half_ = false;
    return true;
  }
  if (position_ >= capacity_)
    return false;
  out_[position_] = std::uint8_t((nibble & 0x0F) << 4);
  half_ = true;
  return true;
}

bool NibbleWriter::flush() {
  return !half_ || write4(0);
}

namespace {

// The run's value, then a repeat with the octal digits of length - 4, no
// leading zeros; bit 3 marks every digit but the last.
bool writerepeat(NibbleWriter& writer, int level, std::size_t length) {
  if (!writer.write4(level) || !writer.write4(0))
    return false;
  const std::size_t value = length - 4;
  int shift = 12;
  while (shift > 0 && ((value >> shift) & 7) == 0)
    shift -= 3;
  for (; shift >= 0; shift -= 3) {
    const int digit = int((value >> shift) & 7);
    if (!writer.write4(shift > 0 ? digit | 8 : digit))
      return false;
  }
  return true;
}

} // namespace

CodecResult Snd1Encoder::encode(std::span<const std::uint8_t> samples) {
  size_ = 0;
  // A longer sound would wrap its count word and import cut short.
  if (samples.size() > kMaxSamples)
    return CodecResult::failed;
  if (output_.size() != Snd1Decoder::kOutputLimit && !output_.resize(Snd1Decoder::kOutputLimit))
    return CodecResult::outofmemory;

  std::uint8_t* out = output_.data();
  out[0] = std::uint8_t(samples.size() >> 8);
  out[1] = std::uint8_t(samples.size());
  NibbleWriter writer(out, output_.size(), 2);
  if (samples.empty()) {
    size_ = 2;
    return CodecResult::ok;
  }

  int level = 0;
  for (std::size_t p = 0; p < samples.size();) {
    level = snd1level(samples[p]);
    std::size_t run = 1;
    while (run < kMaxRun && p + run < samples.size() && snd1level(samples[p + run]) == level)
      ++run;
    if (run < 4) {
      for (std::size_t i = 0; i < run; ++i)
        if (!writer.write4(level))
          return CodecResult::failed;
    } else if (!writerepeat(writer, level, run)) {
      return CodecResult::failed;
    }
    p += run;
  }
  // One more nibble after the last sample, which no decoder reads.
  if (!writer.write4(level) || !writer.flush())
    return CodecResult::failed;
  size_ = writer.size();
  return CodecResult::ok;
}

} // namespace tobble
