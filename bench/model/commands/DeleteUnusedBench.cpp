#include <benchmark/benchmark.h>

#include <memory>

#include "fixtures/TextlessHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/commands/WholeTableDeletes.h"
#include "model/tables/TableFilling.h"

// "Delete Unused Vertices" on a solid whose every tenth vertex is used (by
// an edge to the next used one and a triangle of three used ones), the
// whole command: the scan, the deletion, the refills of the vertex, edge
// and face tables and their check lists. Linear: 100k vertices cost at most
// twelve times 10k.

namespace {

ProjectState MostlyUnused(int vertices) {
  ProjectState state;
  tAlakzat& solid = state.Alakzatok.emplace_back();
  for (int v = 0; v < vertices; ++v)
    solid.Csucsok.push_back(fixtures::PlainVertex(static_cast<float>(v % 100), static_cast<float>(v / 100),
                                                  static_cast<float>((v * 7) % 13)));
  for (int v = 1; v + 20 <= vertices; v += 10) {
    solid.Elek.push_back({v, v + 10, 0, 0, 0});
    tLap face;
    face.Csucsok = {v, v + 10, v + 20};
    face.Elojel = '+';
    solid.Lapok.push_back(face);
  }
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  return state;
}

void DeleteUnusedVertices(benchmark::State& bench) {
  const ProjectState original = MostlyUnused(static_cast<int>(bench.range(0)));
  ProjectState state;
  std::unique_ptr<Host> host;
  for (auto _ : bench) {
    bench.PauseTiming();
    state = original;
    host = std::make_unique<TextlessHost>();
    CsucsAdatokBetoltese(state, *host);
    ElAdatokBetoltese(state, *host);
    LapAdatokBetoltese(state, *host);
    bench.ResumeTiming();
    if (!RemoveUnusedVertices(state, *host)) bench.SkipWithError("nothing ran");
  }
  bench.counters["left"] = static_cast<double>(state.Alakzatok[0].Csucsok.size());
}

BENCHMARK(DeleteUnusedVertices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
