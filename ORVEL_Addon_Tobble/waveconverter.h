#pragma once
// Turns WAVE files of any format the conversion layer reads into SND1 items.

#include "ORVEL_Addon_Tobble/snd1decoder.h"
#include "ORVEL_Addon_Tobble/snd1encoder.h"

#include <cstdint>
#include <span>

namespace tobble {

class WavToSnd1Converter {
public:
  // The file is converted to 8-bit mono PCM at 6,000 samples per second,
  // directly or through the PCM form suggested for its format, then encoded.
  CodecResult convert(std::span<std::uint8_t> wave);
  std::span<const std::uint8_t> output() const { return encoder_.output(); }

private:
  Snd1Encoder encoder_;
};

} // namespace tobble
