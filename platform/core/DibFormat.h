#pragma once
#include <cstdint>
#include <string>

// Uncompressed device-independent bitmaps as the picture export and the
// scene engine write them: 24 or 32 bits per pixel, rows bottom-up, each
// padded to a multiple of four bytes, 96 dpi.

inline constexpr std::uint32_t kBitmapFileHeaderSize = 14;
inline constexpr std::uint32_t kDibInfoHeaderSize = 40;

// Bytes of one row.
std::uint64_t DibStride(int width, int bitsPerPixel);
// The 40-byte information header.
std::string DibInfoHeader(int width, int height, int bitsPerPixel);
// The rows of `width` x `height` pixels given top row first as blue, green,
// red and alpha bytes; at 32 bits the fourth byte is the pixel's alpha, or
// 0xFF when `opaque`.
std::string DibBits(const std::uint8_t* bgra, int width, int height, int bitsPerPixel, bool opaque);
// The length of a whole file: headers and rows.
std::uint64_t BitmapFileSize(int width, int height, int bitsPerPixel);
// A whole ".bmp" file of the pixels (see DibBits); the caller has checked
// that BitmapFileSize fits in 32 bits.
std::string BitmapFileBytes(const std::uint8_t* bgra, int width, int height, int bitsPerPixel, bool opaque);
