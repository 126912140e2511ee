// Drives the progress window as the four long runs do (open, list fill,
// Export All, Import All: their captions, titles, intervals and maxima) on a
// real display, with the thread busy and no event handled during each run.
// At the window's first appearance and in the middle of each run it prints
// a line for progresswindow_screenshots.sh and holds still long enough for a
// screenshot:
//   RUN first|middle  clientx clienty  titlex titley titlew titleh  barx bary barw barh  fill%
// (global coordinates of the client area, the title line and the bar).

#include "core/numbertext.h"
#include "core/progresswindow.h"

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds hold{800}; // long enough for a screenshot
constexpr milliseconds runtime{1500};

void report(const char* run, const char* moment, core::ProgressWindow& window, int percent) {
  const QPoint client = window.mapToGlobal(QPoint(0, 0));
  const QRect title = window.Title->geometry().translated(client);
  const QRect bar = window.ProgressA->geometry().translated(client);
  std::printf("%s %s %d %d %d %d %d %d %d %d %d %d %d\n", run, moment, client.x(), client.y(), title.x(),
              title.y(), title.width(), title.height(), bar.x(), bar.y(), bar.width(), bar.height(), percent);
  std::fflush(stdout);
  std::this_thread::sleep_for(hold);
}

struct Run {
  const char* name;
  const char* caption;
  std::string title; // "#" stands for the item number
  int interval;
  int maximum;
};

void drive(const Run& run, core::ProgressWindow& window) {
  window.setcaption(run.caption);
  window.settitle(run.title);
  window.show();
  window.setcurrent(0);
  window.setupdateinterval(static_cast<std::int16_t>(run.interval));
  window.setmax(static_cast<std::int16_t>(run.maximum));
  report(run.name, "first", window, 0);
  const auto step = runtime / run.maximum;
  for (int i = 0; i <= run.maximum; ++i) {
    const std::size_t hash = run.title.find('#');
    if (hash != std::string::npos)
      window.settitle(run.title.substr(0, hash + 1) + core::zeropad(i, 4) + run.title.substr(hash + 1));
    window.setcurrent(static_cast<std::int16_t>(i));
    if (i == run.maximum / 2)
      report(run.name, "middle", window, 100 * window.barvalue() / run.maximum);
    std::this_thread::sleep_for(step);
  }
  window.hide();
  // Between runs the program is back in its event loop.
  QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  core::ProgressWindow& window = core::theprogresswindow();
  const Run runs[] = {
      {"open", "Loading graphics.dat...", "Item #", 8, 563},
      {"listfill", "Loading graphics.dat...", "Adding items to list...", 10, 563},
      {"exportall", "Exporting graphics...", "Exporting graphics...", 8, 562},
      {"importall", "Importing graphics...", "Importing graphics...", 1, 100},
  };
  for (const Run& run : runs)
    drive(run, window);
  core::unloadprogresswindow();
  return 0;
}
