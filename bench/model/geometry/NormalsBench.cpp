/*
 * Times the normal computation of a bumpy surface of about 10000 or 100000 faces. Before timing,
 * every second face from index 0 gets sign '+' and its ear-clipped triangles. The face count is
 * passed as the complexity N.
 */
#include <benchmark/benchmark.h>

#include "fixtures/model/GeneratedSolids.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Triangulation.h"

// Normals of a surface whose concave faces carry their triangles.
static void BM_NormalisokSzamitasa(benchmark::State& state) {
  ProjectState st = fixtures::With(fixtures::BumpySurface(static_cast<int>(state.range(0))));
  auto& faces = st.Current().Lapok;
  for (std::size_t f = 0; f < faces.size(); f += 2) {
    faces[f].Elojel = '+';
    ClipEars(st, 0, static_cast<int>(f), ExtremePosition(st, 0, static_cast<int>(f)));
  }
  for (auto _ : state) {
    NormalisokSzamitasa(st, 0);
    benchmark::DoNotOptimize(st.Current().Csucsok.data());
  }
  state.counters["faces"] = static_cast<double>(faces.size());
  // With the face count as N, Complexity() fits the growth across the two sizes.
  state.SetComplexityN(static_cast<benchmark::IterationCount>(faces.size()));
}
BENCHMARK(BM_NormalisokSzamitasa)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
