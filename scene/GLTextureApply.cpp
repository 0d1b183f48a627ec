/*
 * Puts a texture to work around the drawing. Apply and UnApply act on unit 0 through the state
 * cache; ApplyOnUnit and UnApplyOnUnit select another unit, switch OpenGL directly and return to
 * unit 0. An apply enables and binds the image's native target (a cube map only with the
 * extension), loads a cube-map texture matrix for the cube-map modes, then sets the environment
 * mode and colour and the coordinate generation. The matching unapply decides from the texture's
 * current disabled state and mapping mode, so these should not change between the two calls.
 */
#include <cmath>

#include "scene/GLExtensions.h"
#include "scene/GLStateCache.h"
#include "scene/GLTexture.h"
#include "scene/TexCoordDispatch.h"
#include "scene/base/MatrixMath.h"
#include "scene/base/VectorArithmetic.h"

// Applying a texture around the drawing: target, binding, environment and
// texture-coordinate generation.

namespace {

GLint TextureEnvMode(TGLTextureMode mode) {
  switch (mode) {
    case TGLTextureMode::tmDecal:
      return GL_DECAL;
    case TGLTextureMode::tmModulate:
      return GL_MODULATE;
    case TGLTextureMode::tmBlend:
      return GL_BLEND;
    case TGLTextureMode::tmReplace:
      return GL_REPLACE;
  }
  // Reached only for a value outside the four listed modes.
  throw EAssertionFailed("Unknown texture mode");
}

// Relies on the cube-map modes being declared from tmmCubeMapReflection onward in the enum.
bool IsCubeMapMode(TGLTextureMappingMode mode) { return mode >= TGLTextureMappingMode::tmmCubeMapReflection; }

TGLState TargetState(GLenum target) {
  switch (target) {
    case GL_TEXTURE_CUBE_MAP_ARB:
      return TGLState::stTextureCubeMap;
    case GL_TEXTURE_RECTANGLE_NV:
      return TGLState::stTextureRect;
    // Any other target, the 1D one included, is treated as the 2D capability.
    default:
      return TGLState::stTexture2D;
  }
}

// Reflection and normal vectors are generated in eye space; the cube map
// is looked up in world space (the inverse of the view's rotation), in eye
// space for the camera mode, and in the frame of the first light's
// direction for the light mode.
TMatrix CubeMapTextureMatrix(TGLTextureMappingMode mode) {
  using namespace VectorGeometry;
  TGLCalls& gl = GL();
  TMatrix m = IdentityHmgMatrix;
  if (mode == TGLTextureMappingMode::tmmCubeMapReflection || mode == TGLTextureMappingMode::tmmCubeMapNormal) {
    // The modelview matrix maps world to eye space for the view's rotation.
    gl.GetFloatv(GL_MODELVIEW_MATRIX, m[0].data());
    // The translation row is cleared, so only the rotation and its scale remain.
    m[3] = NullHmgPoint;
    // Removes scale and shear, leaving a pure rotation, whose transpose is then its inverse.
    OrthonormalizeMatrix(m);
    TransposeMatrix(m);
  } else if (mode == TGLTextureMappingMode::tmmCubeMapLight0) {
    TVector position{};
    gl.GetLightfv(GL_LIGHT0, GL_POSITION, position.data());
    TAffineVector direction = MakeAffine(position);
    // A light whose x, y and z are all zero gives no direction, so the identity is kept.
    if (IsNullVector(direction)) return m;
    NormalizeVectorInPlace(direction);
    // The helper axis must not be parallel to the direction. For a direction of (0, 1, 0), |1| ≥
    // 0.999 picks (1, 0, 0); side = (1, 0, 0) × (0, 1, 0) = (0, 0, 1) and lightUp = (0, 1, 0) ×
    // (0, 0, 1) = (1, 0, 0).
    const TAffineVector up = std::abs(direction[1]) < 0.999f ? TAffineVector{0, 1, 0} : TAffineVector{1, 0, 0};
    TAffineVector side = CrossProduct(up, direction);
    NormalizeVectorInPlace(side);
    const TAffineVector lightUp = CrossProduct(direction, side);
    // The basis is written into rows and then transposed, as with the view rotation above.
    m[0] = VectorFromAffine(side, 0);
    m[1] = VectorFromAffine(lightUp, 0);
    m[2] = VectorFromAffine(direction, 0);
    TransposeMatrix(m);
  }
  return m;
}

}  // namespace

void TGLTexture::Apply(TRenderContextInfo& rci) {
  TGLStateCache& states = *rci.GLStates;
  if (disabled_) {
    // A disabled texture switches off the 2D and rectangle targets on unit 0 and resets the
    // dispatch; nothing is bound and no environment is set.
    states.DisableCached(TGLState::stTexture2D);
    states.DisableCached(TGLState::stTextureRect);
    TexCoordDispatch().UseStandardMode();
    return;
  }
  const GLenum target = image_->NativeTextureTarget();
  // A cube map without the extension is neither enabled nor bound, but its environment and
  // generation are still applied below.
  if (target != GL_TEXTURE_CUBE_MAP_ARB || GLExtensions::CubeMaps()) {
    states.EnableCached(TargetState(target));
    // Handle runs first, making or refilling the object when anything is pending; the cache then
    // binds only when the handle differs from the last one for unit 0.
    states.BindTextureCached(0, target, Handle());
    if (target == GL_TEXTURE_CUBE_MAP_ARB && IsCubeMapMode(mappingMode_))
      states.LoadTextureMatrix(CubeMapTextureMatrix(mappingMode_));
  }
  ApplyEnvironment(states, 0);
  TexCoordDispatch().UseStandardMode();
}

