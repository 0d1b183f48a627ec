/*
 * Implements the Qt context and the widget device. A widget context is borrowed from the widget
 * and watched for destruction. An off-screen context owns a surface, a context shared with Qt's
 * global share context, and a frame buffer object. Each failed off-screen creation drops every
 * platform object before it throws, and activation binds the frame buffer object for off-screen
 * drawing. OpenGL entry points are resolved separately for each context through getProcAddress.
 */
#include "scene/platform/GLQtContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>

#include "platform/CommandWrapper.h"
#include "scene/GLContextManager.h"
#include "scene/platform/SurfaceFormatChoice.h"

void TGLWidgetDevice::PrepareFormat(const TGLContext& wanted) {
  // When no probed format fits, the format derived directly from the wanted settings is used.
  widget_.setFormat(ChooseSurfaceFormat(wanted, ProbeSurfaceFormat).value_or(SurfaceFormatFor(wanted)));
  widget_.setTextureFormat(wanted.WantedAlphaBits() > 0 ? GL_RGBA8 : GL_RGB8);
}

const TMetaClass<TGLContext>& TGLQtContext::Class() {
  // The meta class is a function-local static, built at its first use.
  static const TConcreteClass<TGLQtContext, TGLContext> c("TGLQtContext", &TGLContext::Class());
  return c;
}

void RegisterQtContextClass() {
  // The static's initializer runs only once, even if the first calls happen at the same time.
  static const bool registered = [] {
    GLContextManager().RegisterContextClass(TGLQtContext::Class());
    return true;
  }();
  (void)registered;
}

TGLQtContext::TGLQtContext() = default;

TGLQtContext::~TGLQtContext() { DestroyOnDestruction(); }

void TGLQtContext::UseContext(QOpenGLContext* context) {
  context_ = context;
  // The lambda captures the raw context, so the resolved calls are only valid while that context
  // lives.
  calls_ = std::make_unique<TGLResolvedCalls>(
      [context](const char* name) { return reinterpret_cast<void*>(context->getProcAddress(name)); });
  UseCalls(calls_.get());
}

void TGLQtContext::PlatformCreate(TGLOutputDevice* device) {
  auto* widgetDevice = dynamic_cast<TGLWidgetDevice*>(device);
  if (!widgetDevice) RaiseOSErrorText("The device is not an OpenGL widget");
  QOpenGLWidget& widget = widgetDevice->Widget();
  QOpenGLContext* context = widget.context();
  if (!context || !context->isValid()) RaiseOSErrorText("The OpenGL widget has no context yet");
  device_ = widgetDevice;
  widget_ = &widget;
  UseContext(context);
  // When the widget's context is about to be destroyed, this context hands over its handles first.
  deathWatch_ = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this] { WidgetContextDies(); });
  // The context is made current so that the renderer string can be read.
  widget.makeCurrent();
  SetAcceleration(RendererAcceleration(calls_->GetString(GL_RENDERER)));
}

void TGLQtContext::PlatformCreateOffscreen(TGLOutputDevice*, int width, int height) {
  const std::optional<QSurfaceFormat> format = ChooseSurfaceFormat(*this, ProbeSurfaceFormat);
  // Without a surface format that fits, nothing is created.
  if (!format) throw EEngineError("Format not supported for pbuffer operation.");
  offscreenSurface_ = std::make_unique<QOffscreenSurface>();
  offscreenSurface_->setFormat(*format);
  offscreenSurface_->create();
  if (!offscreenSurface_->isValid()) {
    ForgetPlatformObjects();
    throw EEngineError("Unabled to create pbuffer's DC.");
  }
  offscreenContext_ = std::make_unique<QOpenGLContext>();
  offscreenContext_->setFormat(*format);
  // Sharing with Qt's global share context is what lets display lists from viewer windows work
  // here.
  offscreenContext_->setShareContext(QOpenGLContext::globalShareContext());
  if (!offscreenContext_->create() || !offscreenContext_->makeCurrent(offscreenSurface_.get())) {
    ForgetPlatformObjects();
    throw EEngineError("Unabled to create pbuffer's RC.");
  }
  UseContext(offscreenContext_.get());
  try {
    if (!TGLFramebuffer::Supported(*calls_)) throw EEngineError("WGL_ARB_pbuffer support required.");
    framebuffer_ = TGLFramebuffer::Create(
        *calls_, {width, height, WantedAlphaBits() > 0, WantedDepthBits() > 0, WantedStencilBits() > 0});
    // An OpenGL error left pending by the setup counts as a failure.
    RaisePendingGLError(*calls_);
    SetAcceleration(RendererAcceleration(calls_->GetString(GL_RENDERER)));
  } catch (...) {
    // The frame buffer object is deleted while its context is still current, then the context is
    // released and everything is dropped.
    if (framebuffer_) framebuffer_->Delete(*calls_);
    offscreenContext_->doneCurrent();
    ForgetPlatformObjects();
    throw;
  }
  // The context is left not current; PlatformActivate makes it current again and binds the frame
  // buffer object.
  offscreenContext_->doneCurrent();
}

void TGLQtContext::PlatformShareLists(TGLContext& other) {
  const auto* qtOther = dynamic_cast<const TGLQtContext*>(&other);
  // No OpenGL call is made here: sharing is only checked between the two Qt contexts.
  if (!qtOther || !QOpenGLContext::areSharing(context_, qtOther->context_)) throw EEngineError("Incompatible contexts");
}

void TGLQtContext::PlatformActivate() {
  if (widget_) {
    widget_->makeCurrent();
    // makeCurrent gives no result, so success is checked by comparing the current context.
    if (QOpenGLContext::currentContext() != context_)
      throw ContextActivationFailed(0, "the widget's context could not be made current");
    return;
  }
  if (!context_->makeCurrent(offscreenSurface_.get()))
    throw ContextActivationFailed(0, "the off-screen context could not be made current");
  // Binding sends off-screen drawing to the frame buffer object rather than to the surface's own
  // buffer.
  framebuffer_->Bind(*calls_);
}

void TGLQtContext::PlatformDeactivate() {
  if (widget_)
    widget_->doneCurrent();
  else
    context_->doneCurrent();
  if (QOpenGLContext::currentContext() == context_) throw EEngineError("Context deactivation failed");
}

void TGLQtContext::PlatformDestroy() {
  // Disconnecting first means the widget context's later destruction no longer calls back into
  // this context.
  QObject::disconnect(deathWatch_);
  // The frame buffer object is deleted only if its context can be made current; otherwise it is
  // just dropped with the context.
  if (offscreenContext_ && offscreenContext_->makeCurrent(offscreenSurface_.get())) {
    framebuffer_->Delete(*calls_);
    offscreenContext_->doneCurrent();
  }
  ForgetPlatformObjects();
}

void TGLQtContext::ForgetPlatformObjects() {
  // The frame buffer object goes before its context and the surface goes last; the calls are
  // detached from the base before they are freed.
  framebuffer_.reset();
  offscreenContext_.reset();
  offscreenSurface_.reset();
  context_ = nullptr;
  device_ = nullptr;
  widget_ = nullptr;
  UseCalls(nullptr);
  calls_.reset();
}

void TGLQtContext::WidgetContextDies() {
  // Qt's signal must not see an exception; it is reported instead.
  RunCommand([this] {
    DestroyWithHandover();
    if (OnPlatformContextDestroyed) OnPlatformContextDestroyed(this);
  });
}
