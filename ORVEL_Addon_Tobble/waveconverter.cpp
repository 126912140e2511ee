#include "ORVEL_Addon_Tobble/waveconverter.h"

#include "ORVEL_Addon_Tobble/waveacm.h"
#include "ORVEL_Addon_Tobble/waveheader.h"
#include "platform/sound/wavechunks.h"

#include <cstring>
#include <optional>

namespace tobble {
namespace {

constexpr std::uint32_t kAllFixed = ACM_FORMATSUGGESTF_WFORMATTAG | ACM_FORMATSUGGESTF_NCHANNELS |
                                    ACM_FORMATSUGGESTF_NSAMPLESPERSEC | ACM_FORMATSUGGESTF_WBITSPERSAMPLE;

WAVEFORMATEX snd1format() {
  return {WAVE_FORMAT_PCM, 1, kSnd1SampleRate, kSnd1SampleRate, 1, 8, 0};
}

// The source format as an 18-byte block plus its extra bytes: a 16-byte body
// gains an empty cbSize; extra bytes must lie inside the chunk.
bool sourceformat(const sound::WaveChunks& chunks, ByteBuffer& format) {
  if (chunks.formatSize == 16) {
    if (!format.resize(sizeof(WAVEFORMATEX)))
      return false;
    std::memcpy(format.data(), chunks.format, 16);
    format.data()[16] = 0;
    format.data()[17] = 0;
    return true;
  }
  if (chunks.formatSize < sizeof(WAVEFORMATEX))
    return false;
  WAVEFORMATEX head;
  std::memcpy(&head, chunks.format, sizeof head);
  if (head.wFormatTag != WAVE_FORMAT_PCM && sizeof head + head.cbSize > chunks.formatSize)
    return false;
  return format.resize(chunks.formatSize, chunks.format);
}

} // namespace

CodecResult WavToSnd1Converter::convert(std::span<std::uint8_t> wave) {
  const auto chunks = sound::findWaveChunks(wave.data(), wave.size());
  ByteBuffer format;
  if (!chunks || !sourceformat(*chunks, format))
    return CodecResult::failed;
  const auto* source = reinterpret_cast<const WAVEFORMATEX*>(format.data());
  // The data chunk lies inside the caller's working copy, which may be written.
  const std::span<std::uint8_t> data(wave.data() + (chunks->data - wave.data()), chunks->dataSize);

  ByteBuffer samples;
  WAVEFORMATEX target = snd1format();
  if (!AcmConvert(source, target, kAllFixed, data, samples)) {
    // Formats that only decode to their own PCM take two steps.
    WAVEFORMATEX between{};
    between.wFormatTag = WAVE_FORMAT_PCM;
    ByteBuffer pcm;
    if (!AcmConvert(source, between, ACM_FORMATSUGGESTF_WFORMATTAG, data, pcm))
      return CodecResult::failed;
    target = snd1format();
    if (!AcmConvert(&between, target, kAllFixed, {pcm.data(), pcm.size()}, samples))
      return CodecResult::failed;
  }
  return encoder_.encode({samples.data(), samples.size()});
}

} // namespace tobble
