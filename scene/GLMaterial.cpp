#include "scene/GLMaterial.h"

#include "scene/GLColor.h"
#include "scene/GLContext.h"
#include "scene/GLStateCache.h"

namespace {

void ApplyLitFace(TGLStateCache& states, GLenum face) {
  states.CacheMaterial(face, ColorBlack, ColorGray20, ColorGray80, ColorBlack, 0);
  states.CachePolygonMode(face, GL_FILL);
}

void ApplyUnlitFace(TGLStateCache& states, GLenum face) {
  GL().Color4fv(ColorGray80.data());
  states.CachePolygonMode(face, GL_FILL);
}

}  // namespace

const TClass& TGLMaterial::Class() {
  static const TClass c("TGLMaterial", &TGLUpdateAbleObject::Class());
  return c;
}

void TGLMaterial::Apply(TRenderContextInfo& rci) {
  TGLStateCache& states = *rci.GLStates;
  if (states.IsEnabled(TGLState::stLighting))
    ApplyLitFace(states, GL_FRONT);
  else
    ApplyUnlitFace(states, GL_FRONT);

  // The buffer's default decides: back faces are culled, or drawn (lit).
  if (states.IsEnabled(TGLState::stCullFace)) {
    if (!rci.bufferFaceCulling) {
      states.DisableCached(TGLState::stCullFace);
      ApplyLitFace(states, GL_BACK);
    }
  } else if (rci.bufferFaceCulling) {
    states.EnableCached(TGLState::stCullFace);
  } else {
    ApplyLitFace(states, GL_BACK);
  }

  if (!rci.ignoreBlendingRequests) {
    states.DisableCached(TGLState::stBlend);
    states.DisableCached(TGLState::stAlphaTest);
  }
}

bool TGLMaterial::UnApply(TRenderContextInfo&) { return false; }

void TGLMaterial::Assign(const TPersistent* source) {
  if (dynamic_cast<const TGLMaterial*>(source)) {
    PropagateChange(this);
    return;
  }
  TGLUpdateAbleObject::Assign(source);
}
