#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/DibFormat.h"

// A picture of the view: Width × Height pixels 0xAARRGGBB, top row first.
struct PictureImage {
  int Width = 0;
  int Height = 0;
  std::span<const std::uint32_t> Pixels;
};

// A picture that cannot be written in the chosen format.
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Raises std::invalid_argument unless the sizes are non-negative and the
// pixel count is their product, and PictureError for an empty picture.
void CheckPicture(const PictureImage& image);

// Little-endian binary output for the picture formats.
class LittleEndian {
 public:
  LittleEndian& U8(std::uint8_t v) { bytes_ += static_cast<char>(v); return *this; }
  LittleEndian& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
  LittleEndian& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
  LittleEndian& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
  LittleEndian& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  LittleEndian& Bytes(std::string_view b) { bytes_ += b; return *this; }
  std::string& Result() { return bytes_; }

 private:
  std::string bytes_;
};

// The pixels' bytes as the bitmap writers of DibFormat.h take them: an
// 0xAARRGGBB pixel lies in memory as blue, green, red, alpha.
const std::uint8_t* PixelBytes(const PictureImage& image);
