// Filling the main window's item list with the 563 rows of a full file.

#include "bench/benchapplication.h"
#include "core/graphics.h"
#include "mainwindow/mainwindow.h"
#include "platform/ui/listbox.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

void BM_FillItemList(benchmark::State& state) {
  benchapp::application();
  core::graphics& store = core::thegraphics();
  store.setsize(563);
  store.numitems = 563;
  for (int i = 0; i < 563; ++i)
    store.setgitemsize(i, 200 + (i * 37) % 600);
  // The map the program ships, so that names and types are real ones.
  const char* source = std::getenv("ORVEL_SOURCE_DIR");
  const std::string map = std::string(source ? source : ORVEL_BENCH_SOURCE_DIR) + "/data/dm.map";
  auto window = std::make_unique<mainwindow::MainWindow>(map);
  for (auto _ : state)
    window->inititemlist();
  state.counters["rows"] = window->ItemList->listcount();
}
BENCHMARK(BM_FillItemList)->Unit(benchmark::kMillisecond);

} // namespace
