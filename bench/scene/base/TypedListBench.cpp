/*
 * Times building each of three typed lists by a million Add calls. A new list is made in every
 * iteration, and each iteration is reported as a million items processed.
 */
#include <benchmark/benchmark.h>

#include "scene/base/PersistentObjectList.h"
#include "scene/base/VectorLists.h"

// Growth is by a fixed step of 16 items, so these show what a million
// appends cost with that rule.
namespace {

constexpr int kAdds = 1'000'000;

void BM_AffineVectorListAdd(benchmark::State& state) {
  for (auto _ : state) {
    TAffineVectorList list;
    for (int i = 0; i < kAdds; ++i) list.Add({static_cast<float>(i), 1, 2});
    // Handing the storage to DoNotOptimize keeps the compiler from discarding the appends as
    // unused work.
    benchmark::DoNotOptimize(list.List());
  }
  state.SetItemsProcessed(state.iterations() * kAdds);
}
BENCHMARK(BM_AffineVectorListAdd)->Unit(benchmark::kMillisecond);

void BM_IntegerListAdd(benchmark::State& state) {
  for (auto _ : state) {
    TIntegerList list;
    for (int i = 0; i < kAdds; ++i) list.Add(i);
    benchmark::DoNotOptimize(list.List());
  }
  state.SetItemsProcessed(state.iterations() * kAdds);
}
BENCHMARK(BM_IntegerListAdd)->Unit(benchmark::kMillisecond);

void BM_PersistentObjectListAdd(benchmark::State& state) {
  for (auto _ : state) {
    TPersistentObjectList list;
    // Null entries, so no objects are built and the time is what Add spends on the list itself.
    for (int i = 0; i < kAdds; ++i) list.Add(nullptr);
    benchmark::DoNotOptimize(list.List());
  }
  state.SetItemsProcessed(state.iterations() * kAdds);
}
BENCHMARK(BM_PersistentObjectListAdd)->Unit(benchmark::kMillisecond);

}  // namespace
