/*
 * Builds WAVE byte images in two ways. Hand-built ones go from pcmFormat through pcmWave to
 * riffImage, which frames the chunks and can also write false lengths or leave out padding to make
 * damaged input. encodeWave instead gives libsndfile a set of callbacks over a growing byte
 * vector, and sine makes samples in the interleaved form that it takes.
 */
#pragma once

// Small WAVE images for sound tests: chunk by chunk by hand, or encoded by
// libsndfile into memory.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace testwaves {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first and drops everything above 16 bits: 0x12345 gives 0x45, 0x23.
inline void putLe16(Bytes& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

// The low half goes first, so all four bytes are in little-endian order: 6000 (0x1770) gives 0x70,
// 0x17, 0, 0.
inline void putLe32(Bytes& out, std::uint32_t v) {
  putLe16(out, v & 0xFFFF);
  putLe16(out, v >> 16);
}

struct Chunk {
  // Written as it stands with no check of its length; any other count would shift the fields after
  // it.
  std::string id; // four characters
  Bytes body;
  std::optional<std::uint32_t> claimedLength = {}; // written instead of body.size()
  bool pad = true;                                 // pad byte after an odd body
};

// "RIFF", size (claimed or true), "WAVE", then the chunks in order.
inline Bytes riffImage(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> claimedRiffSize = {}) {
  Bytes body;
  for (const Chunk& chunk : chunks) {
    body.insert(body.end(), chunk.id.begin(), chunk.id.end());
    // The length leaves out the pad byte: a 3-byte body is written with length 3 but takes up 4
    // bytes.
    putLe32(body, chunk.claimedLength.value_or(std::uint32_t(chunk.body.size())));
    body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    if (chunk.pad && chunk.body.size() % 2 == 1)
      body.push_back(0);
  }
  Bytes out{'R', 'I', 'F', 'F'};
  // Counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself. A 16-byte
  // format and a 3-byte data body give 4 + 24 + 12 = 40.
  putLe32(out, claimedRiffSize.value_or(std::uint32_t(4 + body.size())));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The 16-byte "fmt " body of plain PCM.
inline Bytes pcmFormat(int channels, int rate, int bits) {
  // Bytes in one frame: 2 channels of 16 bits give 4.
  const int blockAlign = channels * bits / 8;
  Bytes out;
  out.reserve(16);
  putLe16(out, 1);                                // format tag: PCM
  putLe16(out, std::uint32_t(channels));          // channels
  putLe32(out, std::uint32_t(rate));              // samples per second
  putLe32(out, std::uint32_t(rate * blockAlign)); // bytes per second
  putLe16(out, std::uint32_t(blockAlign));        // block alignment
  putLe16(out, std::uint32_t(bits));              // bits per sample
  return out;
}

// The samples are raw bytes already in the given format; their count is not checked against the
// frame size.
inline Bytes pcmWave(int channels, int rate, int bits, const Bytes& samples) {
  return riffImage({{"fmt ", pcmFormat(channels, rate, bits)}, {"data", samples}});
}

// Encodes interleaved samples (-1..1) with libsndfile, e.g.
// SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM.
inline Bytes encodeWave(int format, int channels, int rate, const std::vector<float>& samples) {
  struct Memory {
    Bytes bytes;
    sf_count_t position = 0;
  } memory;
  // SF_VIRTUAL_IO fixes the order: length, seek, read, write, tell. The lambdas capture nothing,
  // so they convert to plain function pointers and reach the Memory through the user pointer.
  SF_VIRTUAL_IO io{[](void* m) -> sf_count_t { return sf_count_t(static_cast<Memory*>(m)->bytes.size()); },
                   [](sf_count_t offset, int whence, void* m) -> sf_count_t {
                     auto* mem = static_cast<Memory*>(m);
                     const sf_count_t base = whence == SEEK_SET   ? 0
                                             : whence == SEEK_CUR ? mem->position
                                                                  : sf_count_t(mem->bytes.size());
                     mem->position = base + offset;
                     return mem->position;
                   },
                   [](void* ptr, sf_count_t count, void* m) -> sf_count_t {
                     auto* mem = static_cast<Memory*>(m);
                     // A read stops at the end of the bytes: at position 90 of 100, a request for
                     // 32 gives 10. The lower bound of 0 covers a position past the end.
                     const sf_count_t n = std::max<sf_count_t>(
                         0, std::min(count, sf_count_t(mem->bytes.size()) - mem->position));
                     std::memcpy(ptr, mem->bytes.data() + mem->position, std::size_t(n));
                     mem->position += n;
                     return n;
                   },
                   [](const void* ptr, sf_count_t count, void* m) -> sf_count_t {
                     auto* mem = static_cast<Memory*>(m);
                     // The vector only ever grows, because an encoder may seek back to rewrite its
                     // header and the data after it must stay.
                     const std::size_t end = std::size_t(mem->position + count);
                     if (mem->bytes.size() < end)
                       mem->bytes.resize(end);
                     std::memcpy(mem->bytes.data() + mem->position, ptr, std::size_t(count));
                     mem->position += count;
                     return count;
                   },
                   [](void* m) -> sf_count_t { return static_cast<Memory*>(m)->position; }};
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = format;
  // A format, channel count or rate that libsndfile refuses gives a null handle, and the caller
  // gets an empty image.
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
  if (file == nullptr)
    return {};
  // The count is in frames, so an incomplete last frame is left out: 7 stereo samples write 3
  // frames.
  sf_writef_float(file, samples.data(), sf_count_t(samples.size() / std::size_t(channels)));
  // Closing flushes the encoder and completes the header, so the bytes may be taken only
  // afterwards.
  sf_close(file);
  return memory.bytes;
}

// A sine of `frames` frames, the same on every channel.
inline std::vector<float> sine(int channels, int rate, double frequency, double amplitude, int frames) {
  // Frame f lies at f / rate seconds: 1500 Hz at a rate of 6000 runs through 0, amplitude, 0,
  // -amplitude.
  std::vector<float> out;
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      out.push_back(float(amplitude * std::sin(2 * M_PI * frequency * f / rate)));
  return out;
}

} // namespace testwaves
