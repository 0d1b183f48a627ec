#pragma once
#include <array>
#include <bitset>
#include <optional>

#include "scene/GLCalls.h"
#include "scene/base/VectorTypes.h"

// The capabilities the state cache switches, in index order.
enum class TGLState {
  stAlphaTest,
  stAutoNormal,
  stBlend,
  stColorMaterial,
  stCullFace,
  stDepthTest,
  stDither,
  stFog,
  stLighting,
  stLineSmooth,
  stLineStipple,
  stLogicOp,
  stNormalize,
  stPointSmooth,
  stPolygonSmooth,
  stPolygonStipple,
  stScissorTest,
  stStencilTest,
  stTexture1D,
  stTexture2D,
  stTextureCubeMap,
  stTextureRect,
};
inline constexpr int kGLStateCount = 22;
// The OpenGL capability of a cached state.
GLenum GLStateEnum(TGLState state);

// One render buffer's memory of what it last told OpenGL, so that the
// per-frame defaults and the materials cost no call when nothing changed.
// Calls made around the cache (the application's own drawing) are not
// seen: the cache then believes the old value.
class TGLStateCache {
 public:
  static constexpr int kTextureUnits = 8;

  bool IsEnabled(TGLState state) const { return enabled_[static_cast<std::size_t>(state)]; }
  void EnableCached(TGLState state);
  void DisableCached(TGLState state);

  // `face` is GL_FRONT, GL_BACK or GL_FRONT_AND_BACK.
  void CachePolygonMode(GLenum face, GLenum mode);
  void ForgetPolygonModes();

  // Each value is sent only when it differs from the one sent last for
  // that face (GL_FRONT or GL_BACK).
  void CacheMaterial(GLenum face, const TVector& emission, const TVector& ambient, const TVector& diffuse,
                     const TVector& specular, int shininess);
  // Both faces: ambient 0.2, diffuse 0.8, specular and emission black,
  // shininess 0.
  void DefaultMaterial();
  void ForgetMaterials();

  // Binds only when the unit's binding differs; the caller has made the
  // unit active.
  void BindTextureCached(int unit, GLenum target, GLuint handle);
  void ForgetTextureBindings();

  // Sends the unit's texture environment mode and colour only where they
  // differ from those sent last; the caller has made the unit active.
  void TextureEnvironmentCached(int unit, GLint mode, const TVector& color);
  void ForgetTextureEnvironments();

  bool TextureMatrixIsIdentity() const { return textureMatrixIsIdentity_; }
  void LoadTextureMatrix(const TMatrix& matrix);
  // Loads the identity only when another matrix was loaded.
  void IdentityTextureMatrix();

  bool FrontFaceCCW() const { return frontFaceCCW_; }
  void CounterClockwiseFrontFace();
  void ForgetFrontFace() { frontFaceCCW_ = false; }

 private:
  struct TFaceMaterial {
    std::optional<TVector> emission, ambient, diffuse, specular;
    std::optional<int> shininess;
  };
  static void SendColor(GLenum face, GLenum name, const TVector& value, std::optional<TVector>& cached);
  TFaceMaterial& MaterialOf(GLenum face);

  std::bitset<kGLStateCount> enabled_;
  std::optional<GLenum> frontPolygonMode_, backPolygonMode_;
  TFaceMaterial front_, back_;
  std::array<std::optional<GLuint>, kTextureUnits> boundTextures_;
  std::array<std::optional<GLint>, kTextureUnits> textureEnvModes_;
  std::array<std::optional<TVector>, kTextureUnits> textureEnvColors_;
  bool textureMatrixIsIdentity_ = true;
  bool frontFaceCCW_ = true;
};
