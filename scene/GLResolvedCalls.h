#pragma once
#include <functional>

#include "scene/GLCalls.h"

// The call table of a real context. `resolve` gives the address of an entry
// point by its OpenGL name (null when there is none); the context that
// builds the table knows how to look names up. The utility library is
// linked directly.
class TGLResolvedCalls final : public TGLCalls {
 public:
  using TResolver = std::function<void*(const char* name)>;
  explicit TGLResolvedCalls(const TResolver& resolve);

#define VEXOR_GL_OVERRIDE_ENTRY(ret, name, params, args) ret name params override;
  VEXOR_GL11_ENTRIES(VEXOR_GL_OVERRIDE_ENTRY)
  VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_OVERRIDE_ENTRY)
  VEXOR_GLU_ENTRIES(VEXOR_GL_OVERRIDE_ENTRY)
#undef VEXOR_GL_OVERRIDE_ENTRY

  bool HasOpenGL11() const override { return hasOpenGL11_; }

 private:
#define VEXOR_GL_POINTER(ret, name, params, args) ret(GLAPIENTRY* name##_) params = nullptr;
  VEXOR_GL11_ENTRIES(VEXOR_GL_POINTER)
  VEXOR_GL_EXTENSION_ENTRIES(VEXOR_GL_POINTER)
#undef VEXOR_GL_POINTER
  bool hasOpenGL11_ = true;
};
