#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/files/peers/PeerFiles.h"
#include "bench/support/BenchMainWindow.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/RunTimings.h"
#include "bench/support/WindowTablesHost.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/model/GeneratedSolids.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/HeapReuse.h"

// The main window's tables as the open of a large project meets them: the
// closed test torus of 100k and 1M faces opened through real grid views and
// check-list boxes off-screen, beside the text-less open in the same run;
// the peak memory of each in a fresh process; a repaint of the face table's
// page at row 999,000 beside one at row 0; a second open beside the first;
// and deleting every tenth face through the window at 10k and 100k faces.
// Prints each ratio with its target.

namespace {

using Clock = std::chrono::steady_clock;

void OpenInto(Host& host, const std::string& file) {
  ProjectState state;
  ProjectBetoltes(state, host, file);
  if (state.AlakzatSzam != 1) throw std::runtime_error("The project did not open");
}

// Opens the file into a host made for it, the host made untimed.
template <class HostType>
void OpenBench(benchmark::State& bench, const PeerFiles& files) {
  for (auto _ : bench) {
    bench.PauseTiming();
    auto host = std::make_unique<HostType>();
    host->UseDefaultSettings();
    bench.ResumeTiming();
    OpenInto(*host, files.ProjectFile());
    bench.PauseTiming();
    host.reset();
    bench.ResumeTiming();
  }
}

// Opens the file into the program's main window, made and destroyed untimed.
void MainWindowOpenBench(benchmark::State& bench, const PeerFiles& files) {
  for (auto _ : bench) {
    bench.PauseTiming();
    std::unique_ptr<Tf_Main> window = BenchMainWindow();
    bench.ResumeTiming();
    ProjectBetoltes(window->State(), window->GetHost(), files.ProjectFile());
    bench.PauseTiming();
    if (window->State().AlakzatSzam != 1) bench.SkipWithError("the project did not open");
    window.reset();
    bench.ResumeTiming();
  }
}

// The face table of the opened torus, its page painted with row `top` at the top.
void RepaintBench(benchmark::State& bench, const PeerFiles& files, int top) {
  WindowTablesHost host;
  host.UseDefaultSettings();
  ProjectState state;
  ProjectBetoltes(state, host, files.ProjectFile());
  TGridView& grid = host.Grid(FacesTable);
  grid.show();
  grid.VertScrollBar().SetPosition(top);
  QImage picture(grid.viewport()->size(), QImage::Format_RGB32);
  for (auto _ : bench) grid.viewport()->render(&picture);
  bench.counters["top row"] = grid.TopRow();
}

// The torus with an edge along two sides of every face, normals set.
ProjectState DeletionSolid(int faces) {
  ProjectState state = fixtures::With(fixtures::Torus(faces));
  tAlakzat& solid = state.Current();
  for (const tLap& face : solid.Lapok) solid.Elek.push_back({face.Csucsok[0], face.Csucsok[1], 0, 0, 0});
  NormalisokSzamitasa(state, 0);
  return state;
}

// Every tenth face row selected, then "Delete Selected Faces", the tables
// filled beforehand, the copy made and freed untimed.
void DeleteTenthBench(benchmark::State& bench) {
  const ProjectState original = DeletionSolid(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    auto state = std::make_unique<ProjectState>(original);
    auto host = std::make_unique<WindowTablesHost>();
    LoadCurrentSolidViews(*state, *host);
    ITable& table = host->Table(FacesTable.Control);
    for (int row = 0; row + 1 < table.RowCount(); row += 10) table.SetRowSelected(row, true);
    table.SetCurrentRow(0);
    bench.ResumeTiming();
    if (!DeleteFacesCommand(*state, *host, DeleteScope::SelectedRows)) bench.SkipWithError("nothing was deleted");
    bench.PauseTiming();
    host.reset();
    state.reset();
    bench.ResumeTiming();
  }
}

constexpr const char* kMeasureOption = "--process-peak";

// The measuring process: <side> <faces> <folder>; prints the whole
// process's peak in KiB after the open.
int MeasureOne(char** argv) {
  const PeerFiles files(std::atoi(argv[2]), argv[3]);
  if (std::strcmp(argv[1], "MainWindow") == 0) {
    const std::unique_ptr<Tf_Main> window = BenchMainWindow();
    std::printf("%ld\n", ProcessPeakKiB([&] { ProjectBetoltes(window->State(), window->GetHost(), files.ProjectFile()); }));
    return 0;
  }
  const bool window = std::strcmp(argv[1], "Window") == 0;
  std::unique_ptr<TextlessHost> host = window ? std::make_unique<WindowTablesHost>() : std::make_unique<TextlessHost>();
  host->UseDefaultSettings();
  std::printf("%ld\n", ProcessPeakKiB([&] { OpenInto(*host, files.ProjectFile()); }));
  return 0;
}

// The first and the second open of the file into one window and one
// project, the better of three windows each.
template <class HostType>
std::pair<double, double> FirstAndSecondOpen(const PeerFiles& files) {
  double first = 1e300, second = 1e300;
  for (int run = 0; run < 3; ++run) {
    HostType host;
    host.UseDefaultSettings();
    ProjectState state;
    for (double* best : {&first, &second}) {
      const auto start = Clock::now();
      ProjectBetoltes(state, host, files.ProjectFile());
      *best = std::min(*best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  return {first, second};
}

void Row(const char* what, double ours, double base, double target, const char* unit) {
  std::printf("%-34s %12.2f %12.2f %s %8.3f %7.2f %s\n", what, ours, base, unit, ours / base, target,
              ours / base <= target ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until every widget of the benchmarks is gone.
  QApplication app(argc, argv);
  if (argc == 5 && std::strcmp(argv[1], kMeasureOption) == 0) return MeasureOne(argv + 1);
  benchmark::Initialize(&argc, argv);
  std::vector<std::unique_ptr<PeerFiles>> sizes;
  for (int faces : {100'000, 1'000'000}) sizes.push_back(std::make_unique<PeerFiles>(faces));
  for (const auto& files : sizes) {
    const std::string n = std::to_string(files->Faces());
    benchmark::RegisterBenchmark(("Open/Textless/" + n).c_str(),
                                 [&f = *files](benchmark::State& s) { OpenBench<TextlessHost>(s, f); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(files->Faces() > 100'000 ? 3 : 10);
    benchmark::RegisterBenchmark(("Open/Window/" + n).c_str(),
                                 [&f = *files](benchmark::State& s) { OpenBench<WindowTablesHost>(s, f); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(files->Faces() > 100'000 ? 3 : 10);
    benchmark::RegisterBenchmark(("Open/MainWindow/" + n).c_str(),
                                 [&f = *files](benchmark::State& s) { MainWindowOpenBench(s, f); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(files->Faces() > 100'000 ? 3 : 10);
  }
  const PeerFiles& million = *sizes.back();
  for (int top : {0, 100'000, 999'000})
    benchmark::RegisterBenchmark(("Repaint/" + std::to_string(top)).c_str(), [&million, top](benchmark::State& s) {
      RepaintBench(s, million, top);
    })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DeleteEveryTenthFace", DeleteTenthBench)
      ->Arg(10'000)
      ->Arg(100'000)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& ms = reporter.Milliseconds;
  const auto at = [&](const std::string& name) {
    const auto found = ms.find(name);
    return found == ms.end() ? 0.0 : found->second.Mean();
  };

  std::printf("\n%-34s %12s %12s %s %8s %7s\n", "", "window", "base", "  ", "ratio", "target");
  for (const auto& files : sizes) {
    const std::string n = std::to_string(files->Faces());
    Row(("open time " + n).c_str(), at("Open/Window/" + n), at("Open/Textless/" + n), 1.2, "ms");
    const auto peak = [&](const char* side) {
      return PeakKiBInOwnProcess({kMeasureOption, side, n, files->Folder()}) / 1024.0;
    };
    const double textlessPeak = peak("Textless");
    Row(("open peak memory " + n).c_str(), peak("Window"), textlessPeak, 1.3, "MiB");
    Row(("main window open time " + n).c_str(), at("Open/MainWindow/" + n), at("Open/Textless/" + n), 1.2, "ms");
    Row(("main window open peak memory " + n).c_str(), peak("MainWindow"), textlessPeak, 1.3, "MiB");
  }
  Row("repaint at row 999000 / row 0", at("Repaint/999000"), at("Repaint/0"), 1.2, "ms");
  // Rows 100,000 and 999,000 show texts of the same widths; row 0 shorter ones.
  Row("repaint at row 999000 / row 100000", at("Repaint/999000"), at("Repaint/100000"), 1.2, "ms");
  Row("delete every tenth 100k / 10k", at("DeleteEveryTenthFace/100000"), at("DeleteEveryTenthFace/10000"), 12, "ms");
  const auto [first, second] = FirstAndSecondOpen<WindowTablesHost>(million);
  Row("second open / first, 1M", second, first, 1.0, "ms");
  const auto [textlessFirst, textlessSecond] = FirstAndSecondOpen<TextlessHost>(million);
  Row("text-less second open / first, 1M", textlessSecond, textlessFirst, 1.0, "ms");
  benchmark::Shutdown();
  return 0;
}
