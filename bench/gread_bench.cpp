// Opening and saving a full-size synthetic graphics.dat: 563 items of the
// real file's sizes, about half of them compressed.

#include "core/graphics.h"
#include "core/messages.h"
#include "core/tobbleif.h"
#include "tests/fixtures/graphicsdat.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Stored "compressed" items expand by repeating their bytes: the bench
// measures the store, not the codec (lzw_bench does that).
core::ItemBytes doubled(const core::ItemBytes& stored) {
  core::ItemBytes out;
  out.reserve(2 * stored.size());
  for (std::uint8_t byte : stored)
    out.insert(out.end(), 2, byte);
  return out;
}

fixtures::GraphicsDat fullsizedat() {
  fixtures::GraphicsDat dat;
  for (int i = 0; i < 563; ++i) {
    // Item sizes of a real file: about 470 bytes on average, 10 KB at most.
    const std::size_t size = i < 6 ? 10000 : 200 + (i * 37) % 600;
    if (i % 2 == 0) {
      dat.items.push_back(fixtures::plainitem(fixtures::DatBytes(size, static_cast<std::uint8_t>(i))));
    } else {
      fixtures::DatBytes half(size / 2, static_cast<std::uint8_t>(i));
      dat.items.push_back(fixtures::compresseditem(half, static_cast<std::int32_t>(2 * half.size())));
    }
  }
  return dat;
}

std::string benchfile(const char* name) {
  return (std::filesystem::temp_directory_path() / ("orvel-bench-" + std::to_string(::getpid()) + name))
      .string();
}

void BM_OpenFullFile(benchmark::State& state) {
  const auto previousdecoder = core::setlzwdecoder(doubled);
  const auto previousmessages = core::setmessagehandler([](const std::string&, core::MessageIcon) {});
  core::graphics store;
  store.File = benchfile("-open.dat");
  fixtures::writefile(store.File, fullsizedat().bytes());
  for (auto _ : state)
    benchmark::DoNotOptimize(store.gread());
  std::filesystem::remove(store.File);
  core::setmessagehandler(previousmessages);
  core::setlzwdecoder(previousdecoder);
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_SaveFullFile(benchmark::State& state) {
  const auto previousdecoder = core::setlzwdecoder(doubled);
  core::graphics store;
  store.File = benchfile("-save.dat");
  fixtures::writefile(store.File, fullsizedat().bytes());
  if (!store.gread())
    state.SkipWithError("the synthetic file did not open");
  for (auto _ : state)
    store.gsave();
  std::filesystem::remove(store.File);
  core::setlzwdecoder(previousdecoder);
}
BENCHMARK(BM_SaveFullFile)->Unit(benchmark::kMillisecond);

} // namespace
