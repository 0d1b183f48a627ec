#include "main/window/BuildMainWindow.h"

#include "main/window/MainWindow.h"
#include "main/window/TestStateHook.h"

std::unique_ptr<Tf_Main> BuildMainWindow() {
  auto window = std::make_unique<Tf_Main>();
  InstallTestStateHook(*window);
  return window;
}
