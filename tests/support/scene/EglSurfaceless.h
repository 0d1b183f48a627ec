#pragma once

// OpenGL contexts in the compatibility profile on Mesa's surfaceless EGL
// platform: no window system needed. Kept apart from the engine's headers,
// whose GLContext::EGLContext would meet EGL's own EGLContext here.

using TEglContextHandle = void*;

// A new context sharing display lists and textures with `shareWith` (none
// when null). EOSError when EGL or its surfaceless platform is missing.
TEglContextHandle EglCreateCompatibilityContext(TEglContextHandle shareWith);
void EglDestroyContext(TEglContextHandle context);
// Makes the context current without a surface; null releases the current
// one. False on failure (EglLastError tells why).
bool EglMakeCurrent(TEglContextHandle context);
void* EglProcAddress(const char* name);
unsigned EglLastError();
