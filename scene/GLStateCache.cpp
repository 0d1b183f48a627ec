/*
 * Mirrors parts of the OpenGL state so that a call reaches the driver only when a value changes:
 * enable flags, polygon modes, material colours per face, texture bindings and environments, and
 * the texture matrix. An unknown value is held as an empty optional, so the first request always
 * sends. The Forget methods set entries back to unknown for when the driver state may have changed
 * outside the cache.
 */
#include "scene/GLStateCache.h"

#include "scene/GLContext.h"

namespace {

// Indexed by the TGLState value, so the order here must match that enum.
constexpr std::array<GLenum, kGLStateCount> kStateEnums = {
    GL_ALPHA_TEST,       GL_AUTO_NORMAL,          GL_BLEND,          GL_COLOR_MATERIAL,
    GL_CULL_FACE,        GL_DEPTH_TEST,           GL_DITHER,         GL_FOG,
    GL_LIGHTING,         GL_LINE_SMOOTH,          GL_LINE_STIPPLE,   GL_LOGIC_OP,
    GL_NORMALIZE,        GL_POINT_SMOOTH,         GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE,
    GL_SCISSOR_TEST,     GL_STENCIL_TEST,         GL_TEXTURE_1D,     GL_TEXTURE_2D,
    GL_TEXTURE_CUBE_MAP, GL_TEXTURE_RECTANGLE_NV,
};

// The OpenGL initial material values: ambient 0.2, diffuse 0.8, with black emission and specular.
constexpr TVector kDefaultAmbient = {0.2f, 0.2f, 0.2f, 1};
constexpr TVector kDefaultDiffuse = {0.8f, 0.8f, 0.8f, 1};
constexpr TVector kBlack = {0, 0, 0, 1};

}  // namespace

GLenum GLStateEnum(TGLState state) { return kStateEnums[static_cast<std::size_t>(state)]; }

void TGLStateCache::EnableCached(TGLState state) {
  if (IsEnabled(state)) return;
  enabled_.set(static_cast<std::size_t>(state));
  GL().Enable(GLStateEnum(state));
}

void TGLStateCache::DisableCached(TGLState state) {
  if (!IsEnabled(state)) return;
  enabled_.reset(static_cast<std::size_t>(state));
  GL().Disable(GLStateEnum(state));
}

void TGLStateCache::CachePolygonMode(GLenum face, GLenum mode) {
  switch (face) {
    case GL_FRONT:
      if (frontPolygonMode_ == mode) return;
      frontPolygonMode_ = mode;
      break;
    case GL_BACK:
      if (backPolygonMode_ == mode) return;
      backPolygonMode_ = mode;
      break;
    // For GL_FRONT_AND_BACK or any other face value, the call is sent when either side differs,
    // and both sides are recorded.
    default:
      if (frontPolygonMode_ == mode && backPolygonMode_ == mode) return;
      frontPolygonMode_ = backPolygonMode_ = mode;
      break;
  }
  GL().PolygonMode(face, mode);
}

void TGLStateCache::ForgetPolygonModes() {
  frontPolygonMode_.reset();
  backPolygonMode_.reset();
}

TGLStateCache::TFaceMaterial& TGLStateCache::MaterialOf(GLenum face) {
  Assert(face == GL_FRONT || face == GL_BACK, "A material is cached for GL_FRONT or GL_BACK");
  return face == GL_FRONT ? front_ : back_;
}

void TGLStateCache::SendColor(GLenum face, GLenum name, const TVector& value, std::optional<TVector>& cached) {
  // An empty optional never equals a value, so the first colour for a face is always sent.
  if (cached == value) return;
  cached = value;
  GL().Materialfv(face, name, value.data());
}

void TGLStateCache::CacheMaterial(GLenum face, const TVector& emission, const TVector& ambient, const TVector& diffuse,
                                  const TVector& specular, int shininess) {
  TFaceMaterial& cached = MaterialOf(face);
  if (cached.shininess != shininess) {
    cached.shininess = shininess;
    GL().Materiali(face, GL_SHININESS, shininess);
  }
  SendColor(face, GL_EMISSION, emission, cached.emission);
  SendColor(face, GL_AMBIENT, ambient, cached.ambient);
  SendColor(face, GL_DIFFUSE, diffuse, cached.diffuse);
  SendColor(face, GL_SPECULAR, specular, cached.specular);
}

void TGLStateCache::DefaultMaterial() {
  for (const GLenum face : {GL_FRONT, GL_BACK})
    CacheMaterial(face, kBlack, kDefaultAmbient, kDefaultDiffuse, kBlack, 0);
}

// Resets both faces to unknown, so the next CacheMaterial sends every colour again.
void TGLStateCache::ForgetMaterials() { front_ = back_ = TFaceMaterial{}; }

void TGLStateCache::BindTextureCached(int unit, GLenum target, GLuint handle) {
  Assert(unit >= 0 && unit < kTextureUnits, "Texture unit out of range");
  std::optional<GLuint>& bound = boundTextures_[static_cast<std::size_t>(unit)];
  // Keyed by unit alone. The caller must already have made that unit active, because the index
  // only picks the cache slot.
  if (bound == handle) return;
  bound = handle;
  GL().BindTexture(target, handle);
}

void TGLStateCache::ForgetTextureBindings() { boundTextures_.fill(std::nullopt); }

void TGLStateCache::TextureEnvironmentCached(int unit, GLint mode, const TVector& color) {
  Assert(unit >= 0 && unit < kTextureUnits, "Texture unit out of range");
  const auto index = static_cast<std::size_t>(unit);
  // Texture environment calls affect the active unit, so, as with binding, the caller selects the
  // unit first.
  if (textureEnvModes_[index] != mode) {
    textureEnvModes_[index] = mode;
    GL().TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  }
  if (textureEnvColors_[index] != color) {
    textureEnvColors_[index] = color;
    GL().TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color.data());
  }
}

void TGLStateCache::ForgetTextureEnvironments() {
  textureEnvModes_.fill(std::nullopt);
  textureEnvColors_.fill(std::nullopt);
}

void TGLStateCache::LoadTextureMatrix(const TMatrix& matrix) {
  TGLCalls& gl = GL();
  gl.MatrixMode(GL_TEXTURE);
  gl.LoadMatrixf(matrix[0].data());
  // Leaves the matrix mode at GL_MODELVIEW, whatever it was before the call.
  gl.MatrixMode(GL_MODELVIEW);
  // Always loads, since the matrix is not compared. Marking it as non-identity makes the next
  // IdentityTextureMatrix reset it.
  textureMatrixIsIdentity_ = false;
}

void TGLStateCache::IdentityTextureMatrix() {
  if (textureMatrixIsIdentity_) return;
  TGLCalls& gl = GL();
  gl.MatrixMode(GL_TEXTURE);
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);
  textureMatrixIsIdentity_ = true;
}

// Sent every time; the flag records that the front face is now known to be counter-clockwise.
void TGLStateCache::CounterClockwiseFrontFace() {
  GL().FrontFace(GL_CCW);
  frontFaceCCW_ = true;
}
