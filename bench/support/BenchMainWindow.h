#pragma once
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

#include "fixtures/main/TestSettings.h"
#include "fixtures/model/GeneratedSolids.h"
#include "main/app/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/Normals.h"
#include "platform/Application.h"
#include "platform/core/HeapReuse.h"

// The program's main window as the window benchmarks meet it: built by the
// program's own start-up with settings of its own, without the start-up
// tips, its project the empty one. Needs VEXOR_FIRST_RUN_SETTINGS.
inline std::unique_ptr<Tf_Main> BenchMainWindow() {
  static QTemporaryDir folder;
  const QString settings = folder.filePath("registry.ini");
  if (!QFile::exists(settings)) WriteTestSettings(settings, {.TipsAtStartup = false, .SolidInNewProject = false});
  StartupOptions options;
  options.SettingsFile = settings.toStdString();
  return BuildMainWindow(options);
}

// Makes the window's project one new, empty solid and returns it.
inline tAlakzat& OnlySolid(Tf_Main& window) {
  ProjectState& state = window.State();
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  UjAlakzatFelvetel(state, window.GetHost(), "Solid #1.");
  return state.Current();
}

// Makes the window's project one new solid of `vertices` vertices along
// the X axis and returns it; no table is filled.
inline tAlakzat& SolidOfVerticesOnALine(Tf_Main& window, int vertices) {
  ProjectState& state = window.State();
  OnlySolid(window);
  auto& points = state.Current().Csucsok;
  points.resize(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) points[static_cast<std::size_t>(i)].X = static_cast<float>(i);
  return state.Current();
}

// Appends to the window's project a new solid "Torus" given the shape of
// the closed test torus of `faces` faces, its vertices in the solid's
// colour and its normals found, and makes it current. Numbers beside a
// million vertices hide the solid: they are off, as a user turns them off.
inline tAlakzat& AppendTorus(Tf_Main& window, int faces) {
  ProjectState& state = window.State();
  UjAlakzatFelvetel(state, window.GetHost(), "Torus");
  tAlakzat torus = fixtures::BandedTorus(faces);
  tAlakzat& solid = state.Current();
  solid.CsucsCimkeMutat = 0;
  solid.Csucsok = std::move(torus.Csucsok);
  for (tCsucs& vertex : solid.Csucsok) vertex.Szin = solid.AlapCsucsSzin;
  solid.Lapok = std::move(torus.Lapok);
  NormalisokSzamitasa(state, state.AktAlakzat);
  return solid;
}

// main() of a benchmark program on one such window, hidden on the
// offscreen platform: `window` points at it while the benchmarks run, after
// `prepare` has set it up; the runs go to `reporter` when given.
inline int RunBenchmarksOnMainWindow(int argc, char** argv, Tf_Main*& window,
                                     const std::function<void(Tf_Main&)>& prepare = {},
                                     benchmark::BenchmarkReporter* reporter = nullptr) {
  SetUpProgramHeap(argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application::PrepareOpenGL();
  Application app(argc, argv);
  const std::unique_ptr<Tf_Main> built = BenchMainWindow();
  window = built.get();
  if (prepare) prepare(*built);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  window = nullptr;
  return 0;
}
