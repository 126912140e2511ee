/*
 * Decodes sound in memory to floats and writes it as PCM into the caller's buffer. convertToPcm
 * passes blocks of frames through mixFrames and, when the rates differ, resampleBlock; a single
 * PcmWriter keeps the output position across blocks. probeFormat opens the same kind of image
 * without sound data to learn its shape.
 */
#include "platform/sound/pcmconverter.h"

#include "platform/sound/memorywave.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace sound {
namespace {

constexpr int kBlockFrames = 4096;

struct ResamplerDeleter {
  void operator()(SRC_STATE* state) const { src_delete(state); }
};
using Resampler = std::unique_ptr<SRC_STATE, ResamplerDeleter>;

// Writes normalised samples as PCM bytes until the output is full.
class PcmWriter {
public:
  PcmWriter(int bits, std::uint8_t* out, std::size_t capacity)
      : bits_(bits), out_(out), capacity_(capacity) {}

  // Samples that no longer fit are dropped without an error. A 16-bit sample needs both bytes
  // free, so none is split.
  void put(const float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (bits_ == 8) {
        if (written_ + 1 > capacity_)
          return;
        // -1.0 gives 0 and 0.0 gives 128; 1.0 would give 256 and is clamped to 255.
        const long v = std::lrint(double(samples[i]) * 128.0) + 128;
        out_[written_++] = std::uint8_t(std::clamp(v, 0L, 255L));
      } else {
        if (written_ + 2 > capacity_)
          return;
        const long v = std::clamp(std::lrint(double(samples[i]) * 32768.0), -32768L, 32767L);
        out_[written_++] = std::uint8_t(v & 0xFF);
        out_[written_++] = std::uint8_t((v >> 8) & 0xFF);
      }
    }
  }

  std::size_t written() const { return written_; }

private:
  int bits_;
  std::uint8_t* out_;
  std::size_t capacity_;
  std::size_t written_ = 0;
};

// The averaging path writes one float per frame, so outChannels must be 1 whenever it differs from
// inChannels; convertToPcm checks this. Stereo 0.5 and -0.25 mix to 0.125.
void mixFrames(const float* in, int inChannels, int outChannels, sf_count_t frames, float* out) {
  if (outChannels == inChannels) {
    std::copy(in, in + frames * inChannels, out);
    return;
  }
  for (sf_count_t f = 0; f < frames; ++f) {
    double sum = 0;
    for (int c = 0; c < inChannels; ++c)
      sum += in[f * inChannels + c];
    out[f] = float(sum / inChannels);
  }
}

// Feeds one block (or the end of the input) through the resampler.
bool resampleBlock(SRC_STATE* state, double ratio, int channels, const float* in, long frames,
                   bool endOfInput, std::vector<float>& scratch, PcmWriter& writer) {
  const long outFrames = long(scratch.size()) / channels;
  SRC_DATA step{};
  step.data_in = in;
  step.input_frames = frames;
  step.data_out = scratch.data();
  step.output_frames = outFrames;
  step.end_of_input = endOfInput ? 1 : 0;
  step.src_ratio = ratio;
  // A call may use only part of the input, so the loop moves on by what was used. At the end of
  // the input it also repeats until a call generates nothing, because the resampler still holds
  // frames from earlier input.
  for (;;) {
    if (src_process(state, &step) != 0)
      return false;
    writer.put(scratch.data(), std::size_t(step.output_frames_gen) * channels);
    step.data_in += step.input_frames_used * channels;
    step.input_frames -= step.input_frames_used;
    if (step.input_frames > 0)
      continue;
    if (!endOfInput || step.output_frames_gen == 0)
      return true;
  }
}

} // namespace

std::optional<DecodedShape> probeFormat(const std::uint8_t* format, std::size_t formatSize,
                                        std::size_t dataSize) {
  MemoryWave wave(format, formatSize, nullptr, dataSize);
  SF_INFO info;
  if (wave.open(info) == nullptr || info.channels <= 0 || info.samplerate <= 0)
    return std::nullopt;
  return DecodedShape{info.channels, info.samplerate, std::int64_t(info.frames)};
}

std::int64_t resampledFrames(std::int64_t frames, int fromRate, int toRate) {
  if (fromRate == toRate)
    return frames;
  // Halving the rate of 1000 frames gives 500 + 16 = 516; the 16 is headroom. Equal rates need
  // none, as convertToPcm then skips the resampler.
  return std::int64_t(std::ceil(double(frames) * toRate / fromRate)) + 16;
}

std::optional<std::size_t> convertToPcm(const std::uint8_t* format, std::size_t formatSize,
                                        const std::uint8_t* data, std::size_t dataSize,
                                        const WAVEFORMATEX& target, std::uint8_t* out, std::size_t capacity) {
  MemoryWave wave(format, formatSize, data, dataSize);
  SF_INFO info;
  SNDFILE* file = wave.open(info);
  if (file == nullptr || info.channels <= 0 || info.samplerate <= 0)
    return std::nullopt;
  const int inChannels = info.channels;
  const int outChannels = target.nChannels;
  if (outChannels != 1 && outChannels != inChannels)
    return std::nullopt;
  if (target.wBitsPerSample != 8 && target.wBitsPerSample != 16)
    return std::nullopt;

  const double ratio = double(target.nSamplesPerSec) / info.samplerate;
  Resampler resampler;
  if (target.nSamplesPerSec != std::uint32_t(info.samplerate)) {
    if (src_is_valid_ratio(ratio) == 0)
      return std::nullopt;
    int error = 0;
    // Mixing comes before resampling, so the state is made for the output channels and a mono
    // target resamples one channel only.
    resampler.reset(src_new(SRC_SINC_MEDIUM_QUALITY, outChannels, &error));
    if (!resampler)
      return std::nullopt;
  }

  PcmWriter writer(target.wBitsPerSample, out, capacity);
  std::vector<float> input(std::size_t(kBlockFrames) * inChannels);
  std::vector<float> mixed(std::size_t(kBlockFrames) * outChannels);
  // Room for one resampled block plus 64 spare frames: at a ratio of 0.5 that is 2048 + 64 = 2112
  // frames.
  std::vector<float> resampled(std::size_t(std::ceil(kBlockFrames * ratio) + 64) * std::size_t(outChannels));
  for (;;) {
    const sf_count_t frames = sf_readf_float(file, input.data(), kBlockFrames);
    // A failure partway gives nothing, though out may already hold bytes from earlier blocks.
    if (frames < 0 || sf_error(file) != SF_ERR_NO_ERROR)
      return std::nullopt;
    // A short block marks the end. When the length is an exact multiple of 4096, the next read
    // gives 0 frames, and that empty block still flushes the resampler.
    const bool last = frames < kBlockFrames;
    mixFrames(input.data(), inChannels, outChannels, frames, mixed.data());
    if (resampler) {
      if (!resampleBlock(resampler.get(), ratio, outChannels, mixed.data(), long(frames), last, resampled,
                         writer))
        return std::nullopt;
    } else {
      writer.put(mixed.data(), std::size_t(frames) * outChannels);
    }
    if (last)
      break;
  }
  return writer.written();
}

} // namespace sound
