/*
 * Lets the engine's textures use the platform's picture readers. For an extension it wraps the
 * platform reader in a TGLGraphicClass that returns tightly packed BGRA rows. One wrapper is made
 * per reader, on first request, and kept for the program's life, so the pointers it returns stay
 * valid.
 */
#include "scene/platform/TexturePictureClasses.h"

#include <map>
#include <memory>
#include <mutex>

#include "scene/base/GLPicture.h"
#include "scene/platform/PictureRegisteredFormats.h"

namespace {

// A picture reader of the platform, its pictures decoded to 32 bits.
class TPlatformGraphicClass final : public TGLGraphicClass {
 public:
  explicit TPlatformGraphicClass(const TGraphicClass& reader) : reader_(reader) {}

  TRasterImage LoadFromFile(const std::string& fileName) const override {
    // Converting to ARGB32 gives every source format, grey or 24-bit, 4 bytes per pixel. For
    // example, a 3×2 picture gives 24 bytes. The reader's EEngineError passes through to the
    // caller.
    const QImage picture = reader_.LoadFromFile(fileName).convertToFormat(QImage::Format_ARGB32);
    TRasterImage image;
    image.Width = picture.width();
    image.Height = picture.height();
    image.HasAlpha = picture.hasAlphaChannel();
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * 4;
    image.Bgra.resize(rowBytes * static_cast<std::size_t>(picture.height()));
    // Format_ARGB32 keeps each pixel as blue, green, red, alpha in memory.
    for (int y = 0; y < picture.height(); ++y)
      std::copy_n(picture.constScanLine(y), rowBytes, image.Bgra.data() + rowBytes * static_cast<std::size_t>(y));
    return image;
  }

 private:
  const TGraphicClass& reader_;
};

const TGLGraphicClass* PlatformGraphicClass(std::string_view extension) {
  static std::mutex mutex;
  // Keyed by reader, so "jpg" and "jpeg", which share one reader, also share one wrapper. The
  // mutex makes concurrent callers look up and insert one at a time.
  static std::map<const TGraphicClass*, std::unique_ptr<TPlatformGraphicClass>> classes;
  const TGraphicClass* reader = PictureClassForExtension(extension);
  if (!reader) return nullptr;
  const std::lock_guard lock(mutex);
  std::unique_ptr<TPlatformGraphicClass>& graphicClass = classes[reader];
  if (!graphicClass) graphicClass = std::make_unique<TPlatformGraphicClass>(*reader);
  return graphicClass.get();
}

}  // namespace

// Gives the engine this lookup, which turns an extension into a wrapper, or nothing for an unknown
// extension.
void UsePlatformPictureClassesForTextures() { SetPlatformPictureClasses(PlatformGraphicClass); }
