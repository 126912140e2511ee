// A redraw of a dungeon-view-sized scene: ceiling and floor at 200 % and 20
// sprites drawn with a transparent colour, onto a 448 x 272 surface.

#include "bench/picturefile.h"
#include "core/graphics.h"
#include "core/messages.h"

#include <benchmark/benchmark.h>

namespace {

// Writes a synthetic file and opens it through a graphics store of its own, then times the drawing
// alone: file, surface and palette are ready before the loop starts.
void BM_RedrawDungeonView(benchmark::State& state) {
  picturebench::CodecRegistration codec;
  if (!codec.ok() || !picturebench::readmap()) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
    return;
  }
  // Messages are swallowed so that none can interrupt the run.
  const auto previousmessages = core::setmessagehandler([](const std::string&, core::MessageIcon) {});
  core::graphics store;
  store.File = picturebench::benchfile("-draw.dat");
  fixtures::writefile(store.File, picturebench::picturedat().bytes());
  if (!store.gread()) {
    state.SkipWithError("the synthetic file did not open");
    return;
  }
  HDC surface = CreateCompatibleDC(nullptr);
  HBITMAP pixels = CreateCompatibleBitmap(surface, 448, 272);
  HGDIOBJ previous = SelectObject(surface, pixels);
  store.curPalette = store.gPALETTE_MAIN;

  for (auto _ : state) {
    store.stretchbmpby(surface, picturebench::ceilingitem, 0, 0, 0, 0, 200, 200);
    store.stretchbmpby(surface, picturebench::flooritem, 0, 132, 0, 0, 200, 200);
    for (int s = 0; s < picturebench::spritecount; ++s) {
      // The remainders scatter the sprites yet keep each 96 x 80 one on the surface: x is at most
      // 351 and 351 + 96 = 447, y at most 189 and 189 + 80 = 269. Sprite 7 lands at 371 % 352 =
      // 19, 203 % 190 = 13.
      const int x = (s * 53) % 352;
      const int y = (s * 29) % 190;
      store.stretchtransparentbmpsrc(surface, picturebench::firstsprite + s, x, y, 96, 80, 0, 0, 48, 40, 10);
    }
  }
  benchmark::DoNotOptimize(GetPixel(surface, 10, 10));

  // The bitmap must be out of the device context before it can be deleted.
  SelectObject(surface, previous);
  DeleteObject(pixels);
  DeleteDC(surface);
  store.unload();
  std::filesystem::remove(store.File);
  core::setmessagehandler(previousmessages);
}
BENCHMARK(BM_RedrawDungeonView)->Unit(benchmark::kMicrosecond);

} // namespace
