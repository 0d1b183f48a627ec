#include <benchmark/benchmark.h>

#include "constructions/core/dual/DualSolid.h"
#include "constructions/core/revolution/SolidOfRevolution.h"
#include "fixtures/TextlessHost.h"

namespace {

// The dual of the finest solid of revolution the dialog makes (150 x 150:
// 11,102 vertices, 22,350 edges, 11,250 faces), both passes, as a tracked
// sphere change runs them. The argument is the solid's radius: at the
// dialog's default 3 the small faces near the poles count as holding the
// centre and give no pole; at 100 every face has one.
void BM_DualOfRevolution150x150(benchmark::State& run) {
  ProjectState state;
  tAlakzat& source = state.Alakzatok.emplace_back();
  BuildSolidOfRevolution(source, 150, 150, static_cast<double>(run.range(0)), RevolutionOptions{});
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  TextlessHost host;
  DualState dual;
  dual.DualisEredetiSzam = 1;
  DualParameters p;
  p.Center = {0.01f, 0.02f, 0.03f};
  p.Radius = 2;
  for (auto _ : run) {
    DualisCsucsSzamitas(state, host, dual, p);
    DualisTopologia(state, host, dual, p);
    benchmark::DoNotOptimize(state.Alakzatok[1].Lapok.data());
    host.Calls.clear();
  }
  run.counters["dual_vertices"] = static_cast<double>(state.Alakzatok[1].Csucsok.size());
  run.counters["dual_faces"] = static_cast<double>(state.Alakzatok[1].Lapok.size());
}
BENCHMARK(BM_DualOfRevolution150x150)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
