#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The time per iteration of each run of a benchmark, in milliseconds.
struct Timings {
  std::vector<double> Runs;
  double Mean() const {
    double sum = 0;
    for (double ms : Runs) sum += ms;
    return sum / static_cast<double>(Runs.size());
  }
  double Min() const { return *std::min_element(Runs.begin(), Runs.end()); }
  double Max() const { return *std::max_element(Runs.begin(), Runs.end()); }
  // "min-max" of the runs, a tenth of a millisecond shown below 100 ms.
  std::string Spread() const {
    char text[48];
    std::snprintf(text, sizeof text, Max() < 100 ? "%.1f-%.1f" : "%.0f-%.0f", Min(), Max());
    return text;
  }
};

// Remembers every run's time while printing as usual, by the benchmark's
// name and arguments ("BM_Name/1000").
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Timings> Milliseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Milliseconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)]
            .Runs.push_back(run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit));
    ConsoleReporter::ReportRuns(runs);
  }
};
