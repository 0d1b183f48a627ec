#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fixtures/TextlessHost.h"
#include "model/editing/LayerMoves.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

// Moving a block of selected layers up on a solid of 100,000 vertices and
// 200,000 faces spread evenly over 255 layers: the elements are renumbered
// in one pass whatever the block's size, so moving 200 layers costs at most
// 1.5 times moving 20.

namespace {

ProjectState Solid() {
  ProjectState state;
  tAlakzat& solid = state.Alakzatok.emplace_back();
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  for (int l = 1; l <= MaxLayerCount; ++l) solid.Foliak.push_back({1, "Layer " + std::to_string(l)});
  solid.Csucsok.resize(100000);
  for (std::size_t v = 0; v < solid.Csucsok.size(); ++v) {
    tCsucs& vertex = solid.Csucsok[v];
    vertex.X = static_cast<float>(v);
    vertex.KonstansX = vertex.KonstansY = vertex.KonstansZ = KonstansNincs;
    vertex.ElojelX = vertex.ElojelY = vertex.ElojelZ = '+';
    vertex.Folia = static_cast<std::uint8_t>(v % 256);
  }
  solid.Lapok.resize(200000);
  for (std::size_t f = 0; f < solid.Lapok.size(); ++f) {
    tLap& face = solid.Lapok[f];
    const auto first = static_cast<std::int32_t>(f % 99998) + 1;
    face.Csucsok = {first, first + 1, first + 2};
    face.Elojel = '+';
    face.Konvex = 1;
    face.Folia = static_cast<std::uint8_t>(f % 256);
  }
  return state;
}

void MoveLayersUp(benchmark::State& bench) {
  ProjectState state = Solid();
  TextlessHost host;
  LoadCurrentSolidViews(state, host);
  ITable& table = host.Table(LayersTable.Control);
  const int block = static_cast<int>(bench.range(0));
  for (auto _ : bench) {
    bench.PauseTiming();
    for (int row = 0; row < table.RowCount(); ++row) table.SetRowSelected(row, row >= 1 && row <= block);
    table.SetCurrentRow(block);
    bench.ResumeTiming();
    if (!MoveLayerRowsUp(state, host)) bench.SkipWithError("nothing moved");
  }
  bench.counters["layers"] = static_cast<double>(block);
}
BENCHMARK(MoveLayersUp)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
