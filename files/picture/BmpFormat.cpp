#include <limits>

#include "files/picture/PictureFormats.h"

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;

}  // namespace

std::string BmpBytes(const PictureImage& image) {
  CheckPicture(image);
  const std::uint64_t size = kHeadersSize + DibStride(image.Width, 32) * static_cast<std::uint64_t>(image.Height);
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw PictureError("The picture is too large for a bitmap file");
  LittleEndian out;
  out.Bytes("BM").U32(static_cast<std::uint32_t>(size)).U16(0).U16(0).U32(kHeadersSize);
  out.Bytes(DibInfoHeader(image, 32)).Bytes(DibBits(image, 32));
  return std::move(out.Result());
}
