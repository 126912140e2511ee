// One repaint of the shown progress window as a long run causes it: the bar
// moves by one and the title line changes ("Creating bitmap #0001...").

#include "bench/benchapplication.h"
#include "core/numbertext.h"
#include "core/progresswindow.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ProgressWindowRepaint(benchmark::State& state) {
  benchapp::application();
  core::ProgressWindow& window = core::theprogresswindow();
  window.setcaption("Loading graphics.dat...");
  window.show();
  window.setupdateinterval(1);
  window.setmax(32767);
  std::int16_t position = 0;
  for (auto _ : state) {
    if (++position == 32767) {
      position = 1;
      window.setmax(32767);
    }
    window.settitle("Creating bitmap #" + core::zeropad(position, 4) + "...");
    window.setcurrent(position);
  }
  window.hide();
  core::unloadprogresswindow();
}
BENCHMARK(BM_ProgressWindowRepaint);

} // namespace
