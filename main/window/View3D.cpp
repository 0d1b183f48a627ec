#include "main/window/View3D.h"

#include "platform/CommandWrapper.h"

GLView::GLView(QWidget* parent) : QOpenGLWidget(parent) {
  setObjectName("GLViewer");
  setTextureFormat(GL_RGB8);
}

void GLView::initializeGL() { initializeOpenGLFunctions(); }

void GLView::paintGL() {
  // Painting is called from Qt's event loop: nothing may escape it.
  RunCommand([this] {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  });
}
