#pragma once
#include <memory>
#include <string>

#include "platform/core/RegistryStore.h"

class Tf_Main;

// What the start-up takes from outside the program.
struct StartupOptions {
  // Where the settings are kept.
  std::string SettingsFile = RegistryStore::DefaultFileName();
};

// The one way the main window is made, for main(), the start-up and the
// tests: the window with every control, its Host and project state, the
// Options dialog with its settings loaded, and the test state hook when
// VEXOR3D_TEST_STATE names a file.
std::unique_ptr<Tf_Main> BuildMainWindow(const StartupOptions& options = {});
