/*
 * Implements an OpenGL light as a scene object. Setters store the colours, attenuation, style and
 * spot values and notify through Changed. ApplyLight copies them all into the light slot set by
 * TGLWorld, and the destructor frees that slot through the scene.
 */
#include "scene/GLLightSource.h"

#include "scene/GLContext.h"
#include "scene/GLWorld.h"
#include "scene/base/EngineUtils.h"

const TClass& TGLLightSource::Class() {
  static const TClass c("TGLLightSource", &TGLBaseSceneObject::Class());
  return c;
}

TGLLightSource::TGLLightSource(TComponent* owner)
    : TGLBaseSceneObject(owner),
      ambient_(std::make_unique<TGLColor>(this)),
      diffuse_(std::make_unique<TGLColor>(this, ColorWhite)),
      specular_(std::make_unique<TGLColor>(this)),
      spotDirection_(std::make_unique<TGLCoordinates>(this, TVector{0, 0, -1, 0}, ckDirection)) {}

TGLLightSource::~TGLLightSource() {
  if (Scene()) Scene()->FreeLightSlot(*this);
}

void TGLLightSource::SetConstAttenuation(float value) {
  if (StoreChanged(constAttenuation_, value)) Changed();
}

void TGLLightSource::SetLinearAttenuation(float value) {
  if (StoreChanged(linearAttenuation_, value)) Changed();
}

void TGLLightSource::SetQuadraticAttenuation(float value) {
  if (StoreChanged(quadraticAttenuation_, value)) Changed();
}

void TGLLightSource::SetLightStyle(TLightStyle style) {
  if (StoreChanged(lightStyle_, style)) Changed();
}

void TGLLightSource::SetShining(bool shining) {
  if (StoreChanged(shining_, shining)) Changed();
}

void TGLLightSource::SetSpotCutOff(float degrees) {
  // Example: 45 and 180 are stored, while 120 and −1 are silently ignored.
  const bool cone = degrees >= 0 && degrees <= 90;
  if ((cone || degrees == 180) && StoreChanged(spotCutOff_, degrees)) Changed();
}

void TGLLightSource::SetSpotExponent(float value) {
  if (StoreChanged(spotExponent_, value)) Changed();
}

void TGLLightSource::CoordinatesModified(TGLCoordinates* sender) {
  if (sender != spotDirection_.get()) {
    TGLBaseSceneObject::CoordinatesModified(sender);
    return;
  }
  TVector direction = spotDirection_->AsVector();
  // W is forced to 0 so the value stays a direction, which parallel lights send as their position.
  // It is written without notification, so this handler is not entered again.
  direction[3] = 0;
  spotDirection_->SetVectorNoNotify(direction);
  MarkTransformChanged();
  Changed();
}

void TGLLightSource::ApplyLight() const {
  TGLCalls& gl = GL();
  const GLenum light = lightID_;
  // Parallel lights send the spot direction with W 0, which makes the light directional. Other
  // styles send the object's position, transformed by the matrix in force.
  if (lightStyle_ == TLightStyle::lsParallel)
    gl.Lightfv(light, GL_POSITION, spotDirection_->DataAddress());
  else
    gl.Lightfv(light, GL_POSITION, Position().DataAddress());
  gl.Lightfv(light, GL_AMBIENT, ambient_->ComponentsAddress());
  gl.Lightfv(light, GL_DIFFUSE, diffuse_->ComponentsAddress());
  gl.Lightfv(light, GL_SPECULAR, specular_->ComponentsAddress());
  if (lightStyle_ == TLightStyle::lsSpot) {
    // At 180 the light shines every way, so the direction and exponent are not sent; non-spot
    // styles always get 180.
    if (spotCutOff_ != 180) {
      gl.Lightfv(light, GL_SPOT_DIRECTION, spotDirection_->DataAddress());
      gl.Lightf(light, GL_SPOT_EXPONENT, spotExponent_);
    }
    gl.Lightf(light, GL_SPOT_CUTOFF, spotCutOff_);
  } else {
    gl.Lightf(light, GL_SPOT_CUTOFF, 180);
  }
  gl.Lightf(light, GL_CONSTANT_ATTENUATION, constAttenuation_);
  gl.Lightf(light, GL_LINEAR_ATTENUATION, linearAttenuation_);
  gl.Lightf(light, GL_QUADRATIC_ATTENUATION, quadraticAttenuation_);
}
