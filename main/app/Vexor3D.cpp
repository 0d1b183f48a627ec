#include "main/app/ApplicationTitle.h"
#include "main/window/BuildMainWindow.h"
#include "main/window/MainWindow.h"
#include "main/window/ProgramLook.h"
#include "platform/Application.h"
#include "platform/core/DateText.h"
#include "platform/core/NumberText.h"

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  InitDecimalSeparatorFromLocale();
  InitDateFormatFromLocale();
  ApplyProgramLook();

  const std::unique_ptr<Tf_Main> mainWindow = BuildMainWindow();
  mainWindow->show();
  return QApplication::exec();
}
