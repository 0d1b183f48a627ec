#pragma once
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

// A reader of picture files of one format.
class TGraphicClass {
 public:
  virtual ~TGraphicClass() = default;
  // Raises EEngineError when the file is missing or not such a picture.
  virtual QImage LoadFromFile(const std::string& fileName) const = 0;
};

struct TPictureFormat {
  std::string Extension;  // without the leading '.'
  std::string Description;
  const TGraphicClass* GraphicClass = nullptr;

  // "<extension>=<description>"
  std::string Line() const { return Extension + "=" + Description; }
};

// Every picture format that can be read: JPEG through libjpeg, the others
// through Qt's image readers.
std::vector<TPictureFormat> ListPictureFormats();

// The reader for an extension given with or without its '.', compared
// without regard to case; none for an unknown one.
const TGraphicClass* PictureClassForExtension(std::string_view extension);
