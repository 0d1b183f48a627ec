/*
 * Base of a texture's pixel sources. Once no update lock is held, a change to an image notifies
 * its owner texture and then fires the image's own handler. File names pass through the owner
 * texture when there is one. A fixed registry lists the five image classes for lookup by name.
 */
#include "scene/GLTextureImage.h"

#include "scene/GLCubeMapImage.h"
#include "scene/GLPictureImages.h"
#include "scene/GLSizedImages.h"
#include "scene/GLTexture.h"

const TClass& TGLTextureImage::Class() {
  static const TClass c("TGLTextureImage", &TGLUpdateAbleObject::Class());
  return c;
}

TGLTextureImage::TGLTextureImage(TGLTexture* owner) : TGLUpdateAbleObject(owner), texture_(owner) {}

TGLTextureImage::~TGLTextureImage() = default;

void TGLTextureImage::PropagateChange(TObject*) {
  if (UpdateLockCount() != 0) return;
  if (texture_) texture_->NotifyImageChange();
  if (OnChangePropagated) OnChangePropagated(this);
}

std::string TGLTextureImage::NeededFileName(std::string fileName) const {
  // Without an owner texture the name comes back unchanged.
  return texture_ ? texture_->NeededFileName(std::move(fileName)) : fileName;
}

const std::vector<const TGLTextureImageClass*>& GLTextureImageClasses() {
  static const std::vector<const TGLTextureImageClass*> classes = {
      &TGLBlankImage::Class(), &TGLPersistentImage::Class(), &TGLPicFileImage::Class(), &TGLCubeMapImage::Class(),
      &TGLFloatDataImage::Class()};
  return classes;
}

const TGLTextureImageClass* FindGLTextureImageClass(std::string_view className) {
  for (const TGLTextureImageClass* imageClass : GLTextureImageClasses())
    if (imageClass->ClassName() == className) return imageClass;
  return nullptr;
}
