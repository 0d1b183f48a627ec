#include <benchmark/benchmark.h>

#include <memory>

#include "fixtures/TextlessHost.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/editing/RowMoves.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

// Moving selected vertices one row up, the whole command as the Up button
// runs it: the records reordered, every edge end, face list entry and
// triangle corner renumbered in one pass, the changed cells and rows
// rewritten, the selection moved. A torus of `vertices` vertices with each
// quadrilateral split into two triangles (twice as many faces) and an edge
// along two sides of each; `selected` vertices spread evenly over it. Twice
// the selection costs at most 1.5 times as much, a solid twice as large at
// most 2.5 times.

namespace {

ProjectState Solid(int vertices) {
  const tAlakzat torus = fixtures::Torus(vertices);
  ProjectState state = fixtures::With(torus);
  tAlakzat& solid = state.Current();
  solid.Lapok.clear();
  for (const tLap& quad : torus.Lapok) {
    const auto& v = quad.Csucsok;
    for (const std::vector<std::int32_t>& corners : {std::vector<std::int32_t>{v[0], v[1], v[2]},
                                                     std::vector<std::int32_t>{v[0], v[2], v[3]}}) {
      tLap face = quad;
      face.Csucsok = corners;
      solid.Lapok.push_back(std::move(face));
    }
    solid.Elek.push_back({v[0], v[1], 0, 0, 0});
    solid.Elek.push_back({v[0], v[3], 0, 0, 0});
  }
  return state;
}

void MoveSelectedVerticesUp(benchmark::State& bench) {
  const ProjectState original = Solid(static_cast<int>(bench.range(0)));
  const int count = static_cast<int>(original.Alakzatok[0].Csucsok.size());
  const int selected = static_cast<int>(bench.range(1));
  ProjectState state;
  std::unique_ptr<Host> host;
  for (auto _ : bench) {
    bench.PauseTiming();
    state = original;
    host = std::make_unique<TextlessHost>();
    LoadCurrentSolidViews(state, *host);
    ITable& table = host->Table(VerticesTable.Control);
    for (int k = 0; k < selected; ++k) table.SetRowSelected(1 + static_cast<int>(static_cast<long long>(k) * (count - 1) / selected), true);
    table.SetCurrentRow(1);
    bench.ResumeTiming();
    if (!MoveSelectedRows(state, *host, ElementKind::Vertex, MoveDirection::Up)) bench.SkipWithError("nothing moved");
  }
  bench.counters["vertices"] = count;
  bench.counters["faces"] = static_cast<double>(original.Alakzatok[0].Lapok.size());
}

BENCHMARK(MoveSelectedVerticesUp)
    ->Args({20'000, 1'000})
    ->Args({20'000, 2'000})
    ->Args({40'000, 1'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
