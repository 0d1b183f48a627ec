#pragma once
#include <memory>

#include "scene/GLColor.h"
#include "scene/base/GLUpdateAble.h"

enum class TFogMode { fmLinear, fmExp, fmExp2 };
// How the distance to a fogged point is measured; the default is the
// driver's own choice.
enum class TFogDistance { fdDefault, fdEyeRadial, fdEyePlane };

// The fog settings of a render buffer. For the exponential modes the fog
// colour's alpha is the density.
class TGLFogEnvironment : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // The owner is the render buffer whose context the settings go to.
  explicit TGLFogEnvironment(TPersistent* owner);

  // (0, 0, 0, 1).
  TGLColor& FogColor() { return *fogColor_; }
  const TGLColor& FogColor() const { return *fogColor_; }
  float FogStart() const { return fogStart_; }
  void SetFogStart(float start);
  float FogEnd() const { return fogEnd_; }
  void SetFogEnd(float end);
  TFogMode FogMode() const { return fogMode_; }
  void SetFogMode(TFogMode mode);
  TFogDistance FogDistance() const { return fogDistance_; }
  void SetFogDistance(TFogDistance distance);

  // Sends the settings to the owning buffer's context (activated for the
  // call when needed); nothing without one.
  void ApplyFogSettings();

  // From other fog settings: all of them, then one notification.
  void Assign(const TPersistent* source) override;

 private:
  std::unique_ptr<TGLColor> fogColor_;
  float fogStart_ = 10;
  float fogEnd_ = 1000;
  TFogMode fogMode_ = TFogMode::fmLinear;
  TFogDistance fogDistance_ = TFogDistance::fdDefault;
};
