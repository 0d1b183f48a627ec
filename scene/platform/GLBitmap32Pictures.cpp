/*
 * Converts the engine's 32-bit bitmaps to and from QImage: the rows are flipped on the way out,
 * and the format and width are normalised on the way in.
 */
#include "scene/platform/GLBitmap32Pictures.h"

QImage ToWinBitmap32(const TGLBitmap32& bitmap) {
  QImage picture(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    // Bitmap rows are taken in reverse, so picture row y reads bitmap row Height-1-y: with a
    // height of 4, picture row 0 reads bitmap row 3.
    const TGLPixel32* source = bitmap.RowPointer(bitmap.Height() - 1 - y);
    std::uint8_t* dest = picture.scanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x, dest += 4) {
      // On a little-endian machine these four bytes make up ARGB32's 0xAARRGGBB word.
      dest[0] = source[x].b;
      dest[1] = source[x].g;
      dest[2] = source[x].r;
      dest[3] = source[x].a;
    }
  }
  return picture;
}

namespace {

TBitmapRows RowsOf(const QImage& picture, int bitsPerPixel) {
  // The rows point into the picture's own pixel data, using its bytesPerLine as the stride, which
  // can be larger than width × bytes per pixel.
  return {picture.width(), picture.height(), bitsPerPixel, static_cast<std::size_t>(picture.bytesPerLine()),
          picture.constBits()};
}

}  // namespace

void AssignPicture(TGLBitmap32& bitmap, const QImage& picture) {
  const bool widthFits = picture.width() % 4 == 0;
  if (widthFits && picture.format() == QImage::Format_BGR888) {
    bitmap.AssignFromBitmap(RowsOf(picture, 24));
  } else if (widthFits && (picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32)) {
    bitmap.AssignFromBitmap(RowsOf(picture, 32));
  } else {
    // Rounds the width up to a multiple of 4: 5 becomes 8, and 8 stays 8.
    const int width = (picture.width() + 3) / 4 * 4;
    // A width that is already a multiple of 4, but in another format, is only converted and not
    // scaled.
    const QImage stretched =
        widthFits ? picture : picture.scaled(width, picture.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The converted temporary lives until the end of this statement, so its borrowed rows stay
    // valid during the assignment.
    bitmap.AssignFromBitmap(RowsOf(stretched.convertToFormat(QImage::Format_BGR888), 24));
  }
}
