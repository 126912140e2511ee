// Sound conversions at the largest item: both directions fill one
// 65,536-byte output in a single pass.

#include "ORVEL_Addon_Tobble/snd1decoder.h"
#include "ORVEL_Addon_Tobble/snd1encoder.h"
#include "ORVEL_Addon_Tobble/waveconverter.h"
#include "tests/platform/sound/testwaves.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// 65,000 samples: runs of one to forty equal levels between noisy stretches.
std::vector<std::uint8_t> mixedsamples() {
  std::mt19937 random(3);
  std::vector<std::uint8_t> samples;
  while (samples.size() < 65000) {
    const std::size_t run = 1 + random() % 40;
    samples.insert(samples.end(), std::min(run, 65000 - samples.size()), std::uint8_t(random()));
  }
  return samples;
}

void BM_Snd1Encode(benchmark::State& state) {
  const auto samples = mixedsamples();
  tobble::Snd1Encoder encoder;
  for (auto _ : state)
    benchmark::DoNotOptimize(encoder.encode(samples));
  state.SetBytesProcessed(std::int64_t(state.iterations() * samples.size()));
}
BENCHMARK(BM_Snd1Encode);

void BM_Snd1Decode(benchmark::State& state) {
  tobble::Snd1Encoder encoder;
  encoder.encode(mixedsamples());
  const std::vector<std::uint8_t> item(encoder.output().begin(), encoder.output().end());
  tobble::Snd1Decoder decoder;
  for (auto _ : state)
    benchmark::DoNotOptimize(decoder.decode(item));
  state.SetBytesProcessed(std::int64_t(state.iterations() * 65000));
}
BENCHMARK(BM_Snd1Decode);

// Ten seconds of CD-quality stereo, resampled and mixed down to one item.
void BM_WaveToSnd1(benchmark::State& state) {
  auto wave = testwaves::encodeWave(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                                    testwaves::sine(2, 44100, 440, 0.5, 441000));
  tobble::WavToSnd1Converter converter;
  for (auto _ : state)
    benchmark::DoNotOptimize(converter.convert(wave));
  state.SetBytesProcessed(std::int64_t(state.iterations() * wave.size()));
}
BENCHMARK(BM_WaveToSnd1)->Unit(benchmark::kMillisecond);

} // namespace
