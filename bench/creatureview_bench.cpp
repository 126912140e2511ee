// A full redraw of the creature placement view (Monster Group Info) at D1,
// every one of the five points drawn, on a file of real proportions: the
// background at 200 %, the distance palette and five sprites at twice their
// size.

#include "bench/benchapplication.h"
#include "bench/picturefile.h"
#include "core/graphics.h"
#include "core/messages.h"
#include "editors/placement/creaturegraphicinfoeditor.h"
#include "mainwindow/mainwindow.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/listbox.h"
#include "platform/ui/messagebox.h"
#include "tables/gametables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_RedrawCreatureViewAtD1(benchmark::State& state) {
  benchapp::application();
  picturebench::CodecRegistration codec;
  const auto previousbox =
      ui::setmessageprovider([](const ui::MessageRequest&) { return ui::MessageResult::ok; });
  const auto previousmessages = core::setmessagehandler([](const std::string&, core::MessageIcon) {});
  auto window = codec.ok() ? std::make_unique<mainwindow::MainWindow>() : nullptr;
  const std::string file = picturebench::benchfile("-creatureview.dat");
  if (window && window->mapread()) {
    fixtures::writefile(file, picturebench::realproportionsdat().bytes());
    window->openfile(QString::fromStdString(file));
  }
  if (!window || core::thegraphics().numitems != 563) {
    state.SkipWithError("needs the built codec library, regsvr and dm.map beside the benchmark");
  } else {
    // Group 0 at "D1 Center": five points across the view.
    tables::file558& live = tables::gametables().f558;
    tables::drawlocgroup points;
    const int spots[5][2] = {{40, 100}, {184, 100}, {160, 124}, {64, 124}, {112, 112}};
    for (std::int16_t p = 1; p <= 5; ++p) {
      points.setloc(p, 1, static_cast<std::uint8_t>(spots[p - 1][0]));
      points.setloc(p, 2, static_cast<std::uint8_t>(spots[p - 1][1]));
    }
    live.setcreaturegroup(1, 7, points);
    editors::CreatureGraphicInfoEditor editor;
    editor.init();
    editor.CGLocationList->setlistindex(6);
    for (ui::CheckBox* draw : editor.Draw)
      draw->setvalue(1);
    for (auto _ : state)
      editor.update();
    state.counters["sprite width"] = core::thegraphics().getgbitmapwidth(editor.selectedimage);
    state.counters["sprite height"] = core::thegraphics().getgbitmapheight(editor.selectedimage);
  }
  window.reset();
  core::thegraphics().unload();
  std::filesystem::remove(file);
  core::setmessagehandler(previousmessages);
  ui::setmessageprovider(previousbox);
}
BENCHMARK(BM_RedrawCreatureViewAtD1)->Unit(benchmark::kMicrosecond);

} // namespace
