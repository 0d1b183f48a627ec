// Commands over every row of a large solid, and the solid list filled with
// many solids, through the program's main window: "Delete Label" over every
// vertex of the test torus (each vertex labelled) at 100k and 1M faces, the
// solid list of a project of 1,000 and 10,000 solids, and as many solids
// inserted from another project at once. Each is timed up to the point
// where the window has laid out what changed, repeated; the ratio of the
// mean times of the two sizes is printed with its target and the spread of
// the repetitions.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "bench/support/BenchMainWindow.h"
#include "bench/support/RunTimings.h"
#include "files/project/ProjectInsert.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/commands/LabelCommands.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

namespace {

// One window for every run, made and destroyed by main() while the
// application exists: building it is not what is measured.
Tf_Main* theWindow = nullptr;
Tf_Main& Window() { return *theWindow; }

// The delayed lay-outs of the lists and tables run: the user waits for them.
void LetTheWindowSettle() { QCoreApplication::processEvents(); }

// The window's project the torus of about `faces` faces, vertex i labelled
// "Pi".
tAlakzat& LabelledTorus(Tf_Main& window, int faces) {
  tAlakzat& solid = OnlySolid(window);
  tAlakzat torus = fixtures::Torus(faces);
  solid.Csucsok = std::move(torus.Csucsok);
  solid.Lapok = std::move(torus.Lapok);
  for (std::size_t i = 0; i < solid.Csucsok.size(); ++i) solid.CsucsCimkek.push_back("P" + std::to_string(i + 1));
  return solid;
}

// Every vertex row selected in the filled views, then "Delete Label" of the
// vertex table; the labels are given back and the views filled again
// untimed.
void BM_DeleteLabelsOfEveryVertex(benchmark::State& bench) {
  Tf_Main& window = Window();
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  tAlakzat& solid = LabelledTorus(window, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    for (std::size_t i = 0; i < solid.Csucsok.size(); ++i) solid.Csucsok[i].Cimke = static_cast<std::int32_t>(i + 1);
    LoadCurrentSolidViews(state, host);
    ITable& table = host.Table(VerticesTable.Control);
    for (int row = 0; row + 1 < table.RowCount(); ++row) table.SetRowSelected(row, true);
    LetTheWindowSettle();
    bench.ResumeTiming();
    DeleteLabels(state, host, ElementKind::Vertex);
    LetTheWindowSettle();
  }
  if (host.ItemList("clb_LapCsucsok").Text(static_cast<int>(solid.Csucsok.size()) - 1) !=
      std::to_string(solid.Csucsok.size()))
    bench.SkipWithError("the last vertex's label was not taken");
  bench.counters["vertices"] = static_cast<double>(solid.Csucsok.size());
  OnlySolid(window);
  LoadCurrentSolidViews(state, host);
}
BENCHMARK(BM_DeleteLabelsOfEveryVertex)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

// A project of `solids` empty solids named as a VRML import names them,
// its solid list filled.
void BM_SolidListFill(benchmark::State& bench) {
  Tf_Main& window = Window();
  ProjectState& state = window.State();
  OnlySolid(window);
  const auto solids = static_cast<std::size_t>(bench.range(0));
  state.Alakzatok.resize(solids, state.Alakzatok.front());
  for (std::size_t i = 0; i < solids; ++i) state.Alakzatok[i].Nev = "Alakzat " + std::to_string(i + 1) + ".";
  state.AlakzatSzam = static_cast<std::int32_t>(solids);
  for (auto _ : bench) {
    AlakzatListaBetoltese(state, window.GetHost());
    LetTheWindowSettle();
  }
  if (window.GetHost().ItemList("clb_AlakzatLista").Count() != static_cast<int>(solids))
    bench.SkipWithError("the list was not filled");
}
BENCHMARK(BM_SolidListFill)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// `solids` unit squares of another project inserted at once, as the Insert
// button of the dialog inserts every ticked solid, into a project of one
// empty solid; the project is made again untimed.
void BM_InsertSolidsFromProject(benchmark::State& bench) {
  Tf_Main& window = Window();
  ExternalProject external;
  external.KulsoAlakzatok.assign(static_cast<std::size_t>(bench.range(0)), fixtures::Grid(1, 1, {false}));
  for (std::size_t i = 0; i < external.KulsoAlakzatok.size(); ++i)
    external.KulsoAlakzatok[i].Nev = "Solid " + std::to_string(i + 1);
  external.KulsoAlakzatSzam = static_cast<std::int32_t>(external.KulsoAlakzatok.size());
  std::vector<int> ticked(external.KulsoAlakzatok.size());
  std::iota(ticked.begin(), ticked.end(), 0);
  for (auto _ : bench) {
    bench.PauseTiming();
    OnlySolid(window);
    LetTheWindowSettle();
    bench.ResumeTiming();
    AlakzatBeszurasProjectbol(window.State(), window.GetHost(), external, ticked, "source.vxr");
    LetTheWindowSettle();
  }
  if (window.State().AlakzatSzam != external.KulsoAlakzatSzam) bench.SkipWithError("not every solid went in");
}
BENCHMARK(BM_InsertSolidsFromProject)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

void PrintRatio(const RecordingReporter& reporter, const char* what, const std::string& large,
                const std::string& small, double target) {
  const auto big = reporter.Milliseconds.find(large), little = reporter.Milliseconds.find(small);
  if (big == reporter.Milliseconds.end() || little == reporter.Milliseconds.end()) return;
  const double ratio = big->second.Mean() / little->second.Mean();
  std::printf("%-40s %10.1f ms (%s) %10.1f ms (%s) %7.2f %6.1f %s\n", what, big->second.Mean(),
              big->second.Spread().c_str(), little->second.Mean(), little->second.Spread().c_str(), ratio, target,
              ratio <= target ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
  RecordingReporter reporter;
  const int result = RunBenchmarksOnMainWindow(argc, argv, theWindow, {}, &reporter);
  std::printf("\n%-40s %27s %27s %7s %6s\n", "", "large (spread)", "small (spread)", "ratio", "target");
  PrintRatio(reporter, "Delete Label, every vertex, 1M / 100k", "BM_DeleteLabelsOfEveryVertex/1000000",
             "BM_DeleteLabelsOfEveryVertex/100000", 12);
  PrintRatio(reporter, "solid list fill, 10,000 / 1,000", "BM_SolidListFill/10000", "BM_SolidListFill/1000", 12);
  PrintRatio(reporter, "insert from a project, 10,000 / 1,000", "BM_InsertSolidsFromProject/10000",
             "BM_InsertSolidsFromProject/1000", 12);
  return result;
}
