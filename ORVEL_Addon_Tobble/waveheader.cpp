/*
 * Writes the fixed WAVE header field by field, each helper storing its value and returning the
 * position after it. Numbers are stored byte by byte, low byte first, whatever the machine's own
 * order.
 */
#include "ORVEL_Addon_Tobble/waveheader.h"

#include <cstring>

namespace tobble {
namespace {

std::uint8_t* putid(std::uint8_t* out, const char* id) {
  std::memcpy(out, id, 4);
  return out + 4;
}

std::uint8_t* put16(std::uint8_t* out, std::uint32_t value) {
  out[0] = std::uint8_t(value);
  out[1] = std::uint8_t(value >> 8);
  return out + 2;
}

std::uint8_t* put32(std::uint8_t* out, std::uint32_t value) {
  return put16(put16(out, value & 0xFFFF), value >> 16);
}

} // namespace

void writewaveheader(std::uint8_t* out, std::uint32_t samples) {
  out = putid(out, "RIFF");
  // The RIFF size leaves out its own 8 bytes: 58 - 8 = 50 header bytes plus the samples, so 6000
  // samples give 6050.
  out = put32(out, samples + 50);
  out = putid(out, "WAVE");
  out = putid(out, "fmt ");
  out = put32(out, 18);
  out = put16(out, 1); // PCM
  out = put16(out, 1); // mono
  out = put32(out, kSnd1SampleRate);
  out = put32(out, kSnd1SampleRate); // bytes per second
  out = put16(out, 1);               // block alignment
  out = put16(out, 8);               // bits per sample
  out = put16(out, 0);               // extra format bytes
  out = putid(out, "fact");
  out = put32(out, 4);
  out = put32(out, samples);
  out = putid(out, "data");
  put32(out, samples);
}

} // namespace tobble
