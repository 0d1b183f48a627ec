// The main() of the main-window tests: OpenGL prepared before the
// application exists, as the program does, then the pinned test
// environment and a settings file of the tests' own.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fixtures/main/TestSettings.h"
#include "platform/Application.h"
#include "tests/support/gui/GuiTestEnvironment.h"

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  PinGuiTestEnvironment();
  // The window's start-up loads its settings from here, never from the
  // user's own.
  QTemporaryDir settingsDir;
  const QString settings = settingsDir.filePath("registry.ini");
  WriteTestSettings(settings, {.TipsAtStartup = false, .SolidInNewProject = false});
  qputenv("VEXOR3D_SETTINGS", settings.toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
