/*
 * Decodes and encodes Windows BMP files held in memory. Every read of the file goes through
 * TFileBytes, which bounds-checks each offset and raises EInvalidGraphic on cut-off data.
 * ReadLayout turns the file and DIB headers into a TLayout, ReadPalette reads colour entries for
 * 1-, 4- and 8-bit pictures, and DecodeBitmapFile converts each stored row into a top-down 32-bit
 * BGRA TRasterImage. BitmapFileLength reports the length given in the file header, and
 * EncodeBitmapFile writes 24- or 32-bit files through the platform DIB helpers.
 */
#include "scene/base/BitmapFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/core/DibFormat.h"

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

[[noreturn]] void Invalid(const std::string& reason) { throw EInvalidGraphic("Invalid bitmap: " + reason); }

// Little-endian values at offsets of the file, each checked against its
// length.
class TFileBytes {
 public:
  explicit TFileBytes(std::string_view bytes) : bytes_(bytes) {}

  void Require(std::uint64_t offset, std::uint64_t count) const {
    // Checking offset first and then comparing count with size − offset means offset + count is
    // never computed, so it cannot overflow.
    if (offset > bytes_.size() || count > bytes_.size() - offset) Invalid("the data is cut off");
  }
  std::uint8_t U8(std::uint64_t offset) const {
    Require(offset, 1);
    return static_cast<std::uint8_t>(bytes_[offset]);
  }
  // Little-endian: the bytes 0x34 then 0x12 read as 0x1234.
  std::uint16_t U16(std::uint64_t offset) const { return static_cast<std::uint16_t>(U8(offset) | U8(offset + 1) << 8); }
  std::uint32_t U32(std::uint64_t offset) const {
    return static_cast<std::uint32_t>(U16(offset)) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
  }
  std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

 private:
  std::string_view bytes_;
};

// One colour channel of a masked pixel, scaled to 0..255.
class TMaskedChannel {
 public:
  explicit TMaskedChannel(std::uint32_t mask)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask >> shift_) {}
  bool Present() const { return mask_ != 0; }
  std::uint8_t Extract(std::uint32_t pixel) const {
    if (!mask_) return 0;
    // Scales the field to 0..255 in 64 bits: a 5-bit value of 31 gives 255 and 16 gives 131.
    return static_cast<std::uint8_t>(std::uint64_t{(pixel & mask_) >> shift_} * 255 / max_);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  std::uint32_t max_;
};

// What the headers say about the pixels.
struct TLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = kUncompressed;
  std::uint32_t colorsUsed = 0;
  // Offset of the palette or of the masks that follow the header.
  std::uint64_t afterHeader = 0;
  // Info-header palettes use 4 bytes per entry (blue, green, red, reserved); core-header palettes
  // use 3.
  int paletteEntrySize = 4;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
};

