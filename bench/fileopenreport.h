#pragma once
// The counters of the File > Open benchmarks, and the check that every open
// of the run filled the list as expected.

#include "bench/openrun.h"

#include <benchmark/benchmark.h>

#include <string>

namespace benchapp {

class OpenReport {
public:
  OpenReport(int rows, int messages) : rows_(rows), messages_(messages) {}

  void add(const OpenResult& result) {
    last_ = result;
    if (result.rows != rows_ || result.messages != messages_)
      failure_ = "the file did not open as expected: " + std::to_string(result.rows) + " rows, " +
                 std::to_string(result.messages) + " messages";
  }

  void finish(benchmark::State& state) const {
    state.counters["repaints"] = last_.repaints;
    state.counters["frames"] = last_.frames;
    state.counters["rows"] = last_.rows;
    if (!failure_.empty())
      state.SkipWithError(failure_.c_str());
  }

private:
  int rows_;
  int messages_;
  OpenResult last_;
  std::string failure_;
};

} // namespace benchapp
