#pragma once
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// Figures the benchmarks that time whole processes print beside their runs.

// The middle run (the upper middle one of an even count); 0 without runs.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The machine's load over the last one and five minutes.
inline std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string one, five;
  in >> one >> five;
  return one + " " + five;
}
