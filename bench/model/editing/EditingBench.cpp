/*
 * Times two vertex-table operations on one solid of n vertices: filling the vertex table and its
 * check lists from random vertices, and merging coincident vertices where half of the vertices
 * repeat an earlier one. Fixed seeds make every run build the same solid. The fill reuses one
 * unchanged solid, while the merge copies a prebuilt solid outside the timing because it shrinks
 * it. Both report n items per iteration.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "fixtures/TextlessHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/editing/VertexMerge.h"
#include "model/tables/TableFilling.h"

namespace {

using fixtures::PlainVertex;

ProjectState OneSolid() { return fixtures::With(tAlakzat{}); }

// The vertex table and both vertex check-lists of a solid of n vertices.
void FillVertexTable(benchmark::State& bench) {
  const auto n = static_cast<int>(bench.range(0));
  ProjectState state = OneSolid();
  std::mt19937 random(1);
  std::uniform_real_distribution<float> coordinate(-100, 100);
  for (int i = 0; i < n; ++i)
    state.Current().Csucsok.push_back(PlainVertex(coordinate(random), coordinate(random), coordinate(random)));
  TextlessHost host;
  // Each iteration refills the table from the same solid, so no copy is needed here.
  for (auto _ : bench) CsucsAdatokBetoltese(state, host);
  bench.SetItemsProcessed(bench.iterations() * n);
}
BENCHMARK(FillVertexTable)->Arg(100000)->Unit(benchmark::kMillisecond);

// n vertices of which every second one repeats an earlier one within the
// tolerance, with edges and n / 2 faces to renumber.
void MergeVertices(benchmark::State& bench) {
  const auto n = static_cast<int>(bench.range(0));
  ProjectState original = OneSolid();
  std::mt19937 random(2);
  std::uniform_real_distribution<float> coordinate(-10, 10);
  // Picks which of the n / 2 distinct vertices a twin repeats.
  std::uniform_int_distribution<int> earlier(0, n / 2 - 1);
  std::vector<tCsucs> distinct;
  for (int i = 0; i < n / 2; ++i) distinct.push_back(PlainVertex(coordinate(random), coordinate(random), coordinate(random)));
  tAlakzat& solid = original.Current();
  // Vertices alternate between a distinct one and a twin. For example, one-based vertex 2k+1 is
  // distinct[k], and vertex 2k+2 repeats a random earlier one.
  for (int i = 0; i < n / 2; ++i) {
    solid.Csucsok.push_back(distinct[static_cast<std::size_t>(i)]);
    tCsucs twin = distinct[static_cast<std::size_t>(earlier(random))];
    // The twin is moved slightly so that it is near its source rather than bit-identical to it.
    twin.X += 4e-7f;
    solid.Csucsok.push_back(twin);
  }
  // Vertex numbers are one-based and span both distinct vertices and twins, so the merge has edge
  // ends and face corners to renumber.
  std::uniform_int_distribution<int> number(1, n);
  for (int i = 0; i < n; ++i) {
    tEl edge;
    edge.Csucs1 = number(random);
    edge.Csucs2 = number(random);
    solid.Elek.push_back(edge);
  }
  for (int i = 0; i < n / 2; ++i) {
    tLap face;
    face.Csucsok = {number(random), number(random), number(random), number(random)};
    solid.Lapok.push_back(face);
  }
  for (auto _ : bench) {
    bench.PauseTiming();
    // The copy is taken outside the timing, so every timed merge starts again from all n vertices.
    ProjectState state = original;
    bench.ResumeTiming();
    AzonosCsucsokSzurese(state, 0);
    benchmark::DoNotOptimize(state.Current().Csucsok.size());
  }
  bench.SetItemsProcessed(bench.iterations() * n);
}
BENCHMARK(MergeVertices)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
