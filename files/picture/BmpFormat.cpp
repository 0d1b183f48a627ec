/*
 * Writes a checked picture as a 32-bit bitmap file, refusing one whose file size needs more than
 * 32 bits.
 */
#include <limits>

#include "files/picture/PictureFormats.h"

std::string BmpBytes(const PictureImage& image) {
  CheckPicture(image);
  if (BitmapFileSize(image.Width, image.Height, 32) > std::numeric_limits<std::uint32_t>::max())
    throw PictureError("The picture is too large for a bitmap file");
  return BitmapFileBytes(PixelBytes(image), image.Width, image.Height, 32, true);
}
