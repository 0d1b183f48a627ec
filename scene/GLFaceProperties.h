#pragma once
#include <memory>

#include "scene/GLCalls.h"
#include "scene/GLColor.h"
#include "scene/GLRenderContextInfo.h"

enum class TPolygonMode { pmFill, pmLines, pmPoints };

// The lit colours, shininess and polygon mode of one side of a material's
// faces.
class TGLFaceProperties final : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }
  static constexpr int kMaxShininess = 128;

  // Ambient 0.2 grey, diffuse 0.8 grey, black emission and specular,
  // shininess 0, filled polygons.
  explicit TGLFaceProperties(TPersistent* owner);

  TGLColor& Ambient() { return *ambient_; }
  const TGLColor& Ambient() const { return *ambient_; }
  TGLColor& Diffuse() { return *diffuse_; }
  const TGLColor& Diffuse() const { return *diffuse_; }
  TGLColor& Emission() { return *emission_; }
  const TGLColor& Emission() const { return *emission_; }
  TGLColor& Specular() { return *specular_; }
  const TGLColor& Specular() const { return *specular_; }
  // Each copies the colour's components and notifies.
  void SetAmbient(const TGLColor& color) { ambient_->Assign(&color); }
  void SetDiffuse(const TGLColor& color) { diffuse_->Assign(&color); }
  void SetEmission(const TGLColor& color) { emission_->Assign(&color); }
  void SetSpecular(const TGLColor& color) { specular_->Assign(&color); }
  int Shininess() const { return shininess_; }
  // 0..kMaxShininess; another value fails an assertion.
  void SetShininess(int shininess);
  TPolygonMode PolygonMode() const { return polygonMode_; }
  void SetPolygonMode(TPolygonMode mode);

  // The colours and shininess of `face` (GL_FRONT or GL_BACK) and its
  // polygon mode, through the state cache.
  void Apply(TRenderContextInfo& rci, GLenum face) const;
  // Unlit: the diffuse colour as the current colour, and the polygon mode.
  void ApplyUnlit(TRenderContextInfo& rci, GLenum face) const;

  // The four colours, shininess and polygon mode, then one notification.
  void Assign(const TPersistent* source) override;

 private:
  std::unique_ptr<TGLColor> ambient_, diffuse_, emission_, specular_;
  int shininess_ = 0;
  TPolygonMode polygonMode_ = TPolygonMode::pmFill;
};
