/*
 * Builds a provider whose item tree has the requested shape, attaches it to a data consumer that
 * offers the flat-view service, and times only the view's Rebuild, so building the items stays out
 * of the timed loop. Every iteration rebuilds the same view from the same provider. The final
 * entry count is reported both as a counter and as the items-processed rate.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "controls/core/dataprovider/DataConsumer.h"
#include "controls/core/dataprovider/ViewList.h"
#include "fixtures/dataprovider/ProviderFakes.h"

// Rebuilding the flat view of 10,000 items: all at the root, and as 100
// roots of 99 children each, opened one level deep.
namespace {

void RebuildView(benchmark::State& state, int roots, int childrenPerRoot, int depth) {
  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  for (int r = 0; r < roots; ++r) {
    TVcBaseDataItem& root = AppendItem(provider->Items(), "R" + std::to_string(r));
    // A root in the flat case never asks for a sub-item list; names run R0, R1 and R0C0, R0C1.
    if (childrenPerRoot == 0) continue;
    TVcBaseDataItems& children = SubItemsOf(root);
    for (int c = 0; c < childrenPerRoot; ++c) AppendItem(children, "R" + std::to_string(r) + "C" + std::to_string(c));
  }
  Ref<TVcDataConsumer> consumer = MakeRef<TVcDataConsumer>(nullptr, std::initializer_list<int>{kFlatViewService});
  consumer->SetCurrentProvider(provider.get());
  auto& view = *consumer->FindExtension<TVcDataConsumerViewList>();
  // Depth 1 opens each root, so the two-level case lists 100 + 100 × 99 = 10,000 entries.
  view.SetRebuildExpandDepth(depth);
  for (auto _ : state) {
    view.Rebuild();
    benchmark::DoNotOptimize(view.Count());
  }
  state.counters["entries"] = view.Count();
  state.SetItemsProcessed(state.iterations() * view.Count());
}

void BM_RebuildFlatView10k(benchmark::State& state) { RebuildView(state, 10'000, 0, 0); }
BENCHMARK(BM_RebuildFlatView10k)->Unit(benchmark::kMillisecond);

void BM_RebuildTwoLevelView10k(benchmark::State& state) { RebuildView(state, 100, 99, 1); }
BENCHMARK(BM_RebuildTwoLevelView10k)->Unit(benchmark::kMillisecond);

}  // namespace
