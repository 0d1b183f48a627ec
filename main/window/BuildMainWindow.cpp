#include "main/window/BuildMainWindow.h"

#include "main/commands/FileMenu.h"
#include "main/window/MainWindow.h"
#include "main/window/TestStateHook.h"

std::unique_ptr<Tf_Main> BuildMainWindow() {
  auto window = std::make_unique<Tf_Main>();
  // The empty project's editors and commands, as every edit leaves them;
  // the start-up's project reset goes through the same routines.
  Host& host = window->GetHost();
  host.SzerkesztoMezokTorlese();
  host.SzerkesztesZarolas();
  host.MenukEngedelyezese();
  host.NavigaloGombokAllapota();
  for (const FileMenuItem& item : FileMenuItems())
    window->SetHandler(item.Action, [&window = *window, run = item.Run] {
      run(window.State(), window.GetHost(), window);
    });
  InstallTestStateHook(*window);
  return window;
}
