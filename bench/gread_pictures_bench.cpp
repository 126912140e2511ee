// Opening a full-size graphics.dat with every picture item decoded into its
// picture through the codec library, and every compressible item expanded by it.

#include "bench/picturefile.h"
#include "core/graphics.h"
#include "core/messages.h"

#include <benchmark/benchmark.h>

namespace {

// Writes one synthetic file, then times repeated opens of it into the same store. Messages are
// counted instead of shown, and the store left by the last open supplies the picture count. The
// early return comes before the handler is replaced, so it has nothing to restore.
void BM_OpenFullFileWithPictures(benchmark::State& state) {
  picturebench::CodecRegistration codec;
  if (!codec.ok() || !picturebench::readmap()) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
    return;
  }
  int failed = 0;
  const auto previousmessages =
      core::setmessagehandler([&failed](const std::string&, core::MessageIcon) { ++failed; });
  core::graphics store;
  store.File = picturebench::benchfile("-pictures.dat");
  const fixtures::GraphicsDat dat = picturebench::picturedat();
  fixtures::writefile(store.File, dat.bytes());
  double compressed = 0;
  for (const fixtures::DatItem& item : dat.items)
    compressed += item.storedsize != item.expandedsize ? 1 : 0;
  state.counters["compressed"] = compressed;
  for (auto _ : state)
    benchmark::DoNotOptimize(store.gread());
  state.counters["pictures"] = 0;
  for (int i = 0; i < store.numitems; ++i)
    state.counters["pictures"] += store.getgbitmapwidth(i) > 0 ? 1 : 0;
  // The count runs over all iterations, so a single message in one open marks the whole run as
  // failed.
  if (failed > 0)
    state.SkipWithError("some pictures did not decode");
  store.unload();
  std::filesystem::remove(store.File);
  // The counting handler holds a reference to the local failed, so it must be replaced before this
  // function returns.
  core::setmessagehandler(previousmessages);
}
BENCHMARK(BM_OpenFullFileWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
