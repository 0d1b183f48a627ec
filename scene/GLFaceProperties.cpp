/*
 * Holds one face side's material colours, shininess and polygon mode and sends them to OpenGL.
 * When lit, they go through the state cache's material and polygon-mode entries; when unlit, only
 * the current colour is set. Setters notify the owner only on an actual change, and Assign groups
 * its copies between BeginUpdate and EndUpdate.
 */
#include "scene/GLFaceProperties.h"

#include "scene/GLContext.h"
#include "scene/GLStateCache.h"
#include "scene/base/EngineUtils.h"

namespace {

// Maps the enum to the OpenGL mode; a value outside the three cases, such as one cast from an
// integer, throws EAssertionFailed.
GLenum PolygonModeEnum(TPolygonMode mode) {
  switch (mode) {
    case TPolygonMode::pmFill:
      return GL_FILL;
    case TPolygonMode::pmLines:
      return GL_LINE;
    case TPolygonMode::pmPoints:
      return GL_POINT;
  }
  throw EAssertionFailed("Unknown polygon mode");
}

}  // namespace

const TClass& TGLFaceProperties::Class() {
  static const TClass c("TGLFaceProperties", &TGLUpdateAbleObject::Class());
  return c;
}

TGLFaceProperties::TGLFaceProperties(TPersistent* owner)
    : TGLUpdateAbleObject(owner),
      ambient_(std::make_unique<TGLColor>(this, ColorGray20)),
      diffuse_(std::make_unique<TGLColor>(this, ColorGray80)),
      emission_(std::make_unique<TGLColor>(this, ColorBlack)),
      specular_(std::make_unique<TGLColor>(this, ColorBlack)) {}

void TGLFaceProperties::SetShininess(int shininess) {
  // Checked before storing, e.g. 128 is accepted and 129 fails the assertion.
  Assert(shininess >= 0 && shininess <= kMaxShininess, "Shininess out of range");
  if (StoreChanged(shininess_, shininess)) PropagateChange(this);
}

void TGLFaceProperties::SetPolygonMode(TPolygonMode mode) {
  if (StoreChanged(polygonMode_, mode)) PropagateChange(this);
}

void TGLFaceProperties::Apply(TRenderContextInfo& rci, GLenum face) const {
  rci.GLStates->CacheMaterial(face, emission_->Color(), ambient_->Color(), diffuse_->Color(), specular_->Color(),
                              shininess_);
  rci.GLStates->CachePolygonMode(face, PolygonModeEnum(polygonMode_));
}

void TGLFaceProperties::ApplyUnlit(TRenderContextInfo& rci, GLenum face) const {
  // Only the diffuse colour tints the faces here; ambient, specular, emission and shininess are
  // not sent.
  GL().Color4fv(diffuse_->ComponentsAddress());
  rci.GLStates->CachePolygonMode(face, PolygonModeEnum(polygonMode_));
}

void TGLFaceProperties::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLFaceProperties*>(source)) {
    // Shininess and mode are written directly, bypassing their setters and the shininess check;
    // the colours' notifications wait for EndUpdate.
    BeginUpdate();
    ambient_->Assign(other->ambient_.get());
    diffuse_->Assign(other->diffuse_.get());
    emission_->Assign(other->emission_.get());
    specular_->Assign(other->specular_.get());
    shininess_ = other->shininess_;
    polygonMode_ = other->polygonMode_;
    EndUpdate();
    return;
  }
  TGLUpdateAbleObject::Assign(source);
}
