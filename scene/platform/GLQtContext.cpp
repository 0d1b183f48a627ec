#include "scene/platform/GLQtContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>

#include "platform/CommandWrapper.h"
#include "scene/GLContextManager.h"
#include "scene/platform/SurfaceFormatChoice.h"

void TGLWidgetDevice::PrepareFormat(const TGLContext& wanted) {
  widget_.setFormat(ChooseSurfaceFormat(wanted, ProbeSurfaceFormat).value_or(SurfaceFormatFor(wanted)));
  widget_.setTextureFormat(wanted.WantedAlphaBits() > 0 ? GL_RGBA8 : GL_RGB8);
}

const TMetaClass<TGLContext>& TGLQtContext::Class() {
  static const TConcreteClass<TGLQtContext, TGLContext> c("TGLQtContext", &TGLContext::Class());
  return c;
}

void RegisterQtContextClass() {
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
  deathWatch_ = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this] { WidgetContextDies(); });
  widget.makeCurrent();
  SetAcceleration(RendererAcceleration(calls_->GetString(GL_RENDERER)));
}

void TGLQtContext::PlatformCreateOffscreen(TGLOutputDevice*, int width, int height) {
  const std::optional<QSurfaceFormat> format = ChooseSurfaceFormat(*this, ProbeSurfaceFormat);
  if (!format) throw EEngineError("Format not supported for pbuffer operation.");
  auto surface = std::make_unique<QOffscreenSurface>();
  surface->setFormat(*format);
  surface->create();
  if (!surface->isValid()) throw EEngineError("Unabled to create pbuffer's DC.");
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(*format);
  context->setShareContext(QOpenGLContext::globalShareContext());
  if (!context->create() || !context->makeCurrent(surface.get())) throw EEngineError("Unabled to create pbuffer's RC.");
  TGLResolvedCalls calls(
      [&context](const char* name) { return reinterpret_cast<void*>(context->getProcAddress(name)); });
  const auto giveUp = [&context] { context->doneCurrent(); };
  if (!TGLFramebuffer::Supported(calls)) {
    giveUp();
    throw EEngineError("WGL_ARB_pbuffer support required.");
  }
  try {
    framebuffer_ = TGLFramebuffer::Create(calls, {width, height, WantedAlphaBits() > 0, WantedDepthBits() > 0,
                                                   WantedStencilBits() > 0});
    RaisePendingGLError(calls);
  } catch (...) {
    framebuffer_.reset();
    giveUp();
    throw;
  }
  SetAcceleration(RendererAcceleration(calls.GetString(GL_RENDERER)));
  giveUp();
  offscreenSurface_ = std::move(surface);
  offscreenContext_ = std::move(context);
  UseContext(offscreenContext_.get());
}

void TGLQtContext::PlatformShareLists(TGLContext& other) {
  const auto* qtOther = dynamic_cast<const TGLQtContext*>(&other);
  if (!qtOther || !QOpenGLContext::areSharing(context_, qtOther->context_)) throw EEngineError("Incompatible contexts");
}

void TGLQtContext::PlatformActivate() {
  if (widget_) {
    widget_->makeCurrent();
    if (QOpenGLContext::currentContext() != context_)
      throw ContextActivationFailed(0, "the widget's context could not be made current");
    return;
  }
  if (!context_->makeCurrent(offscreenSurface_.get()))
    throw ContextActivationFailed(0, "the off-screen context could not be made current");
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
  QObject::disconnect(deathWatch_);
  if (offscreenContext_) {
    if (offscreenContext_->makeCurrent(offscreenSurface_.get())) {
      framebuffer_->Delete(*calls_);
      offscreenContext_->doneCurrent();
    }
    framebuffer_.reset();
    offscreenContext_.reset();
    offscreenSurface_.reset();
  }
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
