#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/HelpService.h"
#include "platform/core/RegistryStore.h"

class Tf_Main;

// What the start-up takes from outside the program.
struct StartupOptions {
  // The command line after the program's name; only the first counts.
  std::vector<std::string> Arguments;
  // Where the settings are kept.
  std::string SettingsFile = RegistryStore::DefaultFileName();
  // The folder of the help set.
  std::string HelpFolder = HelpService::DefaultFolder().toStdString();
  // The about box as a splash while the settings load.
  bool Splash = false;
};

// The program's start-up, one routine for main() and the tests, in its
// order: the application title; the main window with its creation steps
// (help, pages, cursors, material); the splash; the Options dialog, whose
// loader may show the window and the tips and ends in a project from the
// settings (then the file the tips held back); the colour picker. The test
// state hook joins when VEXOR3D_TEST_STATE names a file, the snapshot run
// when VEXOR3D_TEST_SNAPSHOT does (main/startup/SnapshotHook.h). The caller shows
// the window (its first showing opens the command-line file when the tips
// did not) and runs the message loop.
std::unique_ptr<Tf_Main> BuildMainWindow(const StartupOptions& options = {});
