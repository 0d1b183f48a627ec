// A vertex coordinate typed on the closed test torus as a user types it in
// the program's main window, shown under the X server the benchmark runs
// under (xvfb-run): from Enter in the Z editor to the next frame the view
// shows, beside a plain repaint of the same view in the same run, at 100k
// and 1M faces; the share of it that is the edit (until the key is handled,
// the frame not yet drawn); the opening of the editors (Enter on the row).
// The project is saved by the window and opened through it, with the
// checks of a new project but the coplanar-overlap one: its tolerance, made
// for solids of a few units, counts the torus's small faces as overlapping
// their neighbours and refuses every move, which is timed on its own (Enter
// to the refusal's message). Rounds alternate the sizes and the kinds, so
// a change in the machine's load meets every side alike. Prints the load,
// each figure's median with its spread, and the ratios with their targets.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/BenchMainWindow.h"
#include "bench/support/RunFigures.h"
#include "bench/support/ShownFrames.h"
#include "files/project/ProjectFiles.h"
#include "gridview/view/GridView.h"
#include "main/window/MessageDialog.h"
#include "platform/core/NumberText.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSizes[] = {100'000, 1'000'000};
constexpr int kRounds = 3;
constexpr int kIterations = 5;
constexpr const char* kCoplanarCheck = "mi_AzonosSikMetszoSokszoglapok";

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The shown window, the torus it holds, the refusals still expected, and
// every run's milliseconds by figure.
Tf_Main* theWindow = nullptr;
Frames* theFrames = nullptr;
QTemporaryDir* theFolder = nullptr;
int openFaces = 0;
int refusalsExpected = 0;
std::map<std::string, std::vector<double>> samples;

// The torus as a user's project: a new solid of the window's project (the
// settings' colours, lights, camera and checks) given the torus's shape,
// saved by the window and opened again through it; the coplanar-overlap
// check then turned off in its menu.
void OpenTorus(int faces) {
  ProjectState& state = theWindow->State();
  Host& host = theWindow->GetHost();
  StartNewProject(state, host);
  const std::size_t made = AppendTorus(*theWindow, faces).Lapok.size();
  const std::string file = theFolder->filePath(QString("torus-%1.vxr").arg(faces)).toStdString();
  ProjectMentes(state, host, file);
  ProjectBetoltes(state, host, file);
  if (state.AlakzatSzam != 1 || state.Current().Lapok.size() != made)
    throw std::runtime_error("the torus did not open");
  if (state.KontrollAzonosSik) theWindow->findChild<QAction*>(kCoplanarCheck)->trigger();
}

Tf_Main& WindowWith(int faces) {
  if (openFaces != faces) {
    OpenTorus(faces);
    openFaces = faces;
  }
  theFrames->Settle();
  return *theWindow;
}

void Record(benchmark::State& bench, const std::string& figure, double ms) {
  bench.SetIterationTime(ms / 1e3);
  samples[figure].push_back(ms);
}

void RepaintBench(benchmark::State& bench, int faces) {
  Tf_Main& window = WindowWith(faces);
  for (auto _ : bench) {
    const int seen = theFrames->Count();
    const auto start = Clock::now();
    window.GLViewer().update();
    theFrames->WaitAfter(seen);
    Record(bench, "Repaint/" + std::to_string(faces), MsSince(start));
  }
}

// The vertex half-way through the solid: its row made current and Enter on
// the table opens its editors (timed as the start); Z typed a little off its
// value and back on alternate turns. Returns the Z editor.
QWidget* OpenEditorsAndType(Tf_Main& window, int faces, int turn) {
  ProjectState& state = window.State();
  auto* grid = window.findChild<TGridView*>("sg_Csucsok");
  auto* editor = window.findChild<QWidget*>("fe_UjCsucsZ");
  const int row = static_cast<int>(state.Current().Csucsok.size()) / 2;
  grid->setFocus();
  grid->SetCurrentRow(row);
  const auto start = Clock::now();
  QTest::keyClick(grid, Qt::Key_Return);
  samples["Start/" + std::to_string(faces)].push_back(MsSince(start));
  if (!state.CsucsSzerkesztes) throw std::runtime_error("the vertex's editors did not open");
  const double z = state.Current().Csucsok[static_cast<std::size_t>(row)].Z + (turn % 2 == 0 ? 0.001 : -0.001);
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QString::fromStdString(FormatFixed(z, 6)));
  theFrames->Settle();
  return editor;
}

