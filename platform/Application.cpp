#include "platform/Application.h"

#include <QSurfaceFormat>

#include <stdexcept>

#include "platform/CommandWrapper.h"
#include "platform/DialogWindows.h"
#include "platform/KeyboardHandBack.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  HandKeyboardBackToOpeners(*this);
  KeepDialogsInView(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunCommand([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void Application::PrepareOpenGL() {
  // Qt reads the share attribute when the application object is made;
  // later, the viewers' contexts would not share their display lists.
  if (QCoreApplication::instance())
    throw std::logic_error("OpenGL must be prepared before the application object exists");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QSurfaceFormat::setDefaultFormat(format);
}
