#pragma once
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

// The 3D view of the main window: an OpenGL widget in the compatibility
// profile whose frame starts cleared to the background colour.
class GLView : public QOpenGLWidget, protected QOpenGLFunctions {
 public:
  explicit GLView(QWidget* parent = nullptr);

 protected:
  void initializeGL() override;
  void paintGL() override;
};
