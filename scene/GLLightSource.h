#pragma once
#include <memory>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLColor.h"

enum class TLightStyle { lsSpot, lsOmni, lsParallel };

// An OpenGL light. Its scene gives it one of the eight light slots (light
// id GL_LIGHT0 + slot) while it is in the tree; without a slot it is never
// lit. A spot with a cut-off of 180 shines in every direction.
class TGLLightSource : public TGLBaseSceneObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLLightSource(TComponent* owner);
  // Leaves its light slot.
  ~TGLLightSource() override;

  // Black, white and black.
  TGLColor& Ambient() { return *ambient_; }
  TGLColor& Diffuse() { return *diffuse_; }
  TGLColor& Specular() { return *specular_; }
  const TGLColor& Ambient() const { return *ambient_; }
  const TGLColor& Diffuse() const { return *diffuse_; }
  const TGLColor& Specular() const { return *specular_; }
  float ConstAttenuation() const { return constAttenuation_; }
  void SetConstAttenuation(float value);
  float LinearAttenuation() const { return linearAttenuation_; }
  void SetLinearAttenuation(float value);
  float QuadraticAttenuation() const { return quadraticAttenuation_; }
  void SetQuadraticAttenuation(float value);
  TLightStyle LightStyle() const { return lightStyle_; }
  void SetLightStyle(TLightStyle style);
  bool Shining() const { return shining_; }
  void SetShining(bool shining);
  float SpotCutOff() const { return spotCutOff_; }
  // Only values in [0, 90] and 180 are taken; others are ignored.
  void SetSpotCutOff(float degrees);
  float SpotExponent() const { return spotExponent_; }
  void SetSpotExponent(float value);
  // (0, 0, −1); its W stays 0. A change also marks the transformation.
  TGLCoordinates& SpotDirection() { return *spotDirection_; }
  const TGLCoordinates& SpotDirection() const { return *spotDirection_; }

  // GL_LIGHT0 + slot, or 0 without a slot.
  GLenum LightID() const { return lightID_; }

  // Sets the OpenGL light from the light's state; the matrix in force is
  // the one its position is expressed against.
  void ApplyLight() const;

  TAffineVector HalfExtents() const override { return {0, 0, 0}; }
  bool RayHitTest(const TVector&, const TVector&, TVector*, TVector*) const override { return false; }
  void CoordinatesModified(TGLCoordinates* sender) override;

 protected:
  // A light draws nothing of its own.
  void RenderSelf(TRenderContextInfo&) override {}

 private:
  friend class TGLWorld;

  void Changed() { PropagateChange(this); }

  std::unique_ptr<TGLColor> ambient_, diffuse_, specular_;
  std::unique_ptr<TGLCoordinates> spotDirection_;
  float constAttenuation_ = 1;
  float linearAttenuation_ = 0;
  float quadraticAttenuation_ = 0;
  TLightStyle lightStyle_ = TLightStyle::lsSpot;
  bool shining_ = true;
  float spotCutOff_ = 180;
  float spotExponent_ = 0;
  GLenum lightID_ = 0;
};
