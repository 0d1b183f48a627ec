/*
 * Writes a checked picture as an enhanced metafile or as a placeable Windows 3.1 metafile. Each
 * holds a header, one stretch-bitmap record carrying a 24-bit DIB, and an end record. Sizes are
 * first computed in 64 bits and checked against the format's 32-bit size fields before anything is
 * written, so the later casts keep every value. Both writers emit the bytes in file order through
 * LittleEndian.
 */
#include <cstdint>
#include <limits>

#include "files/picture/PictureFormats.h"

// Both metafiles hold the picture as one 24-bit bitmap drawn at (0, 0) with
// its own size, on a 96 dpi reference device.

namespace {

constexpr int kBits = 24;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kDibRgbColors = 0;
constexpr int kDpi = 96;

// EMF record types and fixed sizes.
constexpr std::uint32_t kEmrHeader = 1, kEmrEof = 14, kEmrStretchDiBits = 81;
constexpr std::uint32_t kEmfHeaderSize = 108, kStretchDiBitsFixed = 80, kEofSize = 20;
constexpr std::uint32_t kEmfSignature = 0x464D4520;
// The reference device: 1920 × 1440 pixels at 96 dpi.
constexpr std::int32_t kDeviceWidth = 1920, kDeviceHeight = 1440;

// WMF.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint16_t kMetaSetWindowOrg = 0x020B, kMetaSetWindowExt = 0x020C, kMetaStretchDib = 0x0F43;
constexpr std::int32_t kWmfMaxSize = std::numeric_limits<std::int16_t>::max();

// Converts pixels at 96 dpi to hundredths of a millimetre, rounded to nearest: 96 pixels give
// (243840 + 48) / 96 = 2540.
std::int32_t Hundredths(std::int64_t pixels) { return static_cast<std::int32_t>((pixels * 2540 + kDpi / 2) / kDpi); }

void Rect(LittleEndian& out, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  out.I32(left).I32(top).I32(right).I32(bottom);
}

}  // namespace

std::string EmfBytes(const PictureImage& image) {
  CheckPicture(image);
  const std::string info = DibInfoHeader(image.Width, image.Height, kBits);
  const std::uint64_t bitsSize = DibStride(image.Width, kBits) * static_cast<std::uint64_t>(image.Height);
  const std::uint64_t recordSize = kStretchDiBitsFixed + info.size() + bitsSize;
  const std::uint64_t total = kEmfHeaderSize + recordSize + kEofSize;
  if (total > std::numeric_limits<std::uint32_t>::max())
    throw PictureError("The picture is too large for an enhanced metafile");
  const std::int32_t w = image.Width, h = image.Height;

  LittleEndian out;
  out.U32(kEmrHeader).U32(kEmfHeaderSize);
  Rect(out, 0, 0, w - 1, h - 1);
  Rect(out, 0, 0, Hundredths(w) - 1, Hundredths(h) - 1);
  // The size field holds the whole file in bytes, and the 3 counts the header, bitmap and end
  // records.
  out.U32(kEmfSignature).U32(0x00010000).U32(static_cast<std::uint32_t>(total)).U32(3);
  out.U16(1).U16(0);       // handles (the reserved zeroth), reserved
  out.U32(0).U32(0).U32(0);  // no description, no palette
  out.I32(kDeviceWidth).I32(kDeviceHeight);
  // The device size in millimetres: 1920 × 254 / 960 = 508.
  out.I32(kDeviceWidth * 254 / (kDpi * 10)).I32(kDeviceHeight * 254 / (kDpi * 10));
  out.U32(0).U32(0).U32(0);  // no pixel format, no OpenGL
  // The same size in micrometres: 1920 × 25400 / 96 = 508000.
  out.I32(kDeviceWidth * 25400 / kDpi).I32(kDeviceHeight * 25400 / kDpi);

  out.U32(kEmrStretchDiBits).U32(static_cast<std::uint32_t>(recordSize));
  Rect(out, 0, 0, w - 1, h - 1);
  out.I32(0).I32(0).I32(0).I32(0).I32(w).I32(h);
  // Offsets count from the record's start: the info header follows the 80 fixed bytes, and the
  // bits follow the info header.
  out.U32(kStretchDiBitsFixed).U32(static_cast<std::uint32_t>(info.size()));
  out.U32(kStretchDiBitsFixed + static_cast<std::uint32_t>(info.size())).U32(static_cast<std::uint32_t>(bitsSize));
  out.U32(kDibRgbColors).U32(kSrcCopy).I32(w).I32(h);
  out.Bytes(info).Bytes(DibBits(PixelBytes(image), image.Width, image.Height, kBits, true));

  // The end record has no palette entries, a palette offset of 16, and repeats the record's own
  // size last.
  out.U32(kEmrEof).U32(kEofSize).U32(0).U32(16).U32(kEofSize);
  return std::move(out.Result());
}

