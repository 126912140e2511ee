#include "ORVEL_Addon_Tobble/snd1decoder.h"

#include "ORVEL_Addon_Tobble/waveheader.h"

namespace tobble {
namespace {

// The level a repeat copies when the stream begins with one: silence.
constexpr std::uint8_t kSilence = 128;

} // namespace

CodecResult Snd1Decoder::decode(std::span<const std::uint8_t> item) {
  size_ = 0;
  if (output_.size() != kOutputLimit && !output_.resize(kOutputLimit))
    return CodecResult::outofmemory;

  ByteReader reader(item.data(), item.size());
  const std::int32_t count = reader.read16();
  if (count < 0)
    return CodecResult::failed;
  const auto wanted = std::size_t(count);

  NibbleReader nibbles(reader);
  std::uint8_t* const samples = output_.data() + kWaveHeaderSize;
  const std::size_t room = kOutputLimit - kWaveHeaderSize;
  std::uint8_t last = kSilence;
  std::size_t written = 0;
  while (written < wanted) {
    const int nibble = nibbles.read4();
    if (nibble < 0)
      break;
    if (nibble > 0) {
      if (written >= room)
        return CodecResult::failed;
      last = std::uint8_t(nibble * 16);
      samples[written++] = last;
      continue;
    }
    // A repeat: octal digits, most significant first, bit 3 marking another.
    std::size_t digits = 0;
    int countnibble = 0;
    do {
      countnibble = nibbles.read4();
      if (countnibble < 0)
        return CodecResult::failed;
      digits = digits * 8 + std::size_t(countnibble & 7);
      // Past any count word the repeat overshoots; stop before the value grows further.
      if (digits > kOutputLimit)
        return CodecResult::failed;
    } while (countnibble & 8);
    const std::size_t copies = digits + 3;
    if (written + copies > wanted || written + copies > room)
      return CodecResult::failed;
    for (std::size_t i = 0; i < copies; ++i)
      samples[written++] = last;
  }

  // One sample short is a known flaw of real items; anything else is damage.
  if (written + 1 < wanted)
    return CodecResult::failed;
  writewaveheader(output_.data(), std::uint32_t(written));
  size_ = kWaveHeaderSize + written;
  return CodecResult::ok;
}

} // namespace tobble
