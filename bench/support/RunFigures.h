#pragma once
#include <algorithm>
#include <cstdio>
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

// Prints the median of the runs and their spread, least to most.
inline void PrintMedian(const char* what, const std::vector<double>& values, const char* unit) {
  if (values.empty()) return;
  const auto [least, most] = std::minmax_element(values.begin(), values.end());
  std::printf("  %-30s median %9.1f %s  spread %9.1f-%-9.1f\n", what, Median(values), unit, *least, *most);
}

// Prints our figure over the peer's against the target, "ok" or "OVER".
inline void PrintRatio(const char* what, double ours, double peer, double target) {
  const double ratio = ours / peer;
  std::printf("  %-30s %8.3f  target %.2f  %s\n", what, ratio, target, ratio <= target ? "ok" : "OVER");
}
