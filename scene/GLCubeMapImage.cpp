/*
 * Holds six pictures for the faces of a cube-map texture, each reporting its changes as a change
 * of the whole image. GetBitmap32 converts the picture of a face target into a bitmap owned by the
 * image. Files start with a 2-byte version, low byte first, followed by six bitmap files in face
 * order; loading decodes all six before replacing any picture.
 */
#include "scene/GLCubeMapImage.h"

#include "scene/RasterBitmap32.h"
#include "scene/base/BitmapFile.h"
#include "scene/base/FileStrings.h"

namespace {

constexpr std::uint16_t kFileVersion = 0x0100;

}  // namespace

const TGLTextureImageClass& TGLCubeMapImage::Class() {
  static const TGLTextureImageClassOf<TGLCubeMapImage> c("TGLCubeMapImage", &TGLTextureImage::Class(), "CubeMap Image");
  return c;
}

TGLCubeMapImage::TGLCubeMapImage(TGLTexture* owner) : TGLTextureImage(owner) {
  for (std::unique_ptr<TGLPicture>& picture : pictures_) {
    picture = std::make_unique<TGLPicture>();
    // Any face edited on its own still reaches the texture that owns this image.
    picture->OnChange = [this](TObject*) { PropagateChange(this); };
  }
}

bool TGLCubeMapImage::FacesMatch() const {
  // Example: first face 256×256 and last face 256×128 gives false; the first face is checked too,
  // so a non-square first face fails.
  const int size = Width();
  for (const std::unique_ptr<TGLPicture>& picture : pictures_)
    if (picture->Width() != size || picture->Height() != size) return false;
  return true;
}

TGLBitmap32* TGLCubeMapImage::GetBitmap32(GLenum target) {
  // Face targets are consecutive, so the negative-Y target gives 3. The subtraction is unsigned: a
  // target below positive X wraps to a large value and yields null.
  const GLenum face = target - GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB;
  if (face >= pictures_.size()) return nullptr;
  // Each call replaces the previous bitmap, so a returned pointer is valid until the next call. An
  // empty picture gives an empty bitmap.
  bitmap_ = std::make_unique<TGLBitmap32>();
  if (const TRasterImage* graphic = pictures_[face]->Graphic()) AssignRasterImage(*bitmap_, *graphic);
  return bitmap_.get();
}

void TGLCubeMapImage::SaveToFile(const std::string& fileName) const {
  std::string bytes{static_cast<char>(kFileVersion & 0xFF), static_cast<char>(kFileVersion >> 8)};
  for (const std::unique_ptr<TGLPicture>& picture : pictures_)
    bytes += EncodeBitmapFile(picture->Graphic() ? *picture->Graphic() : TRasterImage{});
  SaveStringToFile(fileName, bytes);
}

void TGLCubeMapImage::LoadFromFile(const std::string& fileName) {
  const std::string bytes = LoadFileBytes(NeededFileName(fileName));
  Assert(bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[0]) == (kFileVersion & 0xFF) &&
             static_cast<std::uint8_t>(bytes[1]) == (kFileVersion >> 8),
         "Unknown cube map file version");
  std::array<TRasterImage, 6> faces;
  std::string_view rest = std::string_view(bytes).substr(2);
  for (TRasterImage& face : faces) {
    // The length is taken from the remaining bytes themselves, which splits the concatenated files
    // one by one.
    const std::size_t length = BitmapFileLength(rest);
    face = DecodeBitmapFile(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  // All six are decoded before this point, so a broken file raises before any picture changes.
  BeginUpdate();
  for (std::size_t i = 0; i < faces.size(); ++i) pictures_[i]->SetGraphic(std::move(faces[i]));
  EndUpdate();
}

void TGLCubeMapImage::Assign(const TPersistent* source) {
  // Any other source is left to the base class.
  if (const auto* other = dynamic_cast<const TGLCubeMapImage*>(source)) {
    BeginUpdate();
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->Assign(other->pictures_[i].get());
    EndUpdate();
    return;
  }
  TGLTextureImage::Assign(source);
}
