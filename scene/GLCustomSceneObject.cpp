/*
 * Gives a scene object an owned material that wraps its drawing. The material is applied, the base
 * drawing runs, and the drawing repeats while unapplying the material asks for another pass.
 * Assign copies the material and hint before the base state.
 */
#include "scene/GLCustomSceneObject.h"

const TClass& TGLCustomSceneObject::Class() {
  static const TClass c("TGLCustomSceneObject", &TGLBaseSceneObject::Class());
  return c;
}

TGLCustomSceneObject::TGLCustomSceneObject(TComponent* owner)
    : TGLBaseSceneObject(owner), material_(std::make_unique<TGLMaterial>(this)) {}

void TGLCustomSceneObject::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLCustomSceneObject*>(source)) {
    material_->Assign(other->material_.get());
    Hint = other->Hint;
  }
  TGLBaseSceneObject::Assign(source);
}

void TGLCustomSceneObject::RenderSelf(TRenderContextInfo& rci) {
  if (rci.ignoreMaterials) {
    TGLBaseSceneObject::RenderSelf(rci);
    return;
  }
  material_->Apply(rci);
  // UnApply returning true means another pass: the geometry is drawn again under the material's
  // state.
  do {
    TGLBaseSceneObject::RenderSelf(rci);
  } while (material_->UnApply(rci));
}

const TClass& TGLImmaterialSceneObject::Class() {
  static const TClass c("TGLImmaterialSceneObject", &TGLCustomSceneObject::Class());
  return c;
}
