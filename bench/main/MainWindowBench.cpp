// The editor reset and the vertex table fill through the real window's
// Host, at 10,000 and 100,000 vertices: both must grow about linearly.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/Application.h"
#include "tests/main/TestSettings.h"

namespace {

// One window for every run, made and destroyed by main() while the
// application exists: building it is not what is measured.
Tf_Main* theWindow = nullptr;
Tf_Main& Window() { return *theWindow; }

// A project of one solid with `vertices` vertices on a line, its tables
// and check lists filled; false when the fill did not give a row and an
// item per vertex.
bool PrepareSolid(Tf_Main& window, int vertices) {
  ProjectState& state = window.State();
  Host& host = window.GetHost();
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  UjAlakzatFelvetel(state, host, "Solid #1.");
  auto& points = state.Akt().Csucsok;
  points.resize(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) {
    points[static_cast<std::size_t>(i)].X = static_cast<float>(i);
    points[static_cast<std::size_t>(i)].KonstansX = points[static_cast<std::size_t>(i)].KonstansY =
        points[static_cast<std::size_t>(i)].KonstansZ = 100;
  }
  CsucsAdatokBetoltese(state, host);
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application::PrepareOpenGL();
  Application app(argc, argv);
  // Settings of its own, without the start-up tips.
  QTemporaryDir settingsDir;
  const QString settings = settingsDir.filePath("registry.ini");
  WriteTestSettings(settings, {.TipsAtStartup = false, .SolidInNewProject = false});
  StartupOptions options;
  options.SettingsFile = settings.toStdString();
  const std::unique_ptr<Tf_Main> window = BuildMainWindow(options);
  theWindow = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
