#include "main/window/BuildMainWindow.h"

#include <utility>

#include "main/commands/AnimationCommands.h"
#include "main/window/MainWindow.h"
#include "main/window/TestStateHook.h"
#include "platform/core/RegistryStore.h"

std::unique_ptr<Tf_Main> BuildMainWindow() {
  auto window = std::make_unique<Tf_Main>();
  // The empty project's editors and commands, as every edit leaves them;
  // the start-up's project reset goes through the same routines.
  Host& host = window->GetHost();
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.MenukEngedelyezese();
  host.NavigaloGombokAllapota();
  Tf_Main* commands = window.get();
  ConnectAnimationCommands({window->State(), host, *window,
                            [commands](std::string_view action, std::function<void()> handler) {
                              commands->SetHandler(action, std::move(handler));
                            }},
                           window->AnimTimer(), RegistryStore::DefaultFileName());
  InstallTestStateHook(*window);
  return window;
}