TLayout ReadLayout(const TFileBytes& in) {
  // Covers the file header and the 4-byte DIB header size that follows it.
  in.Require(0, kBitmapFileHeaderSize + 4);
  if (in.U8(0) != 'B' || in.U8(1) != 'M') Invalid("no bitmap file header");
  TLayout layout;
  const std::uint32_t headerSize = in.U32(kBitmapFileHeaderSize);
  in.Require(kBitmapFileHeaderSize, headerSize);
  std::uint32_t planes = 0;
  if (headerSize == kCoreHeaderSize) {
    // The core header holds unsigned 16-bit width and height, so it has no top-down form.
    layout.width = in.U16(18);
    layout.height = in.U16(20);
    planes = in.U16(22);
    layout.bitCount = in.U16(24);
    layout.paletteEntrySize = 3;
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
    layout.width = in.I32(18);
    const std::int32_t height = in.I32(22);
    layout.topDown = height < 0;
    // Negated in 64 bits, so that the most negative 32-bit height becomes 2^31 instead of
    // overflowing; the check below refuses that value.
    layout.height = layout.topDown ? -std::int64_t{height} : height;
    planes = in.U16(26);
    layout.bitCount = in.U16(28);
    layout.compression = in.U32(30);
    layout.colorsUsed = in.U32(46);
  } else {
    Invalid("unknown header size " + std::to_string(headerSize));
  }
  layout.afterHeader = kBitmapFileHeaderSize + headerSize;
  if (planes != 1) Invalid("more than one plane");
  if (layout.width < 0) Invalid("a negative width");
  // A top-down picture's height is the negated field: 2^31 fits no picture.
  if (layout.height > std::numeric_limits<std::int32_t>::max())
    Invalid("a height of " + std::to_string(layout.height));

  const int bits = layout.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    Invalid(std::to_string(bits) + " bits per pixel");
  const bool masked = layout.compression == kBitFields || layout.compression == kAlphaBitFields;
  // Bit-field masks are accepted only at 16 and 32 bits; any other compression is refused.
  if (!(layout.compression == kUncompressed || (masked && (bits == 16 || bits == 32))))
    Invalid("compression " + std::to_string(layout.compression) + " is not supported");
  if (masked) {
    // Masks sit inside the larger headers and after the 40-byte one.
    const int maskCount = layout.compression == kAlphaBitFields || headerSize >= 56 ? 4 : 3;
    const std::uint64_t at = kBitmapFileHeaderSize + kDibInfoHeaderSize;
    for (int i = 0; i < maskCount; ++i) layout.masks[static_cast<std::size_t>(i)] = in.U32(at + 4u * i);
    // Only after a 40-byte header do the masks lie outside it, so the palette position moves past
    // them.
    if (headerSize == kDibInfoHeaderSize) layout.afterHeader += 4u * maskCount;
  } else if (bits == 16) {
    // Uncompressed 16-bit pixels are 5-5-5 with no alpha.
    layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
  }
  return layout;
}

std::vector<std::array<std::uint8_t, 4>> ReadPalette(const TFileBytes& in, const TLayout& layout) {
  if (layout.bitCount > 8) return {};
  // At 4 bits there are at most 16 colours, and a ColorsUsed of 0 means all 16.
  const std::uint32_t maxColors = 1u << layout.bitCount;
  const std::uint32_t count = layout.colorsUsed ? layout.colorsUsed : maxColors;
  if (count > maxColors) Invalid("a palette of " + std::to_string(count) + " colours");
  const auto entry = static_cast<std::uint64_t>(layout.paletteEntrySize);
  in.Require(layout.afterHeader, count * entry);
  std::vector<std::array<std::uint8_t, 4>> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t at = layout.afterHeader + i * entry;
    // Entries are stored blue, green, red, which matches the BGRA output; alpha is set to 255.
    palette[i] = {in.U8(at), in.U8(at + 1), in.U8(at + 2), 255};
  }
  return palette;
}

}  // namespace

