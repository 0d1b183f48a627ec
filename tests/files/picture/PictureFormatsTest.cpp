/*
 * Checks the byte layouts of the picture writers directly. BmpBytes, JpegBytes, EmfBytes and
 * WmfBytes are fed small PictureImages, and their output is read back field by field through
 * Fields, or decoded with libjpeg for JPEG. ExpectInfoHeader and ExpectPixels check the 40-byte
 * info header and the bottom-up pixel rows that the BMP, EMF and WMF outputs embed, each at its
 * own offset and bit depth. Further tests cover empty, oversized and mismatched images.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "files/picture/PictureFormats.h"

namespace {

// Reads little-endian fields at byte offsets.
struct Fields {
  // Holds a reference, so the string must outlive the Fields.
  const std::string& b;
  // at() throws std::out_of_range past the end, so a file that is too short fails the test instead
  // of being read beyond its end.
  std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(b.at(at)); }
  std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  // Little-endian: bytes 01 02 03 04 read as 0x04030201.
  std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  // Reinterprets the 16 bits as signed, so 0xFFFF reads as -1.
  std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
};

// 3 × 2 pixels: red, green, blue over white, black, grey.
const std::vector<std::uint32_t> kPixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
// Pixels are 0xAARRGGBB, row by row from the top.
const PictureImage kImage{3, 2, kPixels};

// A 24-bit DIB's pixel (x, y from the top) as 0xRRGGBB.
std::uint32_t DibPixel(const Fields& f, std::size_t bits, int width, int height, int x, int y, int bytesPerPixel) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 3 bytes make 9, padded to 12; at 4 bytes
  // they make 12, which needs no padding.
  const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4 * 4;
  // Rows are stored bottom-up, so row y from the top is stored row height - 1 - y; with height 2,
  // y = 0 is the second stored row.
  const std::size_t at = bits + static_cast<std::size_t>(height - 1 - y) * stride + static_cast<std::size_t>(x) * bytesPerPixel;
  // Pixels are stored blue, green, red, so the bytes are reassembled in reverse.
  return f.U8(at + 2) << 16 | f.U8(at + 1) << 8 | f.U8(at);
}

void ExpectInfoHeader(const Fields& f, std::size_t at, int width, int height, int bits) {
  EXPECT_EQ(f.U32(at), 40u);
  EXPECT_EQ(f.I32(at + 4), width);
  EXPECT_EQ(f.I32(at + 8), height);  // positive: rows bottom-up
  EXPECT_EQ(f.U16(at + 12), 1u);
  EXPECT_EQ(f.U16(at + 14), static_cast<std::uint32_t>(bits));
  EXPECT_EQ(f.U32(at + 16), 0u);  // uncompressed
  // Image size is the padded row length times the height: for 3 × 2 it is 12 × 2 = 24 bytes at
  // both 24 and 32 bits.
  EXPECT_EQ(f.U32(at + 20), (static_cast<std::uint32_t>(width) * bits / 8 + 3) / 4 * 4 * height);
  EXPECT_EQ(f.I32(at + 24), 3780);  // 96 dpi
  EXPECT_EQ(f.I32(at + 28), 3780);
}

void ExpectPixels(const Fields& f, std::size_t bits, int bytesPerPixel) {
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(DibPixel(f, bits, 3, 2, x, y, bytesPerPixel), kPixels[static_cast<std::size_t>(y * 3 + x)] & 0xFFFFFF)
          << x << "," << y;
}

struct JpegError {
  // base must stay the first member, because error_exit receives a pointer to it and casts that
  // pointer back to JpegError.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// Decodes a JPEG into RGB rows; returns the quantisation table's first
// luminance value through `quant`.
std::vector<unsigned char> DecodeJpeg(const std::string& bytes, int& width, int& height, int& quant) {
  jpeg_decompress_struct info;
  JpegError errors;
  info.err = jpeg_std_error(&errors.base);
  // libjpeg's default error exit ends the process; jumping back to the setjmp below turns a
  // decoding error into a result of -1 × -1 instead.
  errors.base.error_exit = [](j_common_ptr i) { std::longjmp(reinterpret_cast<JpegError*>(i->err)->jump, 1); };
  std::vector<unsigned char> rgb;
  // Non-zero only when error_exit jumps here; the decoder is then destroyed and width and height
  // are set to -1.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    width = height = -1;
    return rgb;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Read after the header, once the file's tables are known.
  quant = info.quant_tbl_ptrs[0]->quantval[0];
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  while (info.output_scanline < info.output_height) {
    // Each scanline goes straight to its place in rgb, width × 3 bytes per row, one byte for each
    // of the three RGB components.
    JSAMPROW row = rgb.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return rgb;
}

}  // namespace

TEST(PictureFormats, BmpIs32BitBottomUpWithItsHeaders) {
  const std::string bmp = BmpBytes(kImage);
  const Fields f{bmp};
  // 54 header bytes plus 3 × 2 pixels at 4 bytes; 32-bit rows need no padding.
  ASSERT_EQ(bmp.size(), 54u + 3 * 2 * 4);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(f.U32(2), bmp.size());
  EXPECT_EQ(f.U32(6), 0u);
  EXPECT_EQ(f.U32(10), 54u);
  ExpectInfoHeader(f, 14, 3, 2, 32);
  ExpectPixels(f, 54, 4);
  // The fourth byte of the first stored pixel is its alpha, kept from the source's 0xFF.
  EXPECT_EQ(f.U8(54 + 3), 0xFFu);
  // The bottom row (white, black, grey) comes first.
  EXPECT_EQ(bmp.substr(54, 12), std::string("\xFF\xFF\xFF\xFF\0\0\0\xFF\x80\x80\x80\xFF", 12));
}

TEST(PictureFormats, JpegDecodesBackToTheColoursAtQuality75) {
  std::vector<std::uint32_t> pixels(64 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      pixels[static_cast<std::size_t>(y * 64 + x)] = x < 32 ? (y < 16 ? 0xFFFF0000 : 0xFF0000FF) : 0xFF20C040;
  const std::string jpeg = JpegBytes(PictureImage{64, 32, pixels});
  int width = 0, height = 0, quant = 0;
  const std::vector<unsigned char> rgb = DecodeJpeg(jpeg, width, height, quant);
  ASSERT_EQ(width, 64);
  ASSERT_EQ(height, 32);
  // libjpeg scales its table for quality 75 by 200 - 2 × 75 = 50 percent: 16 × 50 / 100 = 8.
  EXPECT_EQ(quant, 8);  // 16 scaled to quality 75
  for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 4}, {8, 28}, {50, 16}}) {
    const std::uint32_t expected = pixels[static_cast<std::size_t>(y * 64 + x)];
    const unsigned char* p = &rgb[static_cast<std::size_t>(y * 64 + x) * 3];
    // Each channel may drift by up to 12 after lossy compression.
    EXPECT_NEAR(p[0], (expected >> 16) & 0xFF, 12) << x << "," << y;
    EXPECT_NEAR(p[1], (expected >> 8) & 0xFF, 12) << x << "," << y;
    EXPECT_NEAR(p[2], expected & 0xFF, 12) << x << "," << y;
  }
}

TEST(PictureFormats, JpegOfAnEmptyPictureIsAnError) {
  EXPECT_THROW(JpegBytes(PictureImage{0, 0, {}}), PictureError);
}

TEST(PictureFormats, EveryWriterRefusesAnEmptyPictureClearly) {
  for (const auto writer : {BmpBytes, JpegBytes, EmfBytes, WmfBytes}) {
    // A zero width and a zero height must each give the same message from every writer.
    for (const PictureImage empty : {PictureImage{0, 200, {}}, PictureImage{300, 0, {}}}) {
      try {
        writer(empty);
        ADD_FAILURE() << "an empty picture was written";
      } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "The picture is empty: the view must be at least 4 pixels wide and 1 pixel high");
      }
    }
  }
}

TEST(PictureFormats, EmfHoldsOneStretchDiBitsRecord) {
  const std::string emf = EmfBytes(kImage);
  const Fields f{emf};
  // Header record.
  EXPECT_EQ(f.U32(0), 1u);
  ASSERT_EQ(f.U32(4), 108u);
  EXPECT_EQ(f.I32(8), 0);
  // Bounds are inclusive pixel coordinates: width 3 gives right 2, and height 2 gives bottom 1.
  EXPECT_EQ(f.I32(16), 2);  // bounds right: width - 1
  EXPECT_EQ(f.I32(20), 1);
  EXPECT_EQ(f.I32(32), 78);  // frame in 0.01 mm: 3 px at 96 dpi, inclusive
  EXPECT_EQ(f.I32(36), 52);
  EXPECT_EQ(f.U32(40), 0x464D4520u);
  EXPECT_EQ(f.U32(44), 0x10000u);
  EXPECT_EQ(f.U32(48), emf.size());
  // Three records: this header, the bitmap record and the end record.
  EXPECT_EQ(f.U32(52), 3u);
  EXPECT_EQ(f.U16(56), 1u);
  // 1920 pixels at 96 dpi are 20 inches; 20 × 25.4 = 508 mm, which is 508000 µm at offset 100.
  EXPECT_EQ(f.I32(72), 1920);
  EXPECT_EQ(f.I32(80), 508);  // the reference device is 96 dpi
  EXPECT_EQ(f.I32(100), 508000);
  // The bitmap record.
  const std::size_t r = 108;
  EXPECT_EQ(f.U32(r), 81u);
  const std::uint32_t size = f.U32(r + 4);
  // 80 fixed bytes, the 40-byte info header, and two rows of 3 × 3 bytes each padded to 12.
  EXPECT_EQ(size, 80u + 40 + 12 * 2);
  EXPECT_EQ(f.I32(r + 24), 0);  // xDest, yDest
  EXPECT_EQ(f.I32(r + 28), 0);
  EXPECT_EQ(f.I32(r + 40), 3);  // cxSrc, cySrc
  EXPECT_EQ(f.I32(r + 44), 2);
  EXPECT_EQ(f.U32(r + 48), 80u);  // offBmiSrc, cbBmiSrc, offBitsSrc, cbBitsSrc
  EXPECT_EQ(f.U32(r + 52), 40u);
  // The bits follow the info header at 80 + 40 = 120, and their size is 12 × 2 = 24.
  EXPECT_EQ(f.U32(r + 56), 120u);
  EXPECT_EQ(f.U32(r + 60), 24u);
  EXPECT_EQ(f.U32(r + 64), 0u);  // DIB_RGB_COLORS
  EXPECT_EQ(f.U32(r + 68), 0x00CC0020u);  // SRCCOPY
  EXPECT_EQ(f.I32(r + 72), 3);
  EXPECT_EQ(f.I32(r + 76), 2);
  ExpectInfoHeader(f, r + 80, 3, 2, 24);
  ExpectPixels(f, r + 120, 3);
  // End of file record.
  const std::size_t e = r + size;
  // The end record is 20 bytes long and is the last thing in the file.
  ASSERT_EQ(e + 20, emf.size());
  EXPECT_EQ(f.U32(e), 14u);
  EXPECT_EQ(f.U32(e + 4), 20u);
  // Its last field repeats the record size.
  EXPECT_EQ(f.U32(e + 16), 20u);
}

TEST(PictureFormats, WmfHasPlaceableHeaderAndOneStretchDibRecord) {
  const std::string wmf = WmfBytes(kImage);
  const Fields f{wmf};
  EXPECT_EQ(f.U32(0), 0x9AC6CDD7u);
  EXPECT_EQ(f.I16(6), 0);
  EXPECT_EQ(f.I16(8), 0);
  // Right and bottom are the width 3 and the height 2, held in 16-bit signed fields.
  EXPECT_EQ(f.I16(10), 3);
  EXPECT_EQ(f.I16(12), 2);
  EXPECT_EQ(f.U16(14), 96u);
  std::uint32_t checksum = 0;
  // XOR of the ten 16-bit words in bytes 0 to 19.
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= f.U16(i);
  EXPECT_EQ(f.U16(20), checksum);
  // META_HEADER.
  const std::size_t h = 22;
  EXPECT_EQ(f.U16(h), 1u);
  EXPECT_EQ(f.U16(h + 2), 9u);
  EXPECT_EQ(f.U16(h + 4), 0x0300u);
  // The size field counts 16-bit words and leaves out the 22-byte placeable header.
  EXPECT_EQ(f.U32(h + 6) * 2, wmf.size() - 22);
  EXPECT_EQ(f.U16(h + 10), 0u);
  // 28 bytes of record header and parameters, 40 of info header and 24 of pixels: 92 bytes, or 46
  // words.
  const std::uint32_t stretchWords = (28 + 40 + 12 * 2) / 2;
  EXPECT_EQ(f.U32(h + 12), stretchWords);
  // Window origin and extent.
  std::size_t r = h + 18;
  // Records start after the 9-word (18-byte) header; this one and the next are 5 words, or 10
  // bytes, each.
  EXPECT_EQ(f.U32(r), 5u);
  EXPECT_EQ(f.U16(r + 4), 0x020Bu);
  r += 10;
  EXPECT_EQ(f.U16(r + 4), 0x020Cu);
  // Parameters come in reverse order, height 2 before width 3.
  EXPECT_EQ(f.I16(r + 6), 2);
  EXPECT_EQ(f.I16(r + 8), 3);
  // The bitmap.
  r += 10;
  EXPECT_EQ(f.U32(r), stretchWords);
  EXPECT_EQ(f.U16(r + 4), 0x0F43u);
  EXPECT_EQ(f.U32(r + 6), 0x00CC0020u);
  EXPECT_EQ(f.U16(r + 10), 0u);
  const std::vector<std::int16_t> params{2, 3, 0, 0, 2, 3, 0, 0};  // source h, w, y, x; destination h, w, y, x
  for (std::size_t i = 0; i < params.size(); ++i) EXPECT_EQ(f.I16(r + 12 + 2 * i), params[i]) << i;
  ExpectInfoHeader(f, r + 28, 3, 2, 24);
  // The info header starts 28 bytes into the record, and the pixels 40 bytes after that.
  ExpectPixels(f, r + 68, 3);
  // End of file.
  r += stretchWords * 2;
  // The end record is three words long, with function 0.
  ASSERT_EQ(r + 6, wmf.size());
  EXPECT_EQ(f.U32(r), 3u);
  EXPECT_EQ(f.U16(r + 4), 0u);
}

TEST(PictureFormats, ViewTooLargeForAWindows31Metafile) {
  // 32768 is one past the largest value a 16-bit signed field can hold.
  const std::vector<std::uint32_t> wide(32768, 0xFF000000);
  try {
    WmfBytes(PictureImage{32768, 1, wide});
    FAIL() << "no error";
  } catch (const PictureError& e) {
    EXPECT_STREQ(e.what(), "The View is Too Large for a Windows 3.1 Metafile (at most 32767 x 32767 pixels)!");
  }
  EXPECT_THROW(WmfBytes(PictureImage{1, 32768, wide}), PictureError);
  const std::vector<std::uint32_t> fits(32767, 0xFF000000);
  // The temporary string lives until the end of this full expression, which covers the I16 read;
  // 32767 is stored unchanged.
  EXPECT_EQ(Fields{WmfBytes(PictureImage{32767, 1, fits})}.I16(10), 32767);
  // The limit belongs to WMF alone: EMF takes the same image.
  EXPECT_NO_THROW(EmfBytes(PictureImage{32768, 1, wide}));
}

TEST(PictureFormats, PixelCountMustMatchTheSize) {
  // 4 × 2 = 8 does not match the 6 pixels.
  EXPECT_THROW(BmpBytes(PictureImage{4, 2, kPixels}), std::invalid_argument);
  // -3 × -2 is 6, which matches the count, yet negative sizes are still rejected.
  EXPECT_THROW(EmfBytes(PictureImage{-3, -2, kPixels}), std::invalid_argument);
}
