// Clicking another solid in the Solids list, as a user clicks it in the
// program's main window shown under the X server the benchmark runs under
// (xvfb-run): from the list's click handler to the next frame the view
// shows, on a project of the closed test torus (1M faces) and a small cube,
// switching from the cube to the torus and back. Beside it in the same run:
// a plain repaint of the same view, and the same click with every solid's
// drawing stamp renewed first, which is what the handler did while any
// change renewed every stamp (each click rewrote the torus's kept arrays).
// Rounds alternate the kinds, so a change in the machine's load meets every
// side alike. Prints the load, each figure's median with its spread, and
// the ratios.
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchMainWindow.h"
#include "bench/support/RunFigures.h"
#include "bench/support/ShownFrames.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/model/GeometryFixtures.h"
#include "main/pages/SolidsPage.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFaces = 1'000'000;
constexpr int kRounds = 3;
constexpr int kIterations = 6;

Tf_Main* theWindow = nullptr;
Frames* theFrames = nullptr;
std::map<std::string, std::vector<double>> samples;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The torus and a cube as a user's project: solids of the window's project
// (the settings' colours, lights, camera), saved by the window and opened
// again through it, the cube current.
void OpenProject(QTemporaryDir& folder) {
  ProjectState& state = theWindow->State();
  Host& host = theWindow->GetHost();
  StartNewProject(state, host);
  AppendTorus(*theWindow, kFaces);
  UjAlakzatFelvetel(state, host, "Cube");
  tAlakzat shape = fixtures::Cube();
  tAlakzat& cube = state.Current();
  cube.Csucsok = std::move(shape.Csucsok);
  cube.Lapok = std::move(shape.Lapok);
  LapokElemzese(state, host, 1, 1);
  NormalisokSzamitasa(state, 1);
  const std::string file = folder.filePath("torus-and-cube.vxr").toStdString();
  ProjectMentes(state, host, file);
  ProjectBetoltes(state, host, file);
  if (state.AlakzatSzam != 2 || state.Alakzatok[0].Lapok.size() != static_cast<std::size_t>(kFaces))
    throw std::runtime_error("the project did not open");
  SolidListClick(state, host, 1);
  theFrames->Settle();
}

void Record(benchmark::State& bench, const std::string& figure, double ms) {
  bench.SetIterationTime(ms / 1e3);
  samples[figure].push_back(ms);
}

void RepaintBench(benchmark::State& bench) {
  for (auto _ : bench) {
    const int seen = theFrames->Count();
    const auto start = Clock::now();
    theWindow->GLViewer().update();
    theFrames->WaitAfter(seen);
    Record(bench, "Repaint", MsSince(start));
  }
}

// The other solid clicked, alternately the torus and the cube; with
// `renewingAll`, every stamp renewed in the click as the handler used to.
void ClickBench(benchmark::State& bench, bool renewingAll) {
  ProjectState& state = theWindow->State();
  for (auto _ : bench) {
    const int other = 1 - state.AktAlakzat;
    theFrames->Settle();
    const int seen = theFrames->Count();
    const auto start = Clock::now();
    if (renewingAll) state.SolidsChanged();
    SolidListClick(state, theWindow->GetHost(), other);
    theFrames->WaitAfter(seen);
    Record(bench, renewingAll ? "ClickRenewingAll" : "Click", MsSince(start));
    if (state.AktAlakzat != other) throw std::runtime_error("the solid was not made current");
  }
}

void Figure(const std::string& name) {
  const std::vector<double>& v = samples[name];
  if (v.empty()) return;
  std::printf("%-18s median %9.1f ms  min %9.1f  max %9.1f  (%zu runs)\n", name.c_str(), Median(v),
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size());
}

void Ratio(const char* what, const char* ours, const char* base) {
  const double a = Median(samples[ours]), b = Median(samples[base]);
  std::printf("%-40s %9.1f / %9.1f = %6.3f\n", what, a, b, a / b);
}

template <class Run>
void Register(const char* name, Run run) {
  benchmark::RegisterBenchmark(name, [run](benchmark::State& s) { run(s); })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kIterations);
}

}  // namespace

int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  Application::PrepareOpenGL();
  Application app(argc, argv);
  QTemporaryDir folder;
  const std::unique_ptr<Tf_Main> window = BenchMainWindow();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  Frames frames(window->GLViewer());
  theWindow = window.get();
  theFrames = &frames;
  OpenProject(folder);

  benchmark::Initialize(&argc, argv);
  const std::string loadBefore = Load();
  for (int round = 0; round < kRounds; ++round) {
    Register("Repaint", RepaintBench);
    Register("Click", [](benchmark::State& s) { ClickBench(s, false); });
    Register("ClickRenewingAll", [](benchmark::State& s) { ClickBench(s, true); });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nload average before %s, after %s\n", loadBefore.c_str(), Load().c_str());
  for (const char* figure : {"Repaint", "Click", "ClickRenewingAll"}) Figure(figure);
  Ratio("click / repaint", "Click", "Repaint");
  Ratio("click renewing every stamp / repaint", "ClickRenewingAll", "Repaint");
  Ratio("click / click renewing every stamp", "Click", "ClickRenewingAll");
  theWindow = nullptr;
  return 0;
}
