/*
 * Checks a picture before a format writer reads it and exposes its pixels as bytes.
 */
#include "files/picture/PictureImage.h"

#include <bit>

void CheckPicture(const PictureImage& image) {
  // The product is taken in 64 bits, so 50000 × 50000 cannot overflow int.
  if (image.Width < 0 || image.Height < 0 ||
      image.Pixels.size() != static_cast<std::uint64_t>(image.Width) * static_cast<std::uint64_t>(image.Height))
    throw std::invalid_argument("The picture's size does not match its pixels");
  // A captured view narrower than 4 pixels comes out empty.
  if (image.Width == 0 || image.Height == 0)
    throw PictureError("The picture is empty: the view must be at least 4 pixels wide and 1 pixel high");
}

const std::uint8_t* PixelBytes(const PictureImage& image) {
  // Only on a little-endian host does 0xAARRGGBB lie in memory as B, G, R, A.
  static_assert(std::endian::native == std::endian::little);
  return reinterpret_cast<const std::uint8_t*>(image.Pixels.data());
}
