#pragma once
#include <array>
#include <memory>

#include "scene/GLTextureImage.h"
#include "scene/base/GLPicture.h"

// The faces of a cube map in OpenGL's order.
enum class TGLCubeMapFace { cmfPX, cmfNX, cmfPY, cmfNY, cmfPZ, cmfNZ };

// Six pictures, one per face of a cube-map texture.
class TGLCubeMapImage final : public TGLTextureImage {
 public:
  static const TGLTextureImageClass& Class();
  const TGLTextureImageClass& ClassType() const override { return Class(); }

  explicit TGLCubeMapImage(TGLTexture* owner);

  TGLPicture& Picture(TGLCubeMapFace face) { return *pictures_[static_cast<std::size_t>(face)]; }
  const TGLPicture& Picture(TGLCubeMapFace face) const { return *pictures_[static_cast<std::size_t>(face)]; }
  // Those of the first face.
  int Width() const override { return Picture(TGLCubeMapFace::cmfPX).Width(); }
  int Height() const override { return Picture(TGLCubeMapFace::cmfPX).Height(); }
  GLenum NativeTextureTarget() const override { return GL_TEXTURE_CUBE_MAP_ARB; }
  // Whether all six pictures are square and as wide as the first, as
  // OpenGL needs them.
  bool FacesMatch() const;

  // The face of a face target (GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB ...).
  TGLBitmap32* GetBitmap32(GLenum target) override;
  // A 2-byte version 256, then the six pictures as bitmap files, first
  // face first.
  void SaveToFile(const std::string& fileName) const override;
  // Another version fails an assertion; broken bitmaps raise
  // EInvalidGraphic.
  void LoadFromFile(const std::string& fileName) override;
  // From another cube map: its six pictures.
  void Assign(const TPersistent* source) override;

 private:
  std::array<std::unique_ptr<TGLPicture>, 6> pictures_;
};
