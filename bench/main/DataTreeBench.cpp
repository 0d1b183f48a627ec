// Expanding the vertex category of the information tree in the window the
// program builds, with 50,000 and 100,000 vertices: every element node is
// made in one go, so the double costs at most 2.5 times as much.
#include <QTabWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchMainWindow.h"
#include "main/pages/DataTreePage.h"

namespace {

Tf_Main* theWindow = nullptr;

void ExpandVertexCategory(benchmark::State& bench) {
  Tf_Main& window = *theWindow;
  const int vertices = static_cast<int>(bench.range(0));
  SolidOfVerticesOnALine(window, vertices);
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
  // The window stays hidden: the offscreen platform has no OpenGL for its
  // view. The tree makes its items as on the screen.
  return RunBenchmarksOnMainWindow(argc, argv, theWindow, [](Tf_Main& window) {
    window.findChild<QTabWidget*>("pc_ProjectAdatai")->setCurrentIndex(3);
  });
}
