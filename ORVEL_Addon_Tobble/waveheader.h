#pragma once
// The header of the WAVE files made from SND1 items: 8-bit mono PCM at
// 6,000 samples per second with a "fact" chunk, 58 bytes in all.

#include <cstddef>
#include <cstdint>

namespace tobble {

inline constexpr std::size_t kWaveHeaderSize = 58;
inline constexpr std::uint32_t kSnd1SampleRate = 6000;

// Writes the header of a file holding `samples` samples into out[0..57].
void writewaveheader(std::uint8_t* out, std::uint32_t samples);

} // namespace tobble