std::string WmfBytes(const PictureImage& image) {
  CheckPicture(image);
  if (image.Width > kWmfMaxSize || image.Height > kWmfMaxSize)
    throw PictureError("The View is Too Large for a Windows 3.1 Metafile (at most 32767 x 32767 pixels)!");
  const std::string info = DibInfoHeader(image.Width, image.Height, kBits);
  const std::uint64_t bitsSize = DibStride(image.Width, kBits) * static_cast<std::uint64_t>(image.Height);
  // The 28 fixed bytes of the bitmap record are its size, function, raster operation, usage and
  // eight 16-bit coordinates; the whole record is counted in 16-bit words.
  const std::uint64_t stretchWords = (28 + info.size() + bitsSize) / 2;
  // The total is 9 header words, two 5-word window records, the bitmap record and the 3-word end
  // record; the placeable header is not counted.
  const std::uint64_t totalWords = 9 + 5 + 5 + stretchWords + 3;
  if (totalWords > std::numeric_limits<std::uint32_t>::max())
    throw PictureError("The picture is too large for a Windows 3.1 Metafile");
  const auto w = static_cast<std::int16_t>(image.Width), h = static_cast<std::int16_t>(image.Height);

  LittleEndian placeable;
  // Placeable header: key, no handle, bounding box from 0,0 to w,h, 96 units per inch, reserved 0.
  placeable.U32(kPlaceableKey).U16(0).I16(0).I16(0).I16(w).I16(h).U16(kDpi).U32(0);
  std::uint16_t checksum = 0;
  const std::string& head = placeable.Result();
  // The checksum XORs the ten 16-bit words of the 20 bytes written so far.
  for (std::size_t i = 0; i < head.size(); i += 2)
    checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(head[i]) |
                                           static_cast<unsigned char>(head[i + 1]) << 8);
  placeable.U16(checksum);

  LittleEndian out;
  out.Bytes(placeable.Result());
  out.U16(1).U16(9).U16(0x0300).U32(static_cast<std::uint32_t>(totalWords)).U16(0);
  // This field holds the largest record's size, which is the bitmap record's word count.
  out.U32(static_cast<std::uint32_t>(stretchWords)).U16(0);
  out.U32(5).U16(kMetaSetWindowOrg).I16(0).I16(0);
  // Record parameters are written last-first, hence height before width here and in the bitmap
  // record.
  out.U32(5).U16(kMetaSetWindowExt).I16(h).I16(w);
  out.U32(static_cast<std::uint32_t>(stretchWords)).U16(kMetaStretchDib).U32(kSrcCopy).U16(kDibRgbColors);
  out.I16(h).I16(w).I16(0).I16(0).I16(h).I16(w).I16(0).I16(0);
  out.Bytes(info).Bytes(DibBits(PixelBytes(image), image.Width, image.Height, kBits, true));
  out.U32(3).U16(0);
  return std::move(out.Result());
}
