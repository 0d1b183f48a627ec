#pragma once
#include <QOpenGLWidget>
#include <memory>

#include "platform/Control.h"
#include "scene/GLWorldBuffer.h"
#include "scene/platform/FrameErrorReport.h"
#include "scene/platform/GLQtContext.h"
#include "scene/platform/ViewerEvents.h"
#include "scene/platform/ViewerFormat.h"

class TGLCamera;

// The window control that shows a scene through a camera. It owns a render
// buffer whose context is the widget's own: made when Qt makes the
// widget's context (at the first show). update() asks for a frame at the
// next paint, repaint() renders it at once; every change of the scene the
// buffer hears of asks for one, and so does a new size or context. Qt also
// paints the widget for its window's own reasons (a relayout around it, the
// window's first exposure): such a paint finds the last frame still in the
// widget's framebuffer and renders none, which on a large solid would take
// a whole frame's time. Mouse positions and the control's size are in
// logical pixels, the buffer's viewport and captured frames in device
// pixels.
class TGLWorldViewer : public ControlMixin<QOpenGLWidget>, public TViewerMouseEvents {
 public:
  explicit TGLWorldViewer(QWidget* parent = nullptr);

  // Its settings are set through it; the buffer itself is never replaced.
  TGLWorldBuffer& Buffer() const { return *buffer_; }
  TGLCamera* Camera() const;
  void SetCamera(TGLCamera* camera);
  scene::TNotifyEvent& BeforeRender() { return buffer_->BeforeRender; }
  scene::TNotifyEvent& PostRender() { return buffer_->PostRender; }
  scene::TNotifyEvent& AfterRender() { return buffer_->AfterRender; }

  TVSyncMode VSync() const { return vsync_; }
  // The swap interval of the widget's context: it takes effect when the
  // context is made.
  void SetVSync(TVSyncMode mode);

  // Degrees the camera sees across the smaller side of the control; 0
  // without a camera.
  float FieldOfView() const;
  // Sets the camera's focal length. Refused (nothing changes) for 0 or
  // less, without a camera, or while the control has no area.
  void SetFieldOfView(float degrees);

  // In place of QWidget's, which Qt's own paints go through: a frame is
  // asked for (see above).
  void update();
  void repaint();

  bool MouseInControl() const { return mouseInControl_; }
  scene::TViewerEvent OnMouseEnter;
  scene::TViewerEvent OnMouseLeave;

 protected:
  // The buffer reported a change: a new frame is asked for unless one is
  // being rendered or the buffer is frozen.
  virtual void BufferChanged();

  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QSize DeviceSize() const;
  float SmallerSide() const;
  void CreateContext();
  // A structural setting of the buffer changed: the widget gets a new
  // context with the new frame buffer, and the buffer a new context on it.
  void RecreateContext();

  TGLWidgetDevice device_{*this};
  // Destroyed before the widget, so its context is destroyed while the
  // widget can still activate it.
  std::unique_ptr<TGLWorldBuffer> buffer_;
  TFrameErrorReport frameErrors_{*this};
  TVSyncMode vsync_ = TVSyncMode::vsmNoSync;
  bool mouseInControl_ = false;
  // A frame was asked for, or the framebuffer holds none of the scene.
  bool frameWanted_ = true;
};
