// Expanding the vertex category of the information tree in the window the
// program builds, with 50,000 and 100,000 vertices: every element node is
// made in one go, so the double costs at most 2.5 times as much.
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "main/pages/DataTreePage.h"
#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "model/ProjectLifecycle.h"
#include "platform/Application.h"
#include "tests/main/TestSettings.h"

namespace {

Tf_Main* theWindow = nullptr;

void PrepareSolid(Tf_Main& window, int vertices) {
  ProjectState& state = window.State();
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  UjAlakzatFelvetel(state, window.GetHost(), "Solid #1.");
  auto& points = state.Akt().Csucsok;
  points.resize(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) points[static_cast<std::size_t>(i)].X = static_cast<float>(i);
}

void ExpandVertexCategory(benchmark::State& bench) {
  Tf_Main& window = *theWindow;
  const int vertices = static_cast<int>(bench.range(0));
  PrepareSolid(window, vertices);
  auto* tree = window.findChild<QTreeWidget*>("tv_Info");
  for (auto _ : bench) {
    bench.PauseTiming();
    LoadDataTree(window.State(), window.GetHost(), *tree);
    QTreeWidgetItem* solid = tree->topLevelItem(0);
    tree->expandItem(solid);
    QCoreApplication::processEvents();
    bench.ResumeTiming();
    tree->expandItem(solid->child(0));
    QCoreApplication::processEvents();
    bench.PauseTiming();
    if (solid->child(0)->childCount() != vertices) bench.SkipWithError("the category was not filled");
    tree->clear();
    bench.ResumeTiming();
  }
  bench.SetComplexityN(vertices);
}
BENCHMARK(ExpandVertexCategory)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
  // The window stays hidden: the offscreen platform has no OpenGL for its
  // view. The tree makes its items as on the screen.
  window->findChild<QTabWidget*>("pc_ProjectAdatai")->setCurrentIndex(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
