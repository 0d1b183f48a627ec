/*
 * Wraps Mesa's surfaceless EGL platform behind void* handles. It keeps one lazily initialised
 * display with the OpenGL API bound and offers thin calls to create, destroy and make current
 * compatibility-profile contexts. Failures in display setup or context creation become OS errors
 * that carry the EGL error code.
 */
#include "tests/support/scene/EglSurfaceless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "scene/base/EngineErrors.h"

namespace {

[[noreturn]] void RaiseEglError(const char* what) {
  char text[96];
  // eglGetError also resets EGL's error state; a message too long for the buffer is cut short.
  std::snprintf(text, sizeof text, "%s (EGL error 0x%X)", what, static_cast<unsigned>(eglGetError()));
  RaiseOSErrorText(text);
}

// Initialised on first use for OpenGL and never terminated: contexts may
// live until the process ends.
EGLDisplay Display() {
  // The lambda runs once; if it throws, the static stays uninitialised and the next call tries
  // again.
  static const EGLDisplay display = [] {
    // eglGetPlatformDisplayEXT is an extension entry point, so it is looked up at run time.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) RaiseEglError("EGL has no platform displays");
    const EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, nullptr, nullptr)) RaiseEglError("No surfaceless EGL display");
    if (!eglBindAPI(EGL_OPENGL_API)) RaiseEglError("EGL cannot bind OpenGL");
    return d;
  }();
  return display;
}

}  // namespace

TEglContextHandle EglCreateCompatibilityContext(TEglContextHandle shareWith) {
  // Only the profile is requested; no version attribute is given.
  const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  const EGLContext context =
      eglCreateContext(Display(), EGL_NO_CONFIG_KHR, shareWith ? shareWith : EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) RaiseEglError("EGL made no OpenGL context");
  return context;
}

void EglDestroyContext(TEglContextHandle context) { eglDestroyContext(Display(), context); }

bool EglMakeCurrent(TEglContextHandle context) {
  // The draw and read surfaces are both none, so the context becomes current without a drawable; a
  // null handle releases the current context.
  return eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context ? context : EGL_NO_CONTEXT) == EGL_TRUE;
}

void* EglProcAddress(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

unsigned EglLastError() { return static_cast<unsigned>(eglGetError()); }
