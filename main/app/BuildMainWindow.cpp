/*
 * Builds the main window step by step and returns it unshown. First the command groups are wired
 * and the empty project's editor state is set, then the window's creation steps run and the hooks
 * are installed. After that come the splash, the dialogs and the menus. Later steps rely on the
 * earlier ones, so the order matters.
 */
#include "main/app/BuildMainWindow.h"

#include <QApplication>

#include "main/app/ApplicationTitle.h"
#include "main/commands/window/AnimationCommandsWiring.h"
#include "main/commands/window/FileCommandsWiring.h"
#include "main/commands/window/ToolsCommandsWiring.h"
#include "main/commands/window/ViewCommandsWiring.h"
#include "main/drawing/window/DrawingWiring.h"
#include "main/help/AboutBox.h"
#include "main/help/Tips.h"
#include "main/startup/ProgramMenus.h"
#include "main/startup/SnapshotHook.h"
#include "main/pages/ProjectPagesWiring.h"
#include "main/pages/ElementPages.h"
#include "main/window/MainWindow.h"
#include "main/window/TestStateHook.h"

std::unique_ptr<Tf_Main> BuildMainWindow(const StartupOptions& options) {
  QApplication::setApplicationName(kApplicationTitle);
  // The returned unique_ptr owns the window, and the caller shows it.
  auto window = std::make_unique<Tf_Main>();
  window->SetApplicationTitle(kApplicationTitle);
  // Each Connect routine wires one command group. They all run before FormCreate.
  ConnectProjectPages(*window);
  ConnectDrawing(*window);
  ConnectViewCommands(*window);
  ConnectAnimationCommands(*window);
  ConnectFileCommands(*window);
  ConnectElementPages(*window);
  ConnectToolsCommands(*window);
  // The empty project's editors and commands, as every edit leaves them;
  // the start-up's project reset goes through the same routines.
  Host& host = window->GetHost();
  // These Host routines run in the same sequence the start-up's project reset uses.
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.MenukEngedelyezese();
  host.NavigaloGombokAllapota();
  SetUpTips(window->tod_Tippek(), window->State());
  window->FormCreate(options.HelpFolder);
  window->SetCommandLine(options.Arguments);
  // Both hooks are installed here, but the snapshot hook is armed only at the end, after the menus
  // are connected.
  InstallTestStateHook(*window);
  InstallSnapshotHook(*window);
  if (options.Splash) ShowSplash();
  // The Options dialog reads the settings from options.SettingsFile.
  window->CreateOptionsDialog(options.SettingsFile);
  window->CreateColorPicker();
  ConnectProgramMenus(*window);
  ArmSnapshotHook(*window);
  return window;
}
