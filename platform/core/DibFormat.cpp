/*
 * Writes uncompressed bitmap data in little-endian order, with U16 and U32 emitting the low byte
 * first. DibInfoHeader builds the 40-byte header. DibBits reorders the rows bottom-up and keeps or
 * drops alpha. BitmapFileBytes puts the 14-byte file header in front of both. Every size is
 * derived from DibStride.
 */
#include "platform/core/DibFormat.h"

namespace {

constexpr std::uint32_t kUncompressed = 0;
// 96 dots per 0.0254 m is 3779.5, which is rounded to 3780.
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi

void U16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void U32(std::string& out, std::uint32_t v) {
  U16(out, v & 0xFFFF);
  U16(out, v >> 16);
}

}  // namespace

std::uint64_t DibStride(int width, int bitsPerPixel) {
  // Row bits are rounded up to a multiple of 32. A width of 5 at 24 bits is 120 bits, which
  // becomes 4 words or 16 bytes, one of them padding.
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::string DibInfoHeader(int width, int height, int bitsPerPixel) {
  std::string out;
  U32(out, kDibInfoHeaderSize);
  U32(out, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  U32(out, static_cast<std::uint32_t>(height));
  U16(out, 1);
  U16(out, static_cast<std::uint32_t>(bitsPerPixel));
  U32(out, kUncompressed);
  // The image size as stride times height, cut to 32 bits.
  U32(out, static_cast<std::uint32_t>(DibStride(width, bitsPerPixel) * static_cast<std::uint64_t>(height)));
  U32(out, kPixelsPerMetre);
  U32(out, kPixelsPerMetre);
  // Zero colours used and zero important, because these depths have no palette.
  U32(out, 0);
  U32(out, 0);
  return out;
}

std::string DibBits(const std::uint8_t* bgra, int width, int height, int bitsPerPixel, bool opaque) {
  const auto stride = static_cast<std::size_t>(DibStride(width, bitsPerPixel));
  const auto w = static_cast<std::size_t>(width);
  // Starts zero-filled, so each row's padding bytes stay zero.
  std::string bits(stride * static_cast<std::size_t>(height), '\0');
  for (int y = 0; y < height; ++y) {
    // Output row y takes source row height-1-y, flipping the top-first input.
    const std::uint8_t* source = bgra + static_cast<std::size_t>(height - 1 - y) * w * 4;
    char* row = bits.data() + static_cast<std::size_t>(y) * stride;
    for (std::size_t x = 0; x < w; ++x, source += 4) {
      *row++ = static_cast<char>(source[0]);
      *row++ = static_cast<char>(source[1]);
      *row++ = static_cast<char>(source[2]);
      // At 24 bits the source's alpha byte is skipped.
      if (bitsPerPixel == 32) *row++ = static_cast<char>(opaque ? 0xFF : source[3]);
    }
  }
  return bits;
}

std::uint64_t BitmapFileSize(int width, int height, int bitsPerPixel) {
  return kBitmapFileHeaderSize + kDibInfoHeaderSize + DibStride(width, bitsPerPixel) * static_cast<std::uint64_t>(height);
}

std::string BitmapFileBytes(const std::uint8_t* bgra, int width, int height, int bitsPerPixel, bool opaque) {
  std::string out = "BM";
  U32(out, static_cast<std::uint32_t>(BitmapFileSize(width, height, bitsPerPixel)));
  U32(out, 0);
  // Pixel data starts right after both headers, at byte 54.
  U32(out, kBitmapFileHeaderSize + kDibInfoHeaderSize);
  out += DibInfoHeader(width, height, bitsPerPixel);
  out += DibBits(bgra, width, height, bitsPerPixel, opaque);
  return out;
}
