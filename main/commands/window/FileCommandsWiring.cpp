/*
 * Binds each File menu entry's action to a handler that runs its command with the window's state,
 * host and the window itself.
 */
#include "main/commands/window/FileCommandsWiring.h"

#include "main/commands/FileMenu.h"
#include "main/window/MainWindow.h"

void ConnectFileCommands(Tf_Main& window) {
  // `run` is copied into each lambda; the state and host are fetched again on each click rather
  // than captured.
  for (const FileMenuItem& item : FileMenuItems())
    window.SetHandler(item.Action, [&window, run = item.Run] { run(window.State(), window.GetHost(), window); });
}
