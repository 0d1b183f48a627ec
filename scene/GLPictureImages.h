#pragma once
#include <memory>

#include "scene/GLTextureImage.h"
#include "scene/base/GLPicture.h"

// An image taken from a picture, converted to a bitmap on first need and
// kept until released.
class TGLPictureImage : public TGLTextureImage {
 public:
  static const TClass& Class();

  explicit TGLPictureImage(TGLTexture* owner);

  // Made on first use; every change to it changes the image.
  TGLPicture& Picture();
  // The picture's graphic without making the picture; none.
  const TRasterImage* Graphic() const { return picture_ ? picture_->Graphic() : nullptr; }
  int Width() const override { return picture_ ? picture_->Width() : 0; }
  int Height() const override { return picture_ ? picture_->Height() : 0; }

  TGLBitmap32* GetBitmap32(GLenum target) override;
  // The picture as a bitmap file.
  void SaveToFile(const std::string& fileName) const override;
  // ETexture "Could not open file: <name>" for a missing file.
  void LoadFromFile(const std::string& fileName) override;
  // From a picture, or from an image of the same class: the picture.
  void Assign(const TPersistent* source) override;

 private:
  std::unique_ptr<TGLPicture> picture_;
};

// A picture kept with the image (and written where the image is stored).
class TGLPersistentImage final : public TGLPictureImage {
 public:
  static const TGLTextureImageClass& Class();
  const TGLTextureImageClass& ClassType() const override { return Class(); }
  using TGLPictureImage::TGLPictureImage;
};

// A picture read from its file each time the bitmap is needed, and not
// kept. Its size is that of the picture last read (0 before).
class TGLPicFileImage final : public TGLPictureImage {
 public:
  static const TGLTextureImageClass& Class();
  const TGLTextureImageClass& ClassType() const override { return Class(); }
  using TGLPictureImage::TGLPictureImage;

  const std::string& PictureFileName() const { return pictureFileName_; }
  void SetPictureFileName(const std::string& fileName);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // A missing file fails the assertion "Could not open file: <name>" the
  // first time only; then the image has no pixels.
  TGLBitmap32* GetBitmap32(GLenum target) override;
  // The file's picture copied as a bitmap file.
  void SaveToFile(const std::string& fileName) const override;
  // Takes the file as the picture's source.
  void LoadFromFile(const std::string& fileName) override { SetPictureFileName(fileName); }
  void Assign(const TPersistent* source) override;

 private:
  std::string pictureFileName_;
  bool missingFileReported_ = false;
  int width_ = 0;
  int height_ = 0;
};
