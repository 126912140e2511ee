// Export All and Import All of the import/export manager on a 563-item
// graphics.dat of real proportions (picturebench::realproportionsdat), every
// picture item a real IMG1 picture. The counter "repaints" is how often the progress window
// was repainted in one run: at its update interval only, never per event.
//
// The work folder lies in the system's temporary folder, which must be on a
// disk that syncs (not a RAM disk) for the figures to mean anything. Every
// run after the first replaces the files of the one before, as a user's
// repeated exports do. BM_ExportAllOneSyncPerFile writes the same files one
// by one, each made durable on its own, for comparison.

#include "bench/benchapplication.h"
#include "bench/countedmessages.h"
#include "bench/picturefile.h"
#include "core/filebytes.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/messages.h"
#include "core/progresswindow.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/itempalette.h"
#include "platform/ui/messagebox.h"

#include <QDir>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The full file opened into the item store, the manager on a work folder of
// its own, and every message counted instead of shown.
class ManagerRun {
public:
  ManagerRun() : file_(picturebench::benchfile("-manager.dat")), work_(picturebench::benchfile("-work/")) {
    benchapp::application();
    if (!codec_.ok() || !picturebench::readmap())
      return;
    fixtures::writefile(file_, picturebench::realproportionsdat().bytes());
    core::graphics& store = core::thegraphics();
    store.File = file_;
    if (!store.gread())
      return;
    store.curPalette = store.gPALETTE_MAIN;
    QDir().mkpath(QString::fromStdString(work_));
    manager_.reset(new mainwindow::ImportManager);
    manager_->init(QString::fromStdString(work_));
  }
  ~ManagerRun() {
    manager_.reset();
    core::unloadprogresswindow();
    core::thegraphics().unload();
    QDir(QString::fromStdString(work_)).removeRecursively();
    std::filesystem::remove(file_);
  }

  // Why the run cannot be measured, or nullptr.
  const char* unusable() const {
    return manager_ ? nullptr : "needs the built codec library, regsvr and dm.map beside the benchmark";
  }
  mainwindow::ImportManager& manager() { return *manager_; }
  int messages() const { return messages_.count(); }

private:
  std::string file_;
  std::string work_;
  picturebench::CodecRegistration codec_;
  std::unique_ptr<mainwindow::ImportManager> manager_;
  benchapp::CountedMessages messages_;
};

// One click of the button, with the progress window's repaints it caused.
void measure(benchmark::State& state, ManagerRun& run, QPushButton* button) {
  int repaints = 0;
  for (auto _ : state) {
    const int before = core::theprogresswindow().repaints();
    button->click();
    repaints = core::theprogresswindow().repaints() - before;
  }
  state.counters["repaints"] = repaints;
  if (run.messages() > 0)
    state.SkipWithError("a run reported a failure");
}

void BM_ExportAll(benchmark::State& state) {
  ManagerRun run;
  if (const char* why = run.unusable()) {
    state.SkipWithError(why);
    return;
  }
  measure(state, run, run.manager().ExportAll);
}
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMillisecond);

void BM_ExportAllOneSyncPerFile(benchmark::State& state) {
  ManagerRun run;
  if (const char* why = run.unusable()) {
    state.SkipWithError(why);
    return;
  }
  mainwindow::ImportManager& manager = run.manager();
  const core::graphics& store = core::thegraphics();
  for (auto _ : state) {
    for (int i = 0; i < store.numitems; ++i) {
      const bool picture = core::themapfile().gettype(i) == core::mapfile::picturetype;
      core::writewholefile((manager.WorkDirectory + mainwindow::exportfilename(i)).toStdString(),
                           picture ? mainwindow::itempicturefile(i) : store.rawfile(i));
    }
  }
}
BENCHMARK(BM_ExportAllOneSyncPerFile)->Unit(benchmark::kMillisecond);

void BM_ImportAll(benchmark::State& state) {
  ManagerRun run;
  if (const char* why = run.unusable()) {
    state.SkipWithError(why);
    return;
  }
  run.manager().ExportAll->click();
  measure(state, run, run.manager().ImportAll);
}
BENCHMARK(BM_ImportAll)->Unit(benchmark::kMillisecond);

} // namespace
