/*
 * Converts a decoded picture into the engine's image, stretching any width that is not a multiple
 * of 4.
 */
#include "scene/RasterBitmap32.h"

void AssignRasterImage(TGLBitmap32& bitmap, const TRasterImage& image) {
  const std::size_t height = static_cast<std::size_t>(image.Height);
  if (image.Width % 4 == 0) {
    bitmap.AssignFromBitmap(
        {image.Width, image.Height, 32, static_cast<std::size_t>(image.Width) * 4, image.Bgra.data()});
    return;
  }
  const std::size_t sourceWidth = static_cast<std::size_t>(image.Width);
  const std::size_t width = (sourceWidth + 3) / 4 * 4;
  std::vector<std::uint8_t> stretched(width * height * 3);
  for (std::size_t y = 0; y < height; ++y)
    for (std::size_t x = 0; x < width; ++x) {
      // This picks the nearest source column: a width of 5 becomes 8, and column 7 reads source
      // column 7 * 5 / 8 = 4. Only the first three bytes of each pixel are kept.
      const std::uint8_t* source = image.Bgra.data() + (y * sourceWidth + x * sourceWidth / width) * 4;
      std::copy(source, source + 3, stretched.data() + (y * width + x) * 3);
    }
  bitmap.AssignFromBitmap({static_cast<int>(width), image.Height, 24, width * 3, stretched.data()});
}
