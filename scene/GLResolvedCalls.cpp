/*
 * Builds the OpenGL call table by resolving each core and extension entry point by name through
 * the given resolver, then forwards every method to its pointer. Utility-library functions are
 * called directly.
 */
#include "scene/GLResolvedCalls.h"

#include <GL/glu.h>

#include "scene/base/EngineErrors.h"

TGLResolvedCalls::TGLResolvedCalls(const TResolver& resolve) {
// A missing core 1.1 entry clears hasOpenGL11_. Missing extension entries just stay null and are
// caught when they are called.
#define VEXOR_GL_RESOLVE_CORE(ret, name, params, args)                \
  name##_ = reinterpret_cast<decltype(name##_)>(resolve("gl" #name)); \
  if (name##_ == nullptr) hasOpenGL11_ = false;
#define VEXOR_GL_RESOLVE_EXTENSION(ret, name, params, args) \
  name##_ = reinterpret_cast<decltype(name##_)>(resolve("gl" #name));
  VEXOR_GL11_ENTRIES(VEXOR_GL_RESOLVE_CORE)
  VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_RESOLVE_EXTENSION)
#undef VEXOR_GL_RESOLVE_CORE
#undef VEXOR_GL_RESOLVE_EXTENSION
}

// A missing entry point is a programming error (the caller skipped the
// extension or version check), reported instead of jumping to address 0.
#define VEXOR_GL_FORWARD(ret, name, params, args)                                  \
  ret TGLResolvedCalls::name params {                                              \
    Assert(name##_ != nullptr, "OpenGL entry point gl" #name " is not available"); \
    return name##_ args;                                                           \
  }
// Expands one forwarding method for each listed entry, core and extension alike.
VEXOR_GL11_ENTRIES(VEXOR_GL_FORWARD)
VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_FORWARD)
#undef VEXOR_GL_FORWARD

#define VEXOR_GLU_FORWARD(ret, name, params, args) \
  ret TGLResolvedCalls::name params { return glu##name args; }
VEXOR_GLU_ENTRIES(VEXOR_GLU_FORWARD)
#undef VEXOR_GLU_FORWARD
