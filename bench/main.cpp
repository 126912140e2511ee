// The benchmark program: Google Benchmark's runner, or the child mode that the
// benchmark on an X server starts.

#include "bench/fileopenx.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], benchapp::fileopenxchild) == 0)
    return benchapp::servefileopens();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
