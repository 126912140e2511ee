#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "tests/fixtures/lzwencoder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Picture-like bytes: short runs over a 16-colour alphabet.
fixtures::Bytes pictureitem(std::size_t size) {
  std::mt19937 engine(42);
  std::uniform_int_distribution<int> colour(0, 15);
  std::uniform_int_distribution<int> length(1, 12);
  fixtures::Bytes bytes;
  while (bytes.size() < size)
    bytes.insert(bytes.end(), length(engine), static_cast<std::uint8_t>(colour(engine) * 17));
  bytes.resize(size);
  return bytes;
}

void expand(benchmark::State& state, const fixtures::Bytes& item) {
  const auto stream = fixtures::lzwcompress(item);
  auto decoder = std::make_unique<tobble::LzwDecoder>();
  for (auto _ : state) {
    const bool ok = decoder->expand(stream);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(decoder->output().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * item.size()));
}

void BM_LzwExpandTenKilobyteItem(benchmark::State& state) {
  expand(state, pictureitem(10 * 1024));
}

// One long run of a single byte, without the run stage: the longest dictionary strings.
void BM_LzwExpandLongestStrings(benchmark::State& state) {
  const fixtures::Bytes characters(65000, 0x41);
  const auto stream = fixtures::lzwencode(characters);
  auto decoder = std::make_unique<tobble::LzwDecoder>();
  for (auto _ : state) {
    const bool ok = decoder->expand(stream);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * characters.size()));
}

} // namespace

BENCHMARK(BM_LzwExpandTenKilobyteItem);
BENCHMARK(BM_LzwExpandLongestStrings);
