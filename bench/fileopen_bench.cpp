// File > Open as the main window runs it, with the progress window shown:
// a 563-item file of real proportions, and a file of 32,767 small items
// (the most an open accepts), on the platform of the benchmark program
// (offscreen). fileopen_x_bench.cpp runs the first under an X server. The
// counter "repaints" is how often the progress window's schedule repainted
// it in one open, "frames" how often of those it was drawn on screen.

#include "bench/fileopenreport.h"
#include "bench/openrun.h"
#include "core/mapfile.h"

#include <benchmark/benchmark.h>

namespace {

// 32,767 items of 8 bytes (about 400 KB) with the tables that decode; the
// picture items of the map hold one pixel each.
fixtures::GraphicsDat smallitemsdat() {
  fixtures::GraphicsDat dat;
  for (int i = 0; i < 32767; ++i) {
    fixtures::DatBytes bytes = fixtures::itembody(i);
    if (core::themapfile().gettype(i) == core::mapfile::picturetype)
      bytes = {0, 1, 0, 1, 0x05}; // width 1, height 1, one pixel of colour 5
    if (!picturebench::settable(bytes, i))
      bytes.resize(8, 0x5A);
    dat.items.push_back(fixtures::plainitem(bytes));
  }
  return dat;
}

// builddat runs once the main window has read the map, which the files follow.
template <typename Build> void measure(benchmark::State& state, Build builddat, int expectedmessages) {
  benchapp::OpenRun run;
  if (!run.usable()) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
    return;
  }
  const fixtures::GraphicsDat dat = builddat();
  run.writefile(dat);
  benchapp::OpenReport report(static_cast<int>(dat.items.size()), expectedmessages);
  for (auto _ : state)
    report.add(run.open());
  report.finish(state);
}

void BM_FileOpenRealProportions(benchmark::State& state) {
  measure(state, picturebench::realproportionsdat, 0);
}
BENCHMARK(BM_FileOpenRealProportions)->Unit(benchmark::kMillisecond);

void BM_FileOpen32767SmallItems(benchmark::State& state) {
  // The one message: the count differs from 563.
  measure(state, smallitemsdat, 1);
}
BENCHMARK(BM_FileOpen32767SmallItems)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
