#pragma once
#include <QOpenGLWidget>

#include "platform/Control.h"
#include "scene/platform/FrameErrorReport.h"
#include "scene/platform/GLQtContext.h"

class TGLFullScreenViewer;

// The window of an active full-screen viewer: a frameless top-level OpenGL
// widget on which the viewer's buffer has its context. It renders the
// viewer's scene when painted and hands mouse, key and close events to the
// viewer's events. A viewer that stays on top does so only while its
// window is the active one, so that the window switched to can be seen.
class TGLFullScreenForm final : public ControlMixin<QOpenGLWidget> {
 public:
  explicit TGLFullScreenForm(TGLFullScreenViewer& viewer);

  // Covers `screenArea` and asks the window manager for the full-screen
  // state; without a window manager the size alone makes it full screen.
  void ShowOn(const QRect& screenArea);

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetViewport();

  TGLFullScreenViewer& viewer_;
  TGLWidgetDevice device_{*this};
  TFrameErrorReport frameErrors_{*this};
};
