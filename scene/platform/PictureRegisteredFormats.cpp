/*
 * Builds one table of readable picture formats and finds a reader in it by extension. JPEG files
 * go to a reader that decodes through DecodeJpeg. Every other format that Qt's image readers
 * report gets its own reader, which decodes through Qt with that format's name as the hint. The
 * table and its readers are function statics made on first use, so the reader pointers it hands
 * out stay valid until the program ends.
 */
#include "scene/platform/PictureRegisteredFormats.h"

#include <QImageReader>

#include "scene/base/EngineErrors.h"
#include "scene/base/FileStrings.h"
#include "scene/platform/JpegPicture.h"

namespace {

class TJpegGraphic final : public TGraphicClass {
 public:
  QImage LoadFromFile(const std::string& fileName) const override { return DecodeJpeg(LoadFileBytes(fileName)); }
};

// Passes its format name to loadFromData, so the bytes are read as that format.
class TQtGraphic final : public TGraphicClass {
 public:
  explicit TQtGraphic(QByteArray format) : format_(std::move(format)) {}
  QImage LoadFromFile(const std::string& fileName) const override {
    const std::string bytes = LoadFileBytes(fileName);
    QImage picture;
    // The length as it stands: cut to an int, a file over 2 GB would be
    // handed over with a wrong, even negative, size.
    if (!picture.loadFromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), format_.constData()))
      throw EEngineError("Invalid " + format_.toUpper().toStdString() + " picture: \"" + fileName + "\"");
    return picture;
  }

 private:
  QByteArray format_;
};

bool IsJpegExtension(const QByteArray& extension) { return extension == "jpg" || extension == "jpeg"; }

const std::vector<TPictureFormat>& Formats() {
  // Qt's own jpg and jpeg entries are skipped, so each of the two extensions appears once, at the
  // head of the list, with the libjpeg reader.
  static const std::vector<TPictureFormat> formats = [] {
    static const TJpegGraphic jpeg;
    // The readers are statics kept outside the returned table, so the pointer in each table entry
    // keeps pointing at a reader that stays alive.
    static std::vector<std::unique_ptr<TQtGraphic>> readers;
    std::vector<TPictureFormat> list{{"jpg", "JPEG image", &jpeg}, {"jpeg", "JPEG image", &jpeg}};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
      if (IsJpegExtension(format)) continue;
      readers.push_back(std::make_unique<TQtGraphic>(format));
      list.push_back({format.toStdString(), format.toUpper().toStdString() + " image", readers.back().get()});
    }
    return list;
  }();
  return formats;
}

}  // namespace

std::vector<TPictureFormat> ListPictureFormats() { return Formats(); }

const TGraphicClass* PictureClassForExtension(std::string_view extension) {
  // For example ".PNG" becomes "PNG" and matches "png" case-insensitively; the first matching
  // entry wins.
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  const QString wanted = QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
  for (const TPictureFormat& format : Formats())
    if (wanted.compare(QString::fromStdString(format.Extension), Qt::CaseInsensitive) == 0) return format.GraphicClass;
  return nullptr;
}
