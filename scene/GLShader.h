#pragma once
#include <vector>

#include "scene/GLContextHandles.h"
#include "scene/GLRenderContextInfo.h"
#include "scene/base/GLUpdateAble.h"

class TGLLibMaterial;

// When a library material's shader runs: before its material, after it,
// or in its place.
enum class TGLShaderStyle { ShaderBeforeMaterial, ShaderAfterMaterial, ShaderReplacesMaterial };

// A drawing effect of library materials. A concrete shader overrides the
// four steps; the base does nothing. It is initialised at its first Apply
// in a context and finalised when the context's names go or when it is
// destroyed; a descendant with resources calls Finalize from its own
// destructor, where its FinalizeShader still runs.
class TGLShader : public TGLUpdateAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLShader(TComponent* owner);
  // Finalises, and every library material using it drops it.
  ~TGLShader() override;

  bool Enabled() const { return enabled_; }
  // Fails the assertion "Shader is active." between Apply and the last
  // UnApply.
  void SetEnabled(bool enabled);
  TGLShaderStyle ShaderStyle() const { return style_; }
  bool Active() const { return active_; }

  // Applying an active shader fails the assertion "Unbalanced shader
  // application.".
  void Apply(TRenderContextInfo& rci, TObject* sender);
  // True when another pass is wanted; the shader stays active until the
  // last. Unapplying an inactive shader fails the same assertion.
  bool UnApply(TRenderContextInfo& rci);

  // The library materials using it tell their users.
  void PropagateChange(TObject* sender) override;

 protected:
  void SetShaderStyle(TGLShaderStyle style) { style_ = style; }
  void Finalize() noexcept;

  virtual void InitializeShader() {}
  virtual void ApplyShader(TRenderContextInfo&, TObject*) {}
  virtual bool UnApplyShader(TRenderContextInfo&) { return false; }
  virtual void FinalizeShader() {}

 private:
  friend class TGLLibMaterial;

  std::vector<TGLLibMaterial*> users_;
  TGLVirtualHandle handle_;
  TGLShaderStyle style_ = TGLShaderStyle::ShaderAfterMaterial;
  bool enabled_ = true;
  bool initialized_ = false;
  bool active_ = false;
};
