#pragma once
#include "scene/GLCustomSceneObject.h"

// The object through which an application draws with OpenGL itself: its
// OnRender runs in the object's frame (camera placement and local matrix
// already on the model-view matrix), every frame unless UseBuildList
// compiles it once into a display list.
class TGLDirectOpenGL : public TGLImmaterialSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLDirectOpenGL(TComponent* owner);

  TDirectRenderEvent OnRender;

  bool UseBuildList() const { return !(ObjectStyle() & osDirectDraw); }
  // True: compiled once and replayed until the structure changes; false:
  // OnRender runs every frame.
  void SetUseBuildList(bool useBuildList);
  bool Blend() const { return blend_; }
  // Blended objects are drawn after the opaque ones.
  void SetBlend(bool blend);
  bool NeedsBlending() const override { return blend_; }

  // Texture coordinates go to the standard unit, then OnRender runs.
  void DrawGeometry(TRenderContextInfo& rci) override;
  // From another direct-render object: also UseBuildList, OnRender, Blend.
  void Assign(const TPersistent* source) override;

 private:
  bool blend_ = false;
};
