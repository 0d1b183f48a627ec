/*
 * Times ear clipping of one star-shaped face of 100 or 10000 corners and reports the triangle
 * count of the last run.
 */
#include <benchmark/benchmark.h>

#include "fixtures/model/GeneratedSolids.h"
#include "model/geometry/Triangulation.h"

// Ear clipping of one star-shaped concave face.
static void BM_EarClipping(benchmark::State& state) {
  ProjectState st = fixtures::With(fixtures::Star(static_cast<int>(state.range(0))));
  // The start corner is found once, outside the timing, and each iteration clips the same face
  // from it.
  const int start = ExtremePosition(st, 0, 0);
  for (auto _ : state) {
    ClipEars(st, 0, 0, start);
    benchmark::DoNotOptimize(st.Current().Lapok[0].Haromszogek.data());
  }
  state.counters["triangles"] = static_cast<double>(st.Current().Lapok[0].Haromszogek.size());
}
BENCHMARK(BM_EarClipping)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