void TGLTexture::UnApply(TRenderContextInfo& rci) {
  if (disabled_) return;
  TGLStateCache& states = *rci.GLStates;
  const GLenum target = image_->NativeTextureTarget();
  states.DisableCached(TargetState(target));
  // The cache reloads the identity only when it holds another matrix.
  if (target == GL_TEXTURE_CUBE_MAP_ARB) states.IdentityTextureMatrix();
  UnApplyMappingMode();
}

// The state cache knows the capabilities of unit 0 only: other units are
// switched directly.
void TGLTexture::ApplyOnUnit(TRenderContextInfo& rci, int unit) {
  if (unit == 0) {
    Apply(rci);
    return;
  }
  if (disabled_) return;
  TGLCalls& gl = GL();
  const GLenum target = image_->NativeTextureTarget();
  // Selects the unit before anything else, because the enable, bind, matrix and environment calls
  // below all apply to the active unit.
  gl.ActiveTextureARB(GL_TEXTURE0_ARB + static_cast<GLenum>(unit));
  if (target != GL_TEXTURE_CUBE_MAP_ARB || GLExtensions::CubeMaps()) {
    gl.Enable(target);
    rci.GLStates->BindTextureCached(unit, target, Handle());
    if (target == GL_TEXTURE_CUBE_MAP_ARB && IsCubeMapMode(mappingMode_)) {
      const TMatrix matrix = CubeMapTextureMatrix(mappingMode_);
      // The texture matrix stack is selected only for the load; modelview is selected again
      // afterwards.
      gl.MatrixMode(GL_TEXTURE);
      gl.LoadMatrixf(matrix[0].data());
      gl.MatrixMode(GL_MODELVIEW);
    }
  }
  ApplyEnvironment(*rci.GLStates, unit);
  // Unit 0 is left active, as the other drawing code expects.
  gl.ActiveTextureARB(GL_TEXTURE0_ARB);
}

void TGLTexture::UnApplyOnUnit(TRenderContextInfo& rci, int unit) {
  if (unit == 0) {
    UnApply(rci);
    return;
  }
  if (disabled_) return;
  TGLCalls& gl = GL();
  const GLenum target = image_->NativeTextureTarget();
  gl.ActiveTextureARB(GL_TEXTURE0_ARB + static_cast<GLenum>(unit));
  gl.Disable(target);
  if (target == GL_TEXTURE_CUBE_MAP_ARB && IsCubeMapMode(mappingMode_)) {
    gl.MatrixMode(GL_TEXTURE);
    gl.LoadIdentity();
    gl.MatrixMode(GL_MODELVIEW);
  }
  UnApplyMappingMode();
  gl.ActiveTextureARB(GL_TEXTURE0_ARB);
}

void TGLTexture::ApplyEnvironment(TGLStateCache& states, int unit) {
  states.TextureEnvironmentCached(unit, TextureEnvMode(textureMode_), envColor_->Color());
  ApplyMappingMode();
}

void TGLTexture::ApplyMappingMode() {
  TGLCalls& gl = GL();
  // Each listed coordinate gets the mode, then its generation capability; any coordinate other
  // than S and T maps to R.
  const auto generate = [&gl](GLint mode, std::initializer_list<GLenum> coordinates) {
    for (const GLenum coordinate : coordinates) gl.TexGeni(coordinate, GL_TEXTURE_GEN_MODE, mode);
    for (const GLenum coordinate : coordinates)
      gl.Enable(coordinate == GL_S ? GL_TEXTURE_GEN_S : coordinate == GL_T ? GL_TEXTURE_GEN_T : GL_TEXTURE_GEN_R);
  };
  const auto linear = [&](GLint mode, GLenum plane) {
    // Reading the planes creates the coordinate objects on first use.
    gl.TexGenfv(GL_S, plane, MappingSCoordinates().DataAddress());
    gl.TexGenfv(GL_T, plane, MappingTCoordinates().DataAddress());
    generate(mode, {GL_S, GL_T});
  };
  switch (mappingMode_) {
    case TGLTextureMappingMode::tmmUser:
      // The geometry's own texture coordinates are used and nothing is generated.
      break;
    case TGLTextureMappingMode::tmmObjectLinear:
      linear(GL_OBJECT_LINEAR, GL_OBJECT_PLANE);
      break;
    case TGLTextureMappingMode::tmmEyeLinear:
      linear(GL_EYE_LINEAR, GL_EYE_PLANE);
      break;
    case TGLTextureMappingMode::tmmSphere:
      generate(GL_SPHERE_MAP, {GL_S, GL_T});
      break;
    case TGLTextureMappingMode::tmmCubeMapReflection:
    case TGLTextureMappingMode::tmmCubeMapCamera:
      // Without the extension nothing is generated for the cube-map modes.
      if (GLExtensions::CubeMaps()) generate(GL_REFLECTION_MAP_ARB, {GL_S, GL_T, GL_R});
      break;
    case TGLTextureMappingMode::tmmCubeMapNormal:
    case TGLTextureMappingMode::tmmCubeMapLight0:
      if (GLExtensions::CubeMaps()) generate(GL_NORMAL_MAP_ARB, {GL_S, GL_T, GL_R});
      break;
  }
}

void TGLTexture::UnApplyMappingMode() {
  // tmmUser enabled no generation, so there is nothing to switch off; for the other modes all
  // three are disabled, even where only S and T were enabled.
  if (mappingMode_ == TGLTextureMappingMode::tmmUser) return;
  TGLCalls& gl = GL();
  gl.Disable(GL_TEXTURE_GEN_S);
  gl.Disable(GL_TEXTURE_GEN_T);
  gl.Disable(GL_TEXTURE_GEN_R);
}