TRasterImage DecodeBitmapFile(std::string_view bytes) {
  const TFileBytes in(bytes);
  const TLayout layout = ReadLayout(in);
  const auto palette = ReadPalette(in, layout);
  const std::uint32_t offBits = in.U32(10);
  // The pixels may not start inside the headers or inside the masks that follow a 40-byte header.
  if (offBits < layout.afterHeader) Invalid("the pixels overlap the header");
  // Rows are padded to 4 bytes: width 5 at 24 bits is 15 bytes and is stored as 16.
  const std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
  // One check covers all rows, using a 64-bit product; each pixel read is checked again by
  // TFileBytes.
  in.Require(offBits, stride * static_cast<std::uint64_t>(layout.height));

  TRasterImage image;
  image.Width = static_cast<int>(layout.width);
  image.Height = static_cast<int>(layout.height);
  // Unlike ReadLayout's flag, this one is true for every 16-bit picture, including uncompressed
  // ones that have the default masks.
  const bool masked = layout.bitCount == 16 || layout.compression != kUncompressed;
  const TMaskedChannel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]), alpha(layout.masks[3]);
  // Masks say whether there is alpha, at 16 bits as at 32.
  image.HasAlpha = masked ? alpha.Present() : layout.bitCount == 32;
  image.Bgra.resize(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4);

  // A picture without columns has no pixels, however many rows it claims.
  const std::int64_t rows = layout.width == 0 ? 0 : layout.height;
  for (std::int64_t row = 0; row < rows; ++row) {
    // Bottom-up files store the last picture row first, so the file's row 0 lands at y = height −
    // 1.
    const std::int64_t y = layout.topDown ? row : layout.height - 1 - row;
    const std::uint64_t source = offBits + static_cast<std::uint64_t>(row) * stride;
    std::uint8_t* dest = image.Bgra.data() + static_cast<std::size_t>(y * layout.width * 4);
    for (std::int64_t x = 0; x < layout.width; ++x, dest += 4) {
      const auto px = static_cast<std::uint64_t>(x);
      switch (layout.bitCount) {
        case 1:
        case 4:
        case 8: {
          const std::uint64_t bit = px * static_cast<std::uint64_t>(layout.bitCount);
          // Pixels are packed from the most significant bit: at 4 bits, pixel 0 of a byte is
          // shifted by 4 and pixel 1 by 8 − 4 − 4 = 0.
          const int shift = 8 - layout.bitCount - static_cast<int>(bit % 8);
          const std::size_t index = (in.U8(source + bit / 8) >> shift) & ((1u << layout.bitCount) - 1);
          // An index beyond a short palette (ColorsUsed below 2^bits) fails instead of reading
          // past it.
          if (index >= palette.size()) Invalid("a colour outside the palette");
          for (int c = 0; c < 4; ++c) dest[c] = palette[index][static_cast<std::size_t>(c)];
          break;
        }
        case 24:
          // 24-bit pixels are already blue, green, red, so their bytes copy straight across.
          dest[0] = in.U8(source + px * 3);
          dest[1] = in.U8(source + px * 3 + 1);
          dest[2] = in.U8(source + px * 3 + 2);
          dest[3] = 255;
          break;
        default: {
          const std::uint32_t pixel = layout.bitCount == 16 ? in.U16(source + px * 2) : in.U32(source + px * 4);
          if (masked) {
            dest[0] = blue.Extract(pixel);
            dest[1] = green.Extract(pixel);
            dest[2] = red.Extract(pixel);
            dest[3] = alpha.Present() ? alpha.Extract(pixel) : 255;
          } else {
            // Uncompressed 32-bit pixels yield their four little-endian bytes as blue, green, red
            // and alpha.
            for (int c = 0; c < 4; ++c) dest[c] = static_cast<std::uint8_t>(pixel >> (8 * c));
          }
          break;
        }
      }
    }
  }
  return image;
}

std::size_t BitmapFileLength(std::string_view bytes) {
  const TFileBytes in(bytes);
  if (in.U8(0) != 'B' || in.U8(1) != 'M') Invalid("no bitmap file header");
  const std::uint32_t length = in.U32(2);
  // A stated length below the file header plus the smallest DIB header cannot describe a bitmap.
  if (length < kBitmapFileHeaderSize + kCoreHeaderSize) Invalid("a file length of " + std::to_string(length));
  // The whole stated length must be present in bytes; any data after it is not counted.
  in.Require(0, length);
  return length;
}

std::string EncodeBitmapFile(const TRasterImage& image) {
  Assert(image.Width >= 0 && image.Height >= 0 &&
             image.Bgra.size() == static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4,
         "The picture's pixels do not match its size");
  // Alpha needs 32 bits; otherwise 24 bits are written and no alpha is stored.
  const int bitsPerPixel = image.HasAlpha ? 32 : 24;
  // The file header stores the file size in 32 bits, so larger pictures are refused before
  // anything is built.
  if (BitmapFileSize(image.Width, image.Height, bitsPerPixel) > std::numeric_limits<std::uint32_t>::max())
    throw EWriteError("The picture is too large for a bitmap file");
  return BitmapFileBytes(image.Bgra.data(), image.Width, image.Height, bitsPerPixel, false);
}
