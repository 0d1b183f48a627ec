#pragma once
#include <memory>
#include <string>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLMaterial.h"

// A scene object with a material, applied around its drawing unless the
// frame ignores materials, and a hint text.
class TGLCustomSceneObject : public TGLBaseSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLCustomSceneObject(TComponent* owner);

  TGLMaterial& Material() { return *material_; }
  const TGLMaterial& Material() const { return *material_; }
  std::string Hint;

  bool NeedsBlending() const override { return material_->IsBlended(); }
  // From another custom object: also its material and hint.
  void Assign(const TPersistent* source) override;

 protected:
  void RenderSelf(TRenderContextInfo& rci) override;

 private:
  std::unique_ptr<TGLMaterial> material_;
};

// A custom object drawn without its material.
class TGLImmaterialSceneObject : public TGLCustomSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TGLCustomSceneObject::TGLCustomSceneObject;

 protected:
  void RenderSelf(TRenderContextInfo& rci) override { TGLBaseSceneObject::RenderSelf(rci); }
};
