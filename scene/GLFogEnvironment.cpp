/*
 * Keeps the fog settings of a render buffer and pushes them to that buffer's OpenGL context on
 * request. The setters only record and notify, so the context sees nothing until ApplyFogSettings
 * runs. Where GL_NV_fog_distance exists, the driver's own distance mode is read once and reused
 * whenever the default is chosen.
 */
#include "scene/GLFogEnvironment.h"

#include <optional>

#include "scene/GLContext.h"
#include "scene/GLWorldBuffer.h"
#include "scene/base/EngineUtils.h"

namespace {

// The distance extension's names.
constexpr GLenum kFogDistanceModeNV = 0x855A;
// The mode passed for fdEyeRadial; fdEyePlane uses the core GL_EYE_PLANE instead.
constexpr GLenum kEyeRadialNV = 0x855B;

// The driver's own distance mode, read before fog settings first change
// it, so that the default can restore it.
std::optional<GLint>& DriverFogDistanceMode() {
  // Static, so it is shared by every fog environment and context: the first context that applies
  // fog supplies the value for all later ones.
  static std::optional<GLint> mode;
  return mode;
}

}  // namespace

const TClass& TGLFogEnvironment::Class() {
  static const TClass c("TGLFogEnvironment", &TGLUpdateAbleObject::Class());
  return c;
}

TGLFogEnvironment::TGLFogEnvironment(TPersistent* owner)
    : TGLUpdateAbleObject(owner), fogColor_(std::make_unique<TGLColor>(this)) {}

void TGLFogEnvironment::SetFogStart(float start) {
  if (StoreChanged(fogStart_, start)) PropagateChange(this);
}

void TGLFogEnvironment::SetFogEnd(float end) {
  if (StoreChanged(fogEnd_, end)) PropagateChange(this);
}

void TGLFogEnvironment::SetFogMode(TFogMode mode) {
  if (StoreChanged(fogMode_, mode)) PropagateChange(this);
}

void TGLFogEnvironment::SetFogDistance(TFogDistance distance) {
  if (StoreChanged(fogDistance_, distance)) PropagateChange(this);
}

void TGLFogEnvironment::ApplyFogSettings() {
  auto* buffer = dynamic_cast<TGLWorldBuffer*>(Owner());
  if (!buffer || !buffer->HasRenderingContext()) return;
  TGLContext& context = *buffer->RenderingContext();
  // The context is activated only if it is not already current, and deactivated at the end only in
  // that case, so a caller's current context stays current.
  const bool activated = !context.IsActive();
  if (activated) context.Activate();
  TGLCalls& gl = context.Calls();
  switch (fogMode_) {
    case TFogMode::fmLinear:
      gl.Fogi(GL_FOG_MODE, GL_LINEAR);
      break;
    case TFogMode::fmExp:
      gl.Fogi(GL_FOG_MODE, GL_EXP);
      // The exponential modes take their density from the fog colour's alpha, e.g. alpha 0.05
      // gives density 0.05. Linear mode leaves the density as it was.
      gl.Fogf(GL_FOG_DENSITY, fogColor_->Alpha());
      break;
    case TFogMode::fmExp2:
      gl.Fogi(GL_FOG_MODE, GL_EXP2);
      gl.Fogf(GL_FOG_DENSITY, fogColor_->Alpha());
      break;
  }
  gl.Fogfv(GL_FOG_COLOR, fogColor_->ComponentsAddress());
  gl.Fogf(GL_FOG_START, fogStart_);
  gl.Fogf(GL_FOG_END, fogEnd_);
  if (gl.HasExtension("GL_NV_fog_distance")) {
    std::optional<GLint>& driverMode = DriverFogDistanceMode();
    // Read before any Fogi on this parameter, so the stored value is the driver's own rather than
    // one set here.
    if (!driverMode) {
      GLint mode = 0;
      gl.GetIntegerv(kFogDistanceModeNV, &mode);
      driverMode = mode;
    }
    switch (fogDistance_) {
      case TFogDistance::fdDefault:
        gl.Fogi(kFogDistanceModeNV, *driverMode);
        break;
      case TFogDistance::fdEyeRadial:
        gl.Fogi(kFogDistanceModeNV, kEyeRadialNV);
        break;
      case TFogDistance::fdEyePlane:
        gl.Fogi(kFogDistanceModeNV, GL_EYE_PLANE);
        break;
    }
  }
  if (activated) context.Deactivate();
}

void TGLFogEnvironment::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLFogEnvironment*>(source)) {
    BeginUpdate();  // the colour's notification waits for the others
    fogColor_->Assign(other->fogColor_.get());
    fogStart_ = other->fogStart_;
    fogEnd_ = other->fogEnd_;
    fogMode_ = other->fogMode_;
    fogDistance_ = other->fogDistance_;
    EndUpdate();
    return;
  }
  TGLUpdateAbleObject::Assign(source);
}
