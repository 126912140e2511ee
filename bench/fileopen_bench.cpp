// File > Open as the main window runs it, with the progress window shown:
// a 563-item file of real proportions, and a file of 32,767 small items
// (the most an open accepts). The counter "repaints" is how often the
// progress window was repainted in one open.

#include "bench/benchapplication.h"
#include "bench/countedmessages.h"
#include "bench/picturefile.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/progresswindow.h"
#include "mainwindow/mainwindow.h"
#include "platform/ui/listbox.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// 32,767 items of 8 bytes (about 400 KB) with the tables that decode; the
// picture items of the map hold one pixel each.
fixtures::GraphicsDat smallitemsdat() {
  fixtures::GraphicsDat dat;
  for (int i = 0; i < 32767; ++i) {
    fixtures::DatBytes bytes = fixtures::itembody(i);
    if (core::themapfile().gettype(i) == "IMG1")
      bytes = {0, 1, 0, 1, 0x05}; // width 1, height 1, one pixel of colour 5
    if (!picturebench::settable(bytes, i))
      bytes.resize(8, 0x5A);
    dat.items.push_back(fixtures::plainitem(bytes));
  }
  return dat;
}

class OpenRun {
public:
  OpenRun() {
    benchapp::application();
    if (codec_.ok())
      window_ = std::make_unique<mainwindow::MainWindow>();
  }
  ~OpenRun() {
    window_.reset();
    core::unloadprogresswindow();
    core::thegraphics().unload();
    std::filesystem::remove(file_);
  }
  bool usable() const { return window_ && window_->mapread(); }

  void measure(benchmark::State& state, const fixtures::GraphicsDat& dat, int expectedmessages) {
    fixtures::writefile(file_, dat.bytes());
    const QString path = QString::fromStdString(file_);
    int repaints = 0;
    messages_.reset();
    for (auto _ : state) {
      const int before = core::theprogresswindow().repaints();
      window_->openfile(path);
      repaints = core::theprogresswindow().repaints() - before;
    }
    state.counters["repaints"] = repaints;
    state.counters["rows"] = window_->ItemList->listcount();
    if (window_->ItemList->listcount() != static_cast<int>(dat.items.size()) ||
        messages_.count() != expectedmessages * static_cast<int>(state.iterations()))
      state.SkipWithError(
          ("the file did not open as expected: " + std::to_string(messages_.count()) + " messages").c_str());
  }

private:
  std::string file_ = picturebench::benchfile("-fileopen.dat");
  picturebench::CodecRegistration codec_;
  std::unique_ptr<mainwindow::MainWindow> window_;
  benchapp::CountedMessages messages_;
};

void BM_FileOpenRealProportions(benchmark::State& state) {
  OpenRun run;
  if (!run.usable()) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
    return;
  }
  run.measure(state, picturebench::realproportionsdat(), 0);
}
BENCHMARK(BM_FileOpenRealProportions)->Unit(benchmark::kMillisecond);

void BM_FileOpen32767SmallItems(benchmark::State& state) {
  OpenRun run;
  if (!run.usable()) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
    return;
  }
  // The one message: the count differs from 563.
  run.measure(state, smallitemsdat(), 1);
}
BENCHMARK(BM_FileOpen32767SmallItems)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
