#include <benchmark/benchmark.h>

#include "constructions/core/revolution/SolidOfRevolution.h"
#include "fixtures/TextlessHost.h"
#include "model/editing/EdgesFromFaces.h"

// Tools > Insert Edges on the Basis of Faces on a solid of revolution built
// without edges, the whole command as the user runs it (edge table refill
// included). 150 x 150 (11,102 vertices, 11,250 faces, 22,350 edges made)
// costs at most 2.5 times 150 x 75: the sides are looked up in an index, not
// by a scan of every edge per side.

namespace {

ProjectState Revolution(int n, int m) {
  ProjectState state;
  state.Alakzatok.emplace_back().Nev = "Solid";
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  RevolutionOptions b;
  b.AddEdges = false;
  BuildSolidOfRevolution(state.Current(), n, m, 3.0, b);
  return state;
}

void BM_EdgesFromFaces(benchmark::State& st) {
  const ProjectState built = Revolution(150, static_cast<int>(st.range(0)));
  TextlessHost host;
  std::size_t edges = 0;
  for (auto _ : st) {
    st.PauseTiming();
    ProjectState state = built;
    st.ResumeTiming();
    EdgesFromFaces(state, host, false);
    edges = state.Current().Elek.size();
    benchmark::DoNotOptimize(edges);
  }
  st.counters["vertices"] = static_cast<double>(built.Current().Csucsok.size());
  st.counters["faces"] = static_cast<double>(built.Current().Lapok.size());
  st.counters["edges"] = static_cast<double>(edges);
}
BENCHMARK(BM_EdgesFromFaces)->Arg(75)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
