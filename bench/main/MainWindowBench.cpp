// The editor reset and the vertex table fill through the real window's
// Host, at 10,000 and 100,000 vertices: both must grow about linearly.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchMainWindow.h"
#include "files/dialogs/ImportDialog.h"
#include "fixtures/TextlessHost.h"
#include "model/tables/TableFilling.h"

namespace {

// One window for every run, made and destroyed by main() while the
// application exists: building it is not what is measured.
Tf_Main* theWindow = nullptr;
Tf_Main& Window() { return *theWindow; }

// A project of one solid with `vertices` vertices on a line, its tables
// and check lists filled; false when the fill did not give a row and an
// item per vertex.
bool PrepareSolid(Tf_Main& window, int vertices) {
  // No coordinate names a constant.
  for (tCsucs& point : SolidOfVerticesOnALine(window, vertices).Csucsok)
    point.KonstansX = point.KonstansY = point.KonstansZ = 100;
  Host& host = window.GetHost();
  CsucsAdatokBetoltese(window.State(), host);
  return host.Table("sg_Csucsok").RowCount() == vertices + 1 && host.ItemList("clb_LapCsucsok").Count() == vertices;
}

void BM_SzerkesztoMezokTorlese(benchmark::State& bench) {
  Tf_Main& window = Window();
  if (!PrepareSolid(window, static_cast<int>(bench.range(0)))) bench.SkipWithError("the solid was not filled");
  for (auto _ : bench) window.GetHost().SzerkesztoMezokTorlese();
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_SzerkesztoMezokTorlese)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CsucsAdatokBetoltese(benchmark::State& bench) {
  Tf_Main& window = Window();
  if (!PrepareSolid(window, static_cast<int>(bench.range(0)))) bench.SkipWithError("the solid was not filled");
  for (auto _ : bench) CsucsAdatokBetoltese(window.State(), window.GetHost());
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_CsucsAdatokBetoltese)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One control read through the window's Host, as the core reads it: a check
// box of the main window, and the import dialog's plane check while that
// dialog is open. The benchmarks' fake window pays the same per read.
void BM_HostChecked(benchmark::State& bench, Host& (*host)(), const char* control) {
  Tf_Main& window = Window();
  Tf_Import dialog(window.State(), window.GetHost(), ImportMode::Vrml1, {}, &window);
  Host& reading = host();
  for (auto _ : bench) benchmark::DoNotOptimize(reading.Checked(control));
}
Host& WindowHost() { return Window().GetHost(); }
Host& BenchHost() {
  static TextlessHost fake;
  return fake;
}
BENCHMARK_CAPTURE(BM_HostChecked, Window/MainWindowBox, &WindowHost, "cb_CsakAktivLathato");
BENCHMARK_CAPTURE(BM_HostChecked, Window/ImportDialogBox, &WindowHost, "f_Import.cb_Siktores");
BENCHMARK_CAPTURE(BM_HostChecked, BenchFake/MainWindowBox, &BenchHost, "cb_CsakAktivLathato");
BENCHMARK_CAPTURE(BM_HostChecked, BenchFake/ImportDialogBox, &BenchHost, "f_Import.cb_Siktores");

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOnMainWindow(argc, argv, theWindow); }
