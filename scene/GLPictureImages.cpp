/*
 * Registers two picture-based texture image classes and turns a picture into a 32-bit bitmap for
 * each. TGLPictureImage owns a picture that is made on first use. The picture's change handler
 * drops the cached bitmap and passes the change on, so the next GetBitmap32 rebuilds the bitmap
 * from the new graphic. TGLPicFileImage keeps only a file name. Each time it builds a bitmap it
 * reads the file into a temporary picture, records that picture's size and converts it; changing
 * the name drops the bitmap.
 */
#include "scene/GLPictureImages.h"

#include "scene/GLTextureTypes.h"
#include "scene/RasterBitmap32.h"
#include "scene/base/ApplicationFileIO.h"
#include "scene/base/EngineUtils.h"

const TClass& TGLPictureImage::Class() {
  static const TClass c("TGLPictureImage", &TGLTextureImage::Class());
  return c;
}

const TGLTextureImageClass& TGLPersistentImage::Class() {
  static const TGLTextureImageClassOf<TGLPersistentImage> c(
      "TGLPersistentImage", &TGLPictureImage::Class(), "Persistent Image",
      "Image data is kept in its original format together with the rest of the stored scene.");
  return c;
}

const TGLTextureImageClass& TGLPicFileImage::Class() {
  static const TGLTextureImageClassOf<TGLPicFileImage> c("TGLPicFileImage", &TGLPictureImage::Class(), "PicFile Image",
                                                         "Image data is retrieved from a file.");
  return c;
}

TGLPictureImage::TGLPictureImage(TGLTexture* owner) : TGLTextureImage(owner) {}

TGLPicture& TGLPictureImage::Picture() {
  if (!picture_) {
    picture_ = std::make_unique<TGLPicture>();
    // The handler is installed only here, when the picture is made, so every change the picture
    // reports frees the bitmap before listeners hear of it.
    picture_->OnChange = [this](TObject*) {
      ReleaseBitmap32();
      PropagateChange(this);
    };
  }
  return *picture_;
}

TGLBitmap32* TGLPictureImage::GetBitmap32(GLenum) {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TGLBitmap32>();
    // With no picture or no graphic, the bitmap stays empty but is still cached until it is
    // released.
    if (const TRasterImage* graphic = Graphic()) AssignRasterImage(*bitmap_, *graphic);
  }
  return bitmap_.get();
}

void TGLPictureImage::SaveToFile(const std::string& fileName) const {
  if (picture_) picture_->SaveToFile(fileName);
}

void TGLPictureImage::LoadFromFile(const std::string& fileName) {
  const std::string name = NeededFileName(fileName);
  if (!FileStreamExists(name)) throw ETexture("Could not open file: " + name);
  Picture().LoadFromFile(name);
}

void TGLPictureImage::Assign(const TPersistent* source) {
  if (const auto* picture = dynamic_cast<const TGLPicture*>(source)) {
    Picture().Assign(picture);
  } else if (source && &source->ClassType() == &ClassType()) {
    const auto& other = static_cast<const TGLPictureImage&>(*source);
    if (other.picture_)
      Picture().Assign(other.picture_.get());
    else if (picture_)
      picture_->Clear();
  } else {
    TGLTextureImage::Assign(source);
  }
}

void TGLPicFileImage::SetPictureFileName(const std::string& fileName) {
  if (!StoreChanged(pictureFileName_, fileName)) return;
  // A new name gets a fresh first report of a missing file.
  missingFileReported_ = false;
  ReleaseBitmap32();
  PropagateChange(this);
}

TGLBitmap32* TGLPicFileImage::GetBitmap32(GLenum) {
  if (bitmap_) return bitmap_.get();
  const std::string name = NeededFileName(pictureFileName_);
  if (!FileStreamExists(name)) {
    width_ = height_ = 0;
    // Later attempts on the same missing file return no bitmap quietly. Because bitmap_ stays
    // empty, each request checks the file again.
    if (missingFileReported_) return nullptr;
    missingFileReported_ = true;
    throw EAssertionFailed("Could not open file: " + name);
  }
  // Read for this conversion only: the picture is not kept.
  TGLPicture picture;
  picture.LoadFromFile(name);
  width_ = picture.Width();
  height_ = picture.Height();
  bitmap_ = std::make_unique<TGLBitmap32>();
  if (picture.Graphic()) AssignRasterImage(*bitmap_, *picture.Graphic());
  return bitmap_.get();
}

void TGLPicFileImage::SaveToFile(const std::string& fileName) const {
  TGLPicture picture;
  picture.LoadFromFile(NeededFileName(pictureFileName_));
  picture.SaveToFile(fileName);
}

void TGLPicFileImage::Assign(const TPersistent* source) {
  if (source && &source->ClassType() == &ClassType()) {
    SetPictureFileName(static_cast<const TGLPicFileImage&>(*source).pictureFileName_);
    return;
  }
  TGLPictureImage::Assign(source);
}
