#include <malloc.h>

#include "main/startup/core/StartupFile.h"
#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "main/window/ProgramLook.h"
#include "platform/Application.h"
#include "platform/core/DateText.h"
#include "platform/core/NumberText.h"

int main(int argc, char** argv) {
  // Freed heap memory is kept for reuse instead of being handed back at
  // once: the software OpenGL allocates and frees its working memory as it
  // draws a large solid, and pages fetched fresh from the system each time
  // cost the frame more than the drawing.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // A project named on the command line is read while the window is made.
  PrefetchStartupFile(argc, argv);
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
