#pragma once
// Measures a codec run and, in the same iterations, a memcpy of the bytes
// it produces: the counters give nanoseconds per unit (byte or pixel) of
// both and how many times the memcpy the codec takes. Register the
// benchmark with UseManualTime(): the time reported is the codec's alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace benchcodec {

struct Block {
  const std::uint8_t* data;
  std::size_t size;
};

template <typename Run>
void besidememcpy(benchmark::State& state, const std::vector<Block>& produced, const std::string& unit,
                  Run run) {
  using clock = std::chrono::steady_clock;
  std::size_t units = 0;
  for (const Block& block : produced)
    units += block.size;
  std::vector<std::uint8_t> target(65536);
  double runseconds = 0, copyseconds = 0;
  for (auto _ : state) {
    const auto start = clock::now();
    run();
    const auto middle = clock::now();
    for (const Block& block : produced) {
      std::memcpy(target.data(), block.data, block.size);
      benchmark::ClobberMemory();
    }
    const auto end = clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    runseconds += seconds;
    copyseconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(seconds);
  }
  const double total = static_cast<double>(units) * static_cast<double>(state.iterations());
  state.counters["ns_per_" + unit] = 1e9 * runseconds / total;
  state.counters["memcpy_ns_per_" + unit] = 1e9 * copyseconds / total;
  state.counters["x_memcpy"] = copyseconds > 0 ? runseconds / copyseconds : 0;
  state.counters[unit + "s"] = static_cast<double>(units);
}

} // namespace benchcodec
