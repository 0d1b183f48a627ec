#include "main/app/BuildMainWindow.h"
#include "main/app/FirstFrameStores.h"
#include "main/startup/core/StartupFile.h"
#include "main/window/MainWindow.h"
#include "main/window/ProgramLook.h"
#include "platform/Application.h"
#include "platform/core/DateText.h"
#include "platform/core/HeapReuse.h"
#include "platform/core/NumberText.h"

int main(int argc, char** argv) {
  SetUpProgramHeap(argv);
  // A project named on the command line is read while the window is made.
  PrefetchStartupFile(argc, argv, FetchFirstFrameStores);
  Application::PrepareOpenGL();
  Application app(argc, argv);
  InitDecimalSeparatorFromLocale();
  InitDateFormatFromLocale();
  ApplyProgramLook();

  StartupOptions options;
  // The application took its own options out of the command line.
  for (int i = 1; i < argc; ++i) options.Arguments.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
  options.Splash = true;
  const std::unique_ptr<Tf_Main> mainWindow = BuildMainWindow(options);
  mainWindow->show();
  return QApplication::exec();
}
