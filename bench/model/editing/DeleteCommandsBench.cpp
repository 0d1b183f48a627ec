#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fixtures/TextlessHost.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

// Each delete command of the data tables on a closed solid of 10k and 100k
// faces, the whole command as the user runs it: confirmation, deletion,
// normals and the table refills. Every tenth row is selected. The whole
// command stays linear: 100k faces take at most twelve times as long as 10k.

namespace {

// The torus with an edge along two sides of every face, its elements spread
// over 20 layers and every tenth vertex's Z bound to constant K, normals set.
ProjectState Solid(int faces) {
  ProjectState state = fixtures::With(fixtures::Torus(faces));
  tAlakzat& solid = state.Current();
  for (int l = 1; l <= 20; ++l) solid.Foliak.push_back({1, "Layer " + std::to_string(l)});
  for (std::size_t f = 0; f < solid.Lapok.size(); ++f) {
    tLap& face = solid.Lapok[f];
    face.Folia = static_cast<std::uint8_t>(f % 21);
    solid.Elek.push_back({face.Csucsok[0], face.Csucsok[1], 0, 0, static_cast<std::uint8_t>(f % 21)});
    solid.Elek.push_back({face.Csucsok[0], face.Csucsok[3], 0, 0, static_cast<std::uint8_t>((f + 7) % 21)});
  }
  state.KonstansBetuk = {'K'};
  state.KonstansErtekek = {1};
  for (std::size_t v = 0; v < solid.Csucsok.size(); ++v) {
    solid.Csucsok[v].Folia = static_cast<std::uint8_t>(v % 21);
    if (v % 10 == 0) solid.Csucsok[v].KonstansZ = 0;
  }
  NormalisokSzamitasa(state, 0);
  return state;
}

// Runs `command` on a fresh copy of the solid each time, its tables filled
// and every tenth row of `layout` selected beforehand; the copy is made and
// dropped outside the timing.
template <class Command>
void RunDelete(benchmark::State& bench, const TableLayout& layout, Command command) {
  const ProjectState original = Solid(static_cast<int>(bench.range(0)));
  ProjectState state;
  std::unique_ptr<Host> host = std::make_unique<TextlessHost>();
  for (auto _ : bench) {
    bench.PauseTiming();
    state = original;
    host = std::make_unique<TextlessHost>();
    LoadCurrentSolidViews(state, *host);
    ITable& table = host->Table(layout.Control);
    for (int row = 0; row + 1 < table.RowCount(); row += 10) table.SetRowSelected(row, true);
    table.SetCurrentRow(0);
    bench.ResumeTiming();
    if (!command(state, *host)) bench.SkipWithError("nothing was deleted");
  }
  bench.counters["faces"] = static_cast<double>(original.Alakzatok[0].Lapok.size());
}

// A delete command of the table's selected rows.
template <bool (*Delete)(ProjectState&, Host&, DeleteScope)>
bool SelectedRows(ProjectState& state, Host& host) {
  return Delete(state, host, DeleteScope::SelectedRows);
}

void DeleteSelectedFaces(benchmark::State& bench) { RunDelete(bench, FacesTable, SelectedRows<DeleteFacesCommand>); }
void DeleteSelectedVertices(benchmark::State& bench) {
  RunDelete(bench, VerticesTable, SelectedRows<DeleteVerticesCommand>);
}
void DeleteSelectedEdges(benchmark::State& bench) { RunDelete(bench, EdgesTable, SelectedRows<DeleteEdgesCommand>); }
void DeleteSelectedLayers(benchmark::State& bench) { RunDelete(bench, LayersTable, SelectedRows<DeleteLayersCommand>); }
void DeleteConstant(benchmark::State& bench) {
  RunDelete(bench, ConstantsTable, [](ProjectState& s, Host& h) { return DeleteConstantCommand(s, h); });
}

BENCHMARK(DeleteSelectedFaces)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSelectedVertices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSelectedEdges)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteSelectedLayers)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteConstant)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
