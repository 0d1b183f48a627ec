/*
 * Maps file extensions to picture readers and implements TGLPicture on top of them. A lookup
 * lower-cases the extension, tries the engine's own table and then the platform lookup installed
 * at run time, all under one mutex shared with the installer. TGLPicture holds an optional decoded
 * image, loads it through the reader that was found, saves it as a bitmap file, and fires OnChange
 * after every change.
 */
#include "scene/base/GLPicture.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/Paths.h"
#include "scene/base/BitmapFile.h"
#include "scene/base/FileStrings.h"

namespace {

class TBitmapFileClass final : public TGLGraphicClass {
 public:
  TRasterImage LoadFromFile(const std::string& fileName) const override {
    return DecodeBitmapFile(LoadFileBytes(fileName));
  }
};

// Lower-cases ASCII only: bytes outside A to Z, non-ASCII ones included, pass unchanged, so ".BMP"
// matches ".bmp".
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
  return lower;
}

struct TPictureClasses {
  std::mutex mutex;
  std::map<std::string, const TGLGraphicClass*, std::less<>> own;
  TPlatformPictureClasses platform;
};

TPictureClasses& PictureClasses() {
  static const TBitmapFileClass bitmapFiles;
  // Function-local statics are built thread-safely on first use; the reader is constructed before
  // the table that points to it, so it is destroyed after it.
  static TPictureClasses classes{{}, {{".bmp", &bitmapFiles}}, {}};
  return classes;
}

}  // namespace

void SetPlatformPictureClasses(TPlatformPictureClasses lookup) {
  TPictureClasses& classes = PictureClasses();
  const std::lock_guard lock(classes.mutex);
  classes.platform = std::move(lookup);
}

const TGLGraphicClass* GraphicClassForFileName(std::string_view fileName) {
  const std::string extension = LowerCase(ExtractFileExt(fileName));
  TPictureClasses& classes = PictureClasses();
  const std::lock_guard lock(classes.mutex);
  if (const auto own = classes.own.find(extension); own != classes.own.end()) return own->second;
  // An empty extension (a name without '.') never reaches the platform lookup. The mutex is still
  // held during that call, so the lookup must not call SetPlatformPictureClasses or
  // GraphicClassForFileName.
  return classes.platform && !extension.empty() ? classes.platform(extension) : nullptr;
}

const TClass& TGLPicture::Class() {
  static const TClass c("TGLPicture", &TPersistent::Class());
  return c;
}

void TGLPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TGLPicture::SetGraphic(TRasterImage graphic) {
  Assert(
      graphic.Width >= 0 && graphic.Height >= 0 &&
          graphic.Bgra.size() == static_cast<std::size_t>(graphic.Width) * static_cast<std::size_t>(graphic.Height) * 4,
      "The picture's pixels do not match its size");
  // An empty graphic leaves no stored image, so Graphic() returns null; OnChange fires in both
  // branches.
  if (graphic.IsEmpty())
    graphic_.reset();
  else
    graphic_ = std::move(graphic);
  Changed();
}

void TGLPicture::Clear() {
  graphic_.reset();
  Changed();
}

void TGLPicture::LoadFromFile(const std::string& fileName) {
  const TGLGraphicClass* graphicClass = GraphicClassForFileName(fileName);
  if (!graphicClass) throw EEngineError("Unknown picture file extension (" + ExtractFileExt(fileName) + ")");
  SetGraphic(graphicClass->LoadFromFile(fileName));
}

void TGLPicture::SaveToFile(const std::string& fileName) const {
  if (graphic_) SaveStringToFile(fileName, EncodeBitmapFile(*graphic_));
}

void TGLPicture::Assign(const TPersistent* source) {
  if (!source) {
    Clear();
  } else if (const auto* picture = dynamic_cast<const TGLPicture*>(source)) {
    graphic_ = picture->graphic_;
    Changed();
  } else {
    TPersistent::Assign(source);
  }
}
