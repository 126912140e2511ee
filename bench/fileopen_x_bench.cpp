// File > Open of the file of real proportions through the real main window
// under an X server with a window manager, beside the offscreen run of
// fileopen_bench.cpp: what the offscreen platform hides (the progress
// window's drawing on a real display, the window manager's answers) is what
// the user waits for. The benchmark starts Xvfb and openbox itself, and skips
// with a message saying so when they are not installed. The opens run in a
// child process (this program again, on the xcb platform of that display),
// which times each one from the Open entry to the program idle and reports
// it back.

#include "bench/fileopenreport.h"
#include "bench/fileopenx.h"
#include "bench/openrun.h"
#include "bench/xsession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sstream>

namespace benchapp {

int servefileopens() {
  OpenRun run;
  if (!run.usable()) {
    std::printf("unusable\n");
    return 1;
  }
  run.writefile(picturebench::realproportionsdat());
  run.showwindow();
  std::printf("ready\n");
  std::fflush(stdout);
  char line[64];
  while (std::fgets(line, sizeof line, stdin) && std::strcmp(line, "open\n") == 0) {
    const OpenResult result = run.open();
    std::printf("%lld %d %d %d %d\n", static_cast<long long>(result.nanoseconds), result.repaints,
                result.frames, result.rows, result.messages);
    std::fflush(stdout);
  }
  return 0;
}

} // namespace benchapp

namespace {

using std::chrono::seconds;

void BM_FileOpenRealProportionsOnX(benchmark::State& state) {
  const benchapp::XSession session;
  if (!session.problem().empty()) {
    state.SkipWithError(session.problem().c_str());
    return;
  }
  benchapp::ChildProcess opener("/proc/self/exe", {benchapp::fileopenxchild},
                                {"DISPLAY=" + session.display(), "QT_QPA_PLATFORM=xcb"}, true);
  const std::optional<std::string> ready = opener.receive(seconds(60));
  if (ready != "ready") {
    state.SkipWithError(ready == "unusable"
                            ? "needs the built codec library, regsvr and dm.map beside the benchmark"
                            : "the program did not start on the X server");
    return;
  }
  benchapp::OpenReport report(563, 0);
  for (auto _ : state) {
    std::optional<std::string> answer;
    if (opener.send("open"))
      answer = opener.receive(seconds(30));
    if (!answer) {
      state.SkipWithError("the program on the X server did not answer");
      return;
    }
    std::istringstream fields(*answer);
    long long nanoseconds = 0;
    benchapp::OpenResult result;
    fields >> nanoseconds >> result.repaints >> result.frames >> result.rows >> result.messages;
    report.add(result);
    state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
  }
  report.finish(state);
}
BENCHMARK(BM_FileOpenRealProportionsOnX)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
