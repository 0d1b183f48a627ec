#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scene/base/Classes.h"
#include "scene/base/RasterImage.h"

// A reader of picture files of one kind.
class TGLGraphicClass {
 public:
  virtual ~TGLGraphicClass() = default;
  // Raises EEngineError when the file is missing or not such a picture.
  virtual TRasterImage LoadFromFile(const std::string& fileName) const = 0;
};

// The readers of the window system (JPEG, PNG and the others it knows), by
// extension with or without its '.'; none for one it does not read. The
// platform layer installs them; until then only bitmap files are read.
using TPlatformPictureClasses = std::function<const TGLGraphicClass*(std::string_view extension)>;
void SetPlatformPictureClasses(TPlatformPictureClasses lookup);

// The reader of a file extension: the engine's own table (".bmp" to begin
// with; compared lower-cased), then the platform's readers. None for an
// unknown extension.
const TGLGraphicClass* GraphicClassForFileName(std::string_view fileName);

// The picture of a texture image: a decoded graphic, or nothing. Every
// change fires OnChange.
class TGLPicture : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // None while the picture is empty.
  const TRasterImage* Graphic() const { return graphic_ ? &*graphic_ : nullptr; }
  int Width() const { return graphic_ ? graphic_->Width : 0; }
  int Height() const { return graphic_ ? graphic_->Height : 0; }
  // A graphic without pixels empties the picture.
  void SetGraphic(TRasterImage graphic);
  void Clear();

  // Through the reader of the file's extension; EEngineError "Unknown
  // picture file extension (<ext>)" when there is none.
  void LoadFromFile(const std::string& fileName);
  // A bitmap file, whatever the extension; nothing for an empty picture.
  void SaveToFile(const std::string& fileName) const;

  // From another picture, or none (empty).
  void Assign(const TPersistent* source) override;

  scene::TNotifyEvent OnChange;

 private:
  void Changed();

  std::optional<TRasterImage> graphic_;
};
