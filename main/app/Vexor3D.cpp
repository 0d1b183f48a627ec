#include "main/app/ApplicationTitle.h"
#include "main/window/MainWindow.h"
#include "platform/Application.h"
#include "platform/core/DateText.h"
#include "platform/core/NumberText.h"

int main(int argc, char** argv) {
  Application::PrepareOpenGL();
  Application app(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  InitDecimalSeparatorFromLocale();
  InitDateFormatFromLocale();

  Tf_Main mainWindow;
  mainWindow.show();
  return QApplication::exec();
}
