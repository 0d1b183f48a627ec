/*
 * Checks building device-independent bitmap data from top-down BGRA pixels. Rows are written
 * bottom row first and padded to a multiple of four bytes, at 24 or 32 bits. A bitmap file is the
 * 14-byte file header, then the 40-byte info header, then those rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DibFormat.h"

namespace {

// Three pixels in a row over two rows, top row first: blue, green, red, alpha.
const std::vector<std::uint8_t> kPixels = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,         // top
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24  // bottom
};

TEST(DibFormat, RowsRunBottomUpPaddedToFourBytesWithAlphaKeptOrOpaque) {
  const struct {
    int bits;
    bool opaque;
    std::string rows;
  } cases[] = {
      {24, false, std::string("\x0D\x0E\x0F\x11\x12\x13\x15\x16\x17\0\0\0\x01\x02\x03\x05\x06\x07\x09\x0A\x0B\0\0\0", 24)},
      {32, false, std::string("\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C", 24)},
      {32, true, std::string("\x0D\x0E\x0F\xFF\x11\x12\x13\xFF\x15\x16\x17\xFF\x01\x02\x03\xFF\x05\x06\x07\xFF\x09\x0A\x0B\xFF", 24)},
  };
  for (const auto& c : cases) {
    // At 24 bits alpha is dropped, leaving 9 bytes per row, padded with three zeros to 12. At 32
    // bits alpha is kept, or set to 0xFF when opaque.
    EXPECT_EQ(DibBits(kPixels.data(), 3, 2, c.bits, c.opaque), c.rows) << c.bits << " " << c.opaque;
  }
  // Stride rounds width times bytes per pixel up to a multiple of four: 1 x 3 = 3 gives 4, and 5 x
  // 3 = 15 gives 16.
  EXPECT_EQ(DibStride(1, 24), 4u);
  EXPECT_EQ(DibStride(3, 24), 12u);
  EXPECT_EQ(DibStride(5, 24), 16u);
  EXPECT_EQ(DibStride(3, 32), 12u);
}

TEST(DibFormat, AFileIsItsHeadersThenItsRows) {
  const std::string file = BitmapFileBytes(kPixels.data(), 3, 2, 24, false);
  ASSERT_EQ(file.size(), BitmapFileSize(3, 2, 24));
  EXPECT_EQ(file.size(), 14u + 40u + 24u);
  EXPECT_EQ(file.substr(0, 14), std::string("BM\x4E\0\0\0\0\0\0\0\x36\0\0\0", 14));
  EXPECT_EQ(file.substr(14, 40), DibInfoHeader(3, 2, 24));
  EXPECT_EQ(DibInfoHeader(3, 2, 24), std::string("\x28\0\0\0\x03\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x18\0\0\0"
                                                 "\xC4\x0E\0\0\xC4\x0E\0\0\0\0\0\0\0\0\0\0",
                                                 40));
  // The rows follow straight after the two headers, at offset 14 + 40 = 54.
  EXPECT_EQ(file.substr(54), DibBits(kPixels.data(), 3, 2, 24, false));
}

}  // namespace
