#include "main/window/BuildMainWindow.h"

#include <utility>

#include "main/commands/ColorChoice.h"
#include "main/commands/ToolsWindowCommands.h"
#include "main/window/MainWindow.h"
#include "main/window/TestStateHook.h"

std::unique_ptr<Tf_Main> BuildMainWindow() {
  auto window = std::make_unique<Tf_Main>();
  Host& host = window->GetHost();
  Tf_Main* commands = window.get();
  ConnectToolsCommands({window->State(), host, *window,
                        [commands](std::string_view action, std::function<void()> handler) {
                          commands->SetHandler(action, std::move(handler));
                        }},
                       ProgramColorChoice(*window), nullptr);
  // The empty project's editors and commands, as every edit leaves them;
  // the start-up's project reset goes through the same routines.
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.MenukEngedelyezese();
  host.NavigaloGombokAllapota();
  InstallTestStateHook(*window);
  return window;
}
