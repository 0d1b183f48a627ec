#pragma once
#include "scene/GLTextureImage.h"

// An image that is only a size (256 × 256 at first; sizes below 1 become
// 1). Its file is a short text: a header line, "Width=" and "Height=".
class TGLSizedImage : public TGLTextureImage {
 public:
  static const TClass& Class();

  using TGLTextureImage::TGLTextureImage;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width);
  void SetHeight(int height);

  // A bitmap of that size, or of the driver's largest texture side where
  // the size is larger.
  TGLBitmap32* GetBitmap32(GLenum target) override;
  void SaveToFile(const std::string& fileName) const override;
  // A missing file fails the assertion "Could not open file: <name>"; a
  // size that is not a number raises ETexture.
  void LoadFromFile(const std::string& fileName) override;
  // From an image of the same class: its size.
  void Assign(const TPersistent* source) override;

 protected:
  virtual std::string FileHeader() const = 0;

 private:
  int width_ = 256;
  int height_ = 256;
};

// An image of blank pixels, for a texture that is drawn into.
class TGLBlankImage final : public TGLSizedImage {
 public:
  static const TGLTextureImageClass& Class();
  const TGLTextureImageClass& ClassType() const override { return Class(); }
  using TGLSizedImage::TGLSizedImage;

 protected:
  std::string FileHeader() const override { return "[BlankImage]"; }
};

// A floating-point rectangle texture that OpenGL fills: nothing is
// uploaded but its size.
class TGLFloatDataImage final : public TGLSizedImage {
 public:
  static const TGLTextureImageClass& Class();
  const TGLTextureImageClass& ClassType() const override { return Class(); }
  using TGLSizedImage::TGLSizedImage;

  GLenum NativeTextureTarget() const override { return GL_TEXTURE_RECTANGLE_NV; }

 protected:
  std::string FileHeader() const override { return "[FloatDataImage]"; }
};
