#include <benchmark/benchmark.h>

#include "constructions/core/FaceSigns.h"
#include "constructions/core/revolution/SolidOfRevolution.h"
#include "constructions/core/transformations/DuplicateRemoval.h"
#include "constructions/core/transformations/TransformExecution.h"
#include "constructions/core/transformations/TransformFixing.h"
#include "constructions/core/transformations/TransformSteps.h"
#include "constructions/core/transformations/WorkingCopy.h"
#include "fixtures/TextlessHost.h"
#include "model/geometry/Normals.h"

namespace {

// The finest solid of revolution the dialog makes (150 x 150: 11,102
// vertices, 22,350 edges, 11,250 faces), with signs and normals.
ProjectState Revolution150x150() {
  ProjectState state;
  BuildSolidOfRevolution(state.Alakzatok.emplace_back(), 150, 150, 3.0, RevolutionOptions{});
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  ComputeFaceSigns(state, 0);
  NormalisokSzamitasa(state, 0);
  return state;
}

tTranszformacio Step(int kind, int parameter, float measure = 0) {
  tTranszformacio t;
  t.Tipus = kind, t.Parameter = parameter, t.Mertek = measure;
  return t;
}

// Binding a transformed copy into the solid and removing the repeated
// edges and faces, as the executor fixes it. Argument 0: the mirror image
// in the YZ plane, which lies on the solid itself (after the merge within
// 1e-6 nearly every element repeats one); 1: the copy moved along X, which
// shares nothing.
void BM_BindTransformedCopy150x150(benchmark::State& run) {
  const ProjectState source = Revolution150x150();
  const tTranszformacio step = run.range(0) == 0 ? Step(TransformReflect, 2) : Step(TransformTranslate, 1, 10);
  tAlakzat copy = WorkingCopy(source.Alakzatok[0]);
  ApplyTransformStep(source, 0, copy, step);
  TextlessHost host;
  ProjectState state;
  for (auto _ : run) {
    run.PauseTiming();
    state = source;
    host.Calls.clear();
    host.Trace.clear();
    run.ResumeTiming();
    JoinIntoSource(state, host, 0, copy, true);
    RemoveDuplicateEdgesAndFaces(state, 0, true);
    benchmark::DoNotOptimize(state.Alakzatok[0].Lapok.data());
  }
  const tAlakzat& a = state.Alakzatok[0];
  run.counters["vertices"] = static_cast<double>(a.Csucsok.size());
  run.counters["edges"] = static_cast<double>(a.Elek.size());
  run.counters["faces"] = static_cast<double>(a.Lapok.size());
}
BENCHMARK(BM_BindTransformedCopy150x150)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole Execute of one solid's list [rotate about X, mirror in YZ] in
// each fixing mode, with the copy, the steps, the fixing, the repeat
// removal and the refill of the (recording) views.
void BM_ExecuteList150x150(benchmark::State& run) {
  ProjectState source = Revolution150x150();
  source.Alakzatok[0].Transzformaciok = {Step(TransformRotate, 1, 30), Step(TransformReflect, 2)};
  TransformExecutionSettings b;
  b.FixingMode = static_cast<int>(run.range(0));
  ProjectState state;
  for (auto _ : run) {
    run.PauseTiming();
    state = source;
    TextlessHost host;
    run.ResumeTiming();
    TranszformaciokVegrehajtasa(state, host, b);
    benchmark::DoNotOptimize(state.Alakzatok.back().Lapok.data());
  }
}
BENCHMARK(BM_ExecuteList150x150)
    ->Arg(FixingNewSolid)
    ->Arg(FixingJoin)
    ->Arg(FixingOverwrite)
    ->Unit(benchmark::kMillisecond);

}  // namespace
