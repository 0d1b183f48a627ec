/*
 * Times LapIranyitasTerjesztes from face 0 over FlippedGrid solids built with 10,000 and 100,000,
 * and reports the face count as the complexity N.
 */
#include <benchmark/benchmark.h>

#include "fixtures/model/GeneratedSolids.h"
#include "model/geometry/Orientability.h"

// Marking every face of a grid, half of whose faces run the wrong way.
static void BM_Orientability(benchmark::State& state) {
  ProjectState st = fixtures::With(fixtures::FlippedGrid(static_cast<int>(state.range(0))));
  const std::size_t faces = st.Current().Lapok.size();
  for (auto _ : state) {
    // Every face is reset and face 0 reseeded on each pass, so each iteration starts from the same
    // marks.
    st.LapIranyitas.assign(faces, OrientationUnvisited);
    st.LapIranyitas[0] = OrientationKeep;
    benchmark::DoNotOptimize(LapIranyitasTerjesztes(st, 0));
  }
  state.counters["faces"] = static_cast<double>(faces);
  state.SetComplexityN(static_cast<benchmark::IterationCount>(faces));
}
BENCHMARK(BM_Orientability)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