void EnterBench(benchmark::State& bench, int faces) {
  Tf_Main& window = WindowWith(faces);
  int turn = 0;
  for (auto _ : bench) {
    QWidget* editor = OpenEditorsAndType(window, faces, turn++);
    const int seen = theFrames->Count();
    const auto start = Clock::now();
    QTest::keyClick(editor, Qt::Key_Return);
    samples["Handled/" + std::to_string(faces)].push_back(MsSince(start));
    theFrames->WaitAfter(seen);
    Record(bench, "EnterToFrame/" + std::to_string(faces), MsSince(start));
    if (window.State().CsucsSzerkesztes) throw std::runtime_error("the edit was not committed");
  }
}

// The same Enter with the coplanar-overlap check on, to its refusal (the
// message answered at once); Esc then closes the editors.
void RefusedBench(benchmark::State& bench, int faces) {
  Tf_Main& window = WindowWith(faces);
  QAction& check = *window.findChild<QAction*>(kCoplanarCheck);
  check.trigger();
  int turn = 0;
  for (auto _ : bench) {
    QWidget* editor = OpenEditorsAndType(window, faces, turn++);
    refusalsExpected = 1;
    const auto start = Clock::now();
    QTest::keyClick(editor, Qt::Key_Return);
    Record(bench, "Refused/" + std::to_string(faces), MsSince(start));
    if (refusalsExpected != 0 || !window.State().CsucsSzerkesztes) throw std::runtime_error("the edit was not refused");
    QTest::keyClick(editor, Qt::Key_Escape);
  }
  check.trigger();
}

double MedianOf(const char* figure, int faces) { return Median(samples[figure + std::to_string(faces)]); }

void Figure(const std::string& name) {
  const std::vector<double>& v = samples[name];
  if (v.empty()) return;
  std::printf("%-22s median %9.1f ms  min %9.1f  max %9.1f  (%zu runs)\n", name.c_str(), Median(v),
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size());
}

void Ratio(const char* what, double ours, double base, double target) {
  std::printf("%-46s %9.1f / %9.1f = %6.3f  target %5.2f %s\n", what, ours, base, ours / base, target,
              ours / base <= target ? "ok" : "OVER");
}

void Ratio(const char* what, double ours, double base) {
  std::printf("%-46s %9.1f / %9.1f = %6.3f\n", what, ours, base, ours / base);
}

template <class Run>
void Register(const char* kind, int faces, Run run) {
  benchmark::RegisterBenchmark((kind + std::to_string(faces)).c_str(), [faces, run](benchmark::State& s) {
    run(s, faces);
  })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kIterations);
}

}  // namespace

int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  Application::PrepareOpenGL();
  Application app(argc, argv);
  // Only the refusals RefusedBench waits for may show a box.
  SetMessageDialogService([](const MessageRequest& request) {
    if (refusalsExpected-- > 0) return mrOk;
    std::fprintf(stderr, "unexpected message: %s\n", request.Text.c_str());
    std::exit(1);
  });
  QTemporaryDir folder;
  const std::unique_ptr<Tf_Main> window = BenchMainWindow();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  Frames frames(window->GLViewer());
  theWindow = window.get();
  theFrames = &frames;
  theFolder = &folder;

  benchmark::Initialize(&argc, argv);
  const std::string loadBefore = Load();
  for (int round = 0; round < kRounds; ++round)
    for (int faces : kSizes) {
      Register("Repaint/", faces, RepaintBench);
      Register("EnterToFrame/", faces, EnterBench);
      Register("Refused/", faces, RefusedBench);
    }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nload average before %s, after %s\n", loadBefore.c_str(), Load().c_str());
  for (int faces : kSizes)
    for (const char* figure : {"Repaint/", "EnterToFrame/", "Handled/", "Start/", "Refused/"})
      Figure(figure + std::to_string(faces));
  Ratio("Enter to frame / repaint, 1M", MedianOf("EnterToFrame/", 1'000'000), MedianOf("Repaint/", 1'000'000), 1.3);
  Ratio("the edit's share (Enter handled) 1M / 100k", MedianOf("Handled/", 1'000'000), MedianOf("Handled/", 100'000),
        3.0);
  Ratio("Enter to frame 1M / 100k", MedianOf("EnterToFrame/", 1'000'000), MedianOf("EnterToFrame/", 100'000));
  Ratio("repaint 1M / 100k", MedianOf("Repaint/", 1'000'000), MedianOf("Repaint/", 100'000));
  theWindow = nullptr;
  return 0;
}
