#pragma once
#include <QMetaObject>
#include <memory>
#include <optional>

#include "scene/GLContext.h"
#include "scene/GLFramebuffer.h"
#include "scene/GLResolvedCalls.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLWidget;

// The device of a viewer window: its OpenGL widget. The widget draws into
// its own frame buffer object, which Qt puts on the screen.
class TGLWidgetDevice final : public TGLOutputDevice {
 public:
  explicit TGLWidgetDevice(QOpenGLWidget& widget) : widget_(widget) {}

  QOpenGLWidget& Widget() const { return widget_; }

  // Call before the widget is first shown, and before it is shown again to
  // make a new context: gives the widget the frame buffer `wanted` asks for
  // (ChooseSurfaceFormat) and the texture format GL_RGB8, or GL_RGBA8 when
  // destination alpha is wanted, so that a captured frame is opaque unless
  // alpha was asked for.
  void PrepareFormat(const TGLContext& wanted);

 private:
  QOpenGLWidget& widget_;
};

// The rendering context on Qt. On a TGLWidgetDevice it adopts the widget's
// own context (create it from the widget's initializeGL) and is activated
// through the widget, so that drawing goes to the widget's frame buffer
// object. Off-screen it owns a context on an off-screen surface drawing
// into a frame buffer object of exactly the asked size. Every context is in
// the application's one share group (Application::PrepareOpenGL).
class TGLQtContext final : public TGLContext {
 public:
  static const TMetaClass<TGLContext>& Class();
  const TClass& ClassType() const override { return Class(); }

  TGLQtContext();
  ~TGLQtContext() override;

  bool HasPlatformContext() const override { return context_ != nullptr; }
  // Qt shows the widget's frame buffer object itself.
  void SwapBuffers() override {}
  TGLOutputDevice* OutputDevice() const override { return device_; }
  QOpenGLContext* NativeContext() const { return context_; }

  // Fired when Qt destroys the widget's context while this context is
  // still in use (the widget is destroyed first). This context has handed
  // its handles over and has no platform context any more; display lists
  // only it held are gone. A widget that makes a new context creates this
  // one again from its initializeGL.
  scene::TNotifyEvent OnPlatformContextDestroyed;

 protected:
  void PlatformCreate(TGLOutputDevice* device) override;
  void PlatformCreateOffscreen(TGLOutputDevice* device, int width, int height) override;
  void PlatformShareLists(TGLContext& other) override;
  void PlatformDestroy() override;
  void PlatformActivate() override;
  void PlatformDeactivate() override;

 private:
  void UseContext(QOpenGLContext* context);
  // Drops the platform objects without any OpenGL call.
  void ForgetPlatformObjects();
  void WidgetContextDies();

  QOpenGLContext* context_ = nullptr;
  TGLOutputDevice* device_ = nullptr;
  // The widget is activated through until its own destruction, after the
  // device that named it may be gone.
  QOpenGLWidget* widget_ = nullptr;
  QMetaObject::Connection deathWatch_;
  std::unique_ptr<QOffscreenSurface> offscreenSurface_;
  std::unique_ptr<QOpenGLContext> offscreenContext_;
  std::optional<TGLFramebuffer> framebuffer_;
  std::unique_ptr<TGLResolvedCalls> calls_;
};

// Makes TGLQtContext the class the context manager creates; only the first
// call registers it.
void RegisterQtContextClass();
