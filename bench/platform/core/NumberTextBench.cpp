#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

std::vector<double> Coordinates() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-100.0f, 100.0f);
  std::vector<double> values(4096);
  for (auto& v : values) v = value(random);
  return values;
}

// Formats a cycle of typical coordinates with one of the formatters.
template <class Format>
void FormatCoordinates(benchmark::State& state, Format format) {
  const auto values = Coordinates();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(format(values[i++ & 4095]));
}

// Every table cell and every exported coordinate goes through this.
void BM_FormatFixedSixDecimals(benchmark::State& state) {
  FormatCoordinates(state, [](double v) { return FormatFixed(v, 6); });
}
BENCHMARK(BM_FormatFixedSixDecimals);

void BM_FormatFixedExactSixDecimals(benchmark::State& state) {
  FormatCoordinates(state, [](double v) { return FormatFixedExact(v, 6); });
}
BENCHMARK(BM_FormatFixedExactSixDecimals);

// Movie.BYU writes every coordinate in exponent form.
void BM_FormatExponentSixDigits(benchmark::State& state) {
  FormatCoordinates(state, [](double v) { return FormatExponent(v, 6, 2); });
}
BENCHMARK(BM_FormatExponentSixDigits);

// Float cells show their values in general form.
void BM_FormatGeneral(benchmark::State& state) {
  FormatCoordinates(state, [](double v) { return FormatGeneral(v); });
}
BENCHMARK(BM_FormatGeneral);

}  // namespace
