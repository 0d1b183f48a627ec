// Bitmap files, as texture pictures in material library streams and cube-map
// files carry them. A damaged file ends in the reader's error; a read one is
// a picture whose pixels match its size, and it writes back and reads back
// to the same picture.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "scene/base/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TRasterImage image;
  try {
    image = DecodeBitmapFile(bytes);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  FuzzCheck(image.Width >= 0 && image.Height >= 0, "a picture has no negative size");
  FuzzCheck(image.Bgra.size() == static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4,
            "the pixels match the size");
  if (image.IsEmpty()) return 0;
  FuzzCheck(DecodeBitmapFile(EncodeBitmapFile(image)) == image, "a picture read writes back and reads back the same");
  return 0;
}
