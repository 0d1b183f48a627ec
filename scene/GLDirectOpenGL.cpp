/*
 * Lets an application draw with its own OpenGL calls. The osDirectDraw style bit chooses between
 * running OnRender every frame and using a build list. Blend feeds NeedsBlending and marks the
 * structure changed when it changes.
 */
#include "scene/GLDirectOpenGL.h"

#include "scene/TexCoordDispatch.h"
#include "scene/base/EngineUtils.h"

const TClass& TGLDirectOpenGL::Class() {
  static const TClass c("TGLDirectOpenGL", &TGLImmaterialSceneObject::Class());
  return c;
}

TGLDirectOpenGL::TGLDirectOpenGL(TComponent* owner) : TGLImmaterialSceneObject(owner) {
  SetObjectStyle(ObjectStyle() | osDirectDraw);
}

void TGLDirectOpenGL::SetUseBuildList(bool useBuildList) {
  // Clearing osDirectDraw selects the build list, so UseBuildList reads it inverted.
  SetObjectStyle(useBuildList ? ObjectStyle() & ~osDirectDraw : ObjectStyle() | osDirectDraw);
}

void TGLDirectOpenGL::SetBlend(bool blend) {
  if (StoreChanged(blend_, blend)) MarkStructureChanged();
}

void TGLDirectOpenGL::DrawGeometry(TRenderContextInfo& rci) {
  // Without a handler nothing is drawn, and the coordinate dispatch mode is left as it was.
  if (!OnRender) return;
  TexCoordDispatch().UseStandardMode();
  OnRender(this, rci);
}

void TGLDirectOpenGL::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLDirectOpenGL*>(source)) {
    SetUseBuildList(other->UseBuildList());
    OnRender = other->OnRender;
    blend_ = other->blend_;
  }
  TGLImmaterialSceneObject::Assign(source);
}
