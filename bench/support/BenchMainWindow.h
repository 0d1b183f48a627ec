#pragma once
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "model/ProjectLifecycle.h"
#include "tests/main/TestSettings.h"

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

// Makes the window's project one new solid of `vertices` vertices along
// the X axis and returns it; no table is filled.
inline tAlakzat& SolidOfVerticesOnALine(Tf_Main& window, int vertices) {
  ProjectState& state = window.State();
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  UjAlakzatFelvetel(state, window.GetHost(), "Solid #1.");
  auto& points = state.Akt().Csucsok;
  points.resize(static_cast<std::size_t>(vertices));
  for (int i = 0; i < vertices; ++i) points[static_cast<std::size_t>(i)].X = static_cast<float>(i);
  return state.Akt();
}
