#include <benchmark/benchmark.h>

#include <memory>

#include "constructions/core/revolution/SolidOfRevolution.h"
#include "fixtures/TextlessHost.h"
#include "model/commands/SolidMerge.h"
#include "model/geometry/Normals.h"

// Tools > Merge Solids on two solids of revolution of N x N segments, the
// whole command as the user runs it: matching, renumbering, the repeated
// edge and face removal, normals and the table refills. The second solid is
// either the first again (every vertex matches, every edge and face
// repeats) or the first moved aside (nothing matches). Linear: 100 x 100
// costs at most five times 50 x 50 (four times the elements).

namespace {

ProjectState TwoSolids(int n, float shift) {
  ProjectState state;
  for (int k = 0; k < 2; ++k) {
    tAlakzat& solid = state.Alakzatok.emplace_back();
    solid.Nev = k ? "Second" : "First";
    BuildSolidOfRevolution(solid, n, n, 1.0, RevolutionOptions{});
    if (k)
      for (tCsucs& v : solid.Csucsok) v.X += shift;
  }
  state.AlakzatSzam = 2;
  state.AktAlakzat = 0;
  NormalisokSzamitasa(state, 0);
  NormalisokSzamitasa(state, 1);
  return state;
}

void Merge(benchmark::State& bench, float shift) {
  const ProjectState original = TwoSolids(static_cast<int>(bench.range(0)), shift);
  ProjectState state;
  std::unique_ptr<Host> host;
  for (auto _ : bench) {
    bench.PauseTiming();
    state = original;
    host = std::make_unique<TextlessHost>();
    bench.ResumeTiming();
    MergeSolids(state, *host);
  }
  bench.counters["vertices"] = static_cast<double>(state.Alakzatok[0].Csucsok.size());
  bench.counters["faces"] = static_cast<double>(state.Alakzatok[0].Lapok.size());
}

void MergeSameRevolution(benchmark::State& bench) { Merge(bench, 0); }
void MergeMovedRevolution(benchmark::State& bench) { Merge(bench, 5); }

BENCHMARK(MergeSameRevolution)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeMovedRevolution)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
