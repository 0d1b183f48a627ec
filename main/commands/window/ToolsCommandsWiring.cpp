/*
 * Builds one CommandBinding that routes action names to the window's SetHandler. It passes that
 * binding to the table-menu, Tools-menu and Insert-launcher wiring, each with its own extra hook.
 */
#include "main/commands/window/ToolsCommandsWiring.h"

#include <utility>

#include "main/commands/InsertLaunchers.h"
#include "main/commands/TableMenuCommands.h"
#include "main/commands/ToolsMenuCommands.h"
#include "main/commands/window/CurrentSettings.h"
#include "main/window/MainWindow.h"

void ConnectToolsCommands(Tf_Main& window) {
  // The binding's setter forwards to the window, so every action that the three connectors name
  // gets its handler through SetHandler.
  const CommandBinding binding{window.State(), window.GetHost(), window,
                               [&window](std::string_view action, std::function<void()> handler) {
                                 window.SetHandler(action, std::move(handler));
                               }};
  // The colour items choose through the window's SzinValasztas, starting from the colour they pass
  // in.
  ConnectTableMenuCommands(binding, [&window](TColor start) { return window.SzinValasztas(start); });
  ConnectToolsMenuCommands(binding);
  // The window has no image list of its own: the dialog's arrows stand in.
  ConnectInsertLaunchers(binding, [&window] { return CurrentSettings(window); }, nullptr);
}
