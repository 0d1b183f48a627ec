#include "files/picture/PictureImage.h"

namespace {

// 96 dots per inch in pixels per metre.
constexpr std::int32_t kPixelsPerMetre = 3780;

}  // namespace

void CheckPicture(const PictureImage& image) {
  if (image.Width < 0 || image.Height < 0 ||
      image.Pixels.size() != static_cast<std::uint64_t>(image.Width) * static_cast<std::uint64_t>(image.Height))
    throw std::invalid_argument("The picture's size does not match its pixels");
  // A captured view narrower than 4 pixels comes out empty.
  if (image.Width == 0 || image.Height == 0)
    throw PictureError("The picture is empty: the view must be at least 4 pixels wide and 1 pixel high");
}

std::uint64_t DibStride(int width, int bitsPerPixel) {
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::string DibBits(const PictureImage& image, int bitsPerPixel) {
  const auto stride = static_cast<std::size_t>(DibStride(image.Width, bitsPerPixel));
  const auto width = static_cast<std::size_t>(image.Width);
  std::string bits(stride * static_cast<std::size_t>(image.Height), '\0');
  for (int y = 0; y < image.Height; ++y) {
    const std::uint32_t* source = image.Pixels.data() + static_cast<std::size_t>(image.Height - 1 - y) * width;
    char* row = bits.data() + static_cast<std::size_t>(y) * stride;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t p = source[x];
      *row++ = static_cast<char>(p & 0xFF);
      *row++ = static_cast<char>((p >> 8) & 0xFF);
      *row++ = static_cast<char>((p >> 16) & 0xFF);
      if (bitsPerPixel == 32) *row++ = static_cast<char>(0xFF);
    }
  }
  return bits;
}

std::string DibInfoHeader(const PictureImage& image, int bitsPerPixel) {
  LittleEndian out;
  out.U32(40).I32(image.Width).I32(image.Height).U16(1).U16(static_cast<std::uint16_t>(bitsPerPixel));
  out.U32(0);  // uncompressed
  out.U32(static_cast<std::uint32_t>(DibStride(image.Width, bitsPerPixel) * static_cast<std::uint64_t>(image.Height)));
  out.I32(kPixelsPerMetre).I32(kPixelsPerMetre).U32(0).U32(0);
  return std::move(out.Result());
}
