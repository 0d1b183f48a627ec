/*
 * Runs the shader life cycle around a virtual context handle whose name only marks initialisation.
 * The first enabled Apply acquires the name and runs InitializeShader, and releasing the name runs
 * FinalizeShader once. Apply and UnApply keep active_ balanced. Changes reach every library
 * material that uses the shader.
 */
#include "scene/GLShader.h"

#include "scene/GLLibMaterial.h"
#include "scene/base/EngineUtils.h"

const TClass& TGLShader::Class() {
  static const TClass c("TGLShader", &TGLUpdateAbleComponent::Class());
  return c;
}

TGLShader::TGLShader(TComponent* owner) : TGLUpdateAbleComponent(owner) {
  // The name only marks that the shader's resources exist in the context.
  handle_.OnGenerateName = [](TGLVirtualHandle&, GLuint& name) { name = 1; };
  handle_.OnDeleteName = [this](TGLVirtualHandle&, GLuint&) {
    if (!initialized_) return;
    initialized_ = false;
    FinalizeShader();
  };
}

TGLShader::~TGLShader() {
  Finalize();
  // Iterates over a copy, so the loop is unaffected if a material changes users_ while it drops
  // the shader.
  for (TGLLibMaterial* user : std::vector(users_)) user->SetShader(nullptr);
}

void TGLShader::Finalize() noexcept {
  if (!initialized_) return;
  try {
    handle_.ReleaseName();
  } catch (const std::exception&) {
    // A context that cannot be activated any more has taken the
    // resources with it.
    initialized_ = false;
  }
}

void TGLShader::SetEnabled(bool enabled) {
  Assert(!active_, "Shader is active.");
  if (StoreChanged(enabled_, enabled)) PropagateChange(this);
}

void TGLShader::Apply(TRenderContextInfo& rci, TObject* sender) {
  Assert(!active_, "Unbalanced shader application.");
  if (enabled_) {
    if (handle_.Handle() == 0) {
      handle_.AcquireName();
      initialized_ = true;
      InitializeShader();
    }
    ApplyShader(rci, sender);
  }
  active_ = true;
}

bool TGLShader::UnApply(TRenderContextInfo& rci) {
  Assert(active_, "Unbalanced shader application.");
  if (!enabled_) {
    active_ = false;
    return false;
  }
  // Passes go on while UnApplyShader returns true. A disabled shader reports a single pass and
  // goes inactive at once.
  active_ = UnApplyShader(rci);
  return active_;
}

void TGLShader::PropagateChange(TObject* sender) {
  for (TGLLibMaterial* user : std::vector(users_)) user->NotifyUsers();
  TGLUpdateAbleComponent::PropagateChange(sender);
}
