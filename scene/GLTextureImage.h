#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/GLBitmap32.h"
#include "scene/base/GLUpdateAble.h"

class TGLTexture;
class TGLTextureImage;

// The class reference of a texture image class: its constructor (taking
// the owner texture) and the names it shows.
class TGLTextureImageClass : public TMetaClass<TGLTextureImage, TGLTexture*> {
 public:
  using TMetaClass::TMetaClass;
  virtual std::string DisplayName() const = 0;
  virtual std::string DisplayDescription() const { return DisplayName(); }
};

// The reference of image class T.
template <class T>
class TGLTextureImageClassOf final : public TGLTextureImageClass {
 public:
  // Without a description the display name serves.
  TGLTextureImageClassOf(std::string_view name, const TClass* parent, std::string_view displayName,
                         std::string_view description = {})
      : TGLTextureImageClass(name, parent), displayName_(displayName), description_(description) {}

  std::unique_ptr<TGLTextureImage> Create(TGLTexture* texture) const override { return std::make_unique<T>(texture); }
  std::string DisplayName() const override { return std::string(displayName_); }
  std::string DisplayDescription() const override {
    return std::string(description_.empty() ? displayName_ : description_);
  }

 private:
  std::string_view displayName_;
  std::string_view description_;
};

// Where a texture's pixels come from. Any change to the image makes its
// owner texture upload it again.
class TGLTextureImage : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TGLTextureImageClass& ClassType() const override = 0;

  // The owner may be none (an image that only carries values).
  explicit TGLTextureImage(TGLTexture* owner);
  ~TGLTextureImage() override;

  TGLTexture* OwnerTexture() const { return texture_; }
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual GLenum NativeTextureTarget() const { return GL_TEXTURE_2D; }

  // The pixels for `target`, kept by the image until ReleaseBitmap32; none
  // when there is nothing to upload.
  virtual TGLBitmap32* GetBitmap32(GLenum target) = 0;
  void ReleaseBitmap32() { bitmap_.reset(); }

  virtual void SaveToFile(const std::string& fileName) const = 0;
  virtual void LoadFromFile(const std::string& fileName) = 0;

  // The owner texture's image is marked as changed and the texture
  // notified, unless updates are pending.
  void PropagateChange(TObject* sender) override;

 protected:
  // The file name after the owner texture's OnTextureNeeded.
  std::string NeededFileName(std::string fileName) const;

  std::unique_ptr<TGLBitmap32> bitmap_;

 private:
  TGLTexture* texture_;
};

// The image classes in the order they are registered: blank, persistent,
// picture file, cube map, float data.
const std::vector<const TGLTextureImageClass*>& GLTextureImageClasses();
// By exact class name; none for an unknown one.
const TGLTextureImageClass* FindGLTextureImageClass(std::string_view className);
