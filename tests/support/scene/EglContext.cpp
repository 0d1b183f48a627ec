/*
 * Implements the EGL test context over the surfaceless helpers. A file-wide list of live platform
 * contexts makes each new context share with the oldest live one, and destroying a context removes
 * it from that list. Creation resolves the OpenGL entry points through EGL, makes the context
 * current and derives the acceleration from the renderer string. Off-screen creation also makes a
 * frame buffer object, which each activation binds again.
 */
#include "tests/support/scene/EglContext.h"

#include <algorithm>
#include <vector>

#include "tests/support/scene/EglSurfaceless.h"

namespace {

// The platform contexts that exist; a new one shares with the first.
std::vector<void*>& LiveContexts() {
  static std::vector<void*> live;
  return live;
}

}  // namespace

// The metaclass is built once, on the first call, with TGLContext's class as its parent.
const TMetaClass<TGLContext>& TGLEglContext::Class() {
  static const TConcreteClass<TGLEglContext, TGLContext> c("TGLEglContext", &TGLContext::Class());
  return c;
}

TGLEglContext::~TGLEglContext() { DestroyOnDestruction(); }

void TGLEglContext::PlatformCreate(TGLOutputDevice*) {
  std::vector<void*>& live = LiveContexts();
  // The first context shares with nothing; each later one shares with the front entry, the oldest
  // context still live.
  context_ = EglCreateCompatibilityContext(live.empty() ? nullptr : live.front());
  live.push_back(context_);
  calls_ = std::make_unique<TGLResolvedCalls>(EglProcAddress);
  UseCalls(calls_.get());
  // The context is made current before GetString, which needs a current context to answer.
  EglMakeCurrent(context_);
  SetAcceleration(RendererAcceleration(calls_->GetString(GL_RENDERER)));
}

void TGLEglContext::PlatformCreateOffscreen(TGLOutputDevice* device, int width, int height) {
  PlatformCreate(device);
  // If the frame buffer cannot be made, the platform context made above is destroyed before
  // rethrowing, so it does not stay in the live list.
  try {
    if (!TGLFramebuffer::Supported(*calls_)) throw EEngineError("WGL_ARB_pbuffer support required.");
    framebuffer_ = TGLFramebuffer::Create(
        *calls_, {width, height, WantedAlphaBits() > 0, WantedDepthBits() > 0, WantedStencilBits() > 0});
    RaisePendingGLError(*calls_);
  } catch (...) {
    PlatformDestroy();
    throw;
  }
}

void TGLEglContext::PlatformShareLists(TGLContext& other) {
  // Sharing already happened at creation through the live list, so only the type of the other
  // context is checked here.
  if (!dynamic_cast<TGLEglContext*>(&other)) throw EEngineError("Incompatible contexts");
}

void TGLEglContext::PlatformActivate() {
  if (!EglMakeCurrent(context_))
    throw ContextActivationFailed(EglLastError(), "EGL could not make the context current");
  if (framebuffer_) framebuffer_->Bind(*calls_);
}

void TGLEglContext::PlatformDeactivate() {
  if (!EglMakeCurrent(nullptr)) throw EEngineError("Context deactivation failed");
}

void TGLEglContext::PlatformDestroy() {
  // The frame buffer object is deleted only if the context can still be made current; otherwise it
  // is just dropped.
  if (framebuffer_ && EglMakeCurrent(context_)) framebuffer_->Delete(*calls_);
  framebuffer_.reset();
  EglMakeCurrent(nullptr);
  EglDestroyContext(context_);
  std::vector<void*>& live = LiveContexts();
  live.erase(std::remove(live.begin(), live.end(), context_), live.end());
  context_ = nullptr;
  // The calls are detached before the table is freed, so the base class never holds a freed table.
  UseCalls(nullptr);
  calls_.reset();
}
