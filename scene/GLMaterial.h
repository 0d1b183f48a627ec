#pragma once
#include "scene/GLRenderContextInfo.h"
#include "scene/base/GLUpdateAble.h"

// How a scene object's surfaces are drawn around its geometry. Every
// material draws with the defaults for now: front and back faces lit with
// ambient 0.2, diffuse 0.8, no emission or specular colour and shininess 0
// (unlit: the diffuse colour), filled polygons, the buffer's face culling,
// opaque. Its owner hears of its changes.
class TGLMaterial : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLMaterial(TPersistent* owner) : TGLUpdateAbleObject(owner) {}

  // Sets the state through the render context's state cache; an unchanged
  // value costs no OpenGL call.
  void Apply(TRenderContextInfo& rci);
  // True when the geometry must be drawn once more (another pass).
  bool UnApply(TRenderContextInfo& rci);
  // Whether objects with this material are drawn after the opaque ones.
  bool IsBlended() const { return false; }

  // From another material: its settings, then one notification.
  void Assign(const TPersistent* source) override;
};
