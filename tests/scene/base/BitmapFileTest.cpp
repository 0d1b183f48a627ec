#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>

#include "SceneBaseTestSupport.h"
#include "scene/base/BitmapFile.h"

namespace {

void PutU16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// A bitmap file of other writers' kinds: the 40-byte header, then masks
// and palette as given, then the rows exactly as given (padded already).
std::string BitmapFile(int width, int height, int bitCount, std::uint32_t compression,
                       const std::string& masksAndPalette, const std::string& rows, std::uint32_t colorsUsed = 0) {
  std::string header;
  PutU32(header, 40);
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  PutU16(header, 1);
  PutU16(header, static_cast<std::uint32_t>(bitCount));
  PutU32(header, compression);
  PutU32(header, static_cast<std::uint32_t>(rows.size()));
  PutU32(header, 0);
  PutU32(header, 0);
  PutU32(header, colorsUsed);
  PutU32(header, 0);
  const std::uint32_t offBits = static_cast<std::uint32_t>(14 + header.size() + masksAndPalette.size());
  std::string file = "BM";
  PutU32(file, static_cast<std::uint32_t>(offBits + rows.size()));
  PutU32(file, 0);
  PutU32(file, offBits);
  return file + header + masksAndPalette + rows;
}

// Blue, green, red, alpha of the pixel at (x, y), top row 0.
std::vector<int> PixelAt(const TRasterImage& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + x) * 4;
  return {image.Bgra[at], image.Bgra[at + 1], image.Bgra[at + 2], image.Bgra[at + 3]};
}

TRasterImage TwoByTwo(bool hasAlpha) {
  // Top row: red, green; bottom row: blue, white; alpha 10, 20, 30, 40.
  return {2, 2, hasAlpha, {0, 0, 255, 10, 0, 255, 0, 20, 255, 0, 0, 30, 255, 255, 255, 40}};
}

TEST(BitmapFile, PicturesReadBackAsWritten24BitsWithoutAlphaAnd32WithIt) {
  for (const bool hasAlpha : {false, true}) {
    TRasterImage image = TwoByTwo(hasAlpha);
    const std::string file = EncodeBitmapFile(image);
    const int bitCount = static_cast<unsigned char>(file[28]);
    EXPECT_EQ(bitCount, hasAlpha ? 32 : 24);
    // Two rows of 8 bytes: 2 × 4, or 2 × 3 padded.
    EXPECT_EQ(file.size(), 54u + 16u);
    EXPECT_EQ(BitmapFileLength(file), file.size());
    if (!hasAlpha)
      for (std::size_t i = 3; i < image.Bgra.size(); i += 4) image.Bgra[i] = 255;
    EXPECT_EQ(DecodeBitmapFile(file), image) << "alpha " << hasAlpha;
  }
}

TEST(BitmapFile, OtherWritersKindsDecode) {
  const std::string palette = Bytes({1, 2, 3, 0, 250, 251, 252, 0});
  struct Case {
    const char* name;
    std::string file;
    std::vector<int> topLeft, bottomRight;
    bool hasAlpha;
  };
  const std::vector<Case> cases = {
      // Rows bottom-up, the first pixel in the highest bits.
      {"1 bit",
       BitmapFile(2, 2, 1, 0, palette, Bytes({0x00, 0, 0, 0, 0x80, 0, 0, 0})),
       {250, 251, 252, 255},
       {1, 2, 3, 255},
       false},
      {"4 bits",
       BitmapFile(2, 1, 4, 0, palette, Bytes({0x01, 0, 0, 0}), 2),
       {1, 2, 3, 255},
       {250, 251, 252, 255},
       false},
      {"8 bits", BitmapFile(2, 1, 8, 0, palette, Bytes({1, 0, 0, 0}), 2), {250, 251, 252, 255}, {1, 2, 3, 255}, false},
      // 0x7C00 is full red in 5-5-5.
      {"16 bits",
       BitmapFile(2, 1, 16, 0, "", Bytes({0x00, 0x7C, 0x1F, 0x00})),
       {0, 0, 255, 255},
       {255, 0, 0, 255},
       false},
      {"16 bits 5-6-5 masks",
       BitmapFile(1, 1, 16, 3, Bytes({0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}), Bytes({0xE0, 0x07, 0, 0})),
       {0, 255, 0, 255},
       {0, 255, 0, 255},
       false},
      // A 16-bit picture with an alpha mask keeps its alpha too.
      {"16 bits 1-5-5-5 masks with alpha",
       BitmapFile(1, 1, 16, 6,
                  Bytes({0x00, 0x7C, 0, 0, 0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0, 0x00, 0x80, 0, 0}), Bytes({0x00, 0x7C, 0, 0})),
       {0, 0, 255, 0},
       {0, 0, 255, 0},
       true},
      {"32 bits masks with alpha",
       BitmapFile(1, 1, 32, 6, Bytes({0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF}),
                  Bytes({7, 8, 9, 10})),
       {7, 8, 9, 10},
       {7, 8, 9, 10},
       true},
      // A negative height stores the top row first.
      {"top-down 24 bits",
       BitmapFile(1, -2, 24, 0, "", Bytes({1, 1, 1, 0, 2, 2, 2, 0})),
       {1, 1, 1, 255},
       {2, 2, 2, 255},
       false},
  };
  for (const Case& c : cases) {
    const TRasterImage image = DecodeBitmapFile(c.file);
    EXPECT_EQ(PixelAt(image, 0, 0), c.topLeft) << c.name;
    EXPECT_EQ(PixelAt(image, image.Width - 1, image.Height - 1), c.bottomRight) << c.name;
    EXPECT_EQ(image.HasAlpha, c.hasAlpha) << c.name;
  }
}

TEST(BitmapFile, BrokenFilesAreRefusedWithTheReason) {
  const std::string good = BitmapFile(2, 1, 8, 0, Bytes({1, 2, 3, 0, 4, 5, 6, 0}), Bytes({1, 0, 0, 0}), 2);
  std::string notBitmap = good;
  notBitmap[0] = 'X';
  std::string rle = BitmapFile(2, 1, 8, 1, Bytes({1, 2, 3, 0, 4, 5, 6, 0}), Bytes({1, 0, 0, 0}), 2);
  std::string outsidePalette = BitmapFile(2, 1, 8, 0, Bytes({1, 2, 3, 0, 4, 5, 6, 0}), Bytes({1, 2, 0, 0}), 2);
  std::string hugeSize = good;
  hugeSize[18] = static_cast<char>(0xFF);  // width 255 needs rows the file does not have
  std::string headerSize = good;
  headerSize[14] = 41;
  // Top-down with the height field at its most negative: 2^31 rows of no
  // columns need no bytes at all.
  std::string tooHigh = BitmapFile(0, std::numeric_limits<std::int32_t>::min(), 24, 0, "", "");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {notBitmap, "Invalid bitmap: no bitmap file header"},
      {good.substr(0, 20), "Invalid bitmap: the data is cut off"},
      {rle, "Invalid bitmap: compression 1 is not supported"},
      {outsidePalette, "Invalid bitmap: a colour outside the palette"},
      {hugeSize, "Invalid bitmap: the data is cut off"},
      {headerSize, "Invalid bitmap: unknown header size 41"},
      {tooHigh, "Invalid bitmap: a height of 2147483648"},
  };
  for (const auto& [file, message] : cases) {
    try {
      DecodeBitmapFile(file);
      ADD_FAILURE() << "accepted: " << message;
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// Without columns a picture has no pixels to read, however many rows it
// claims; it decodes at once as an empty picture of that size.
TEST(BitmapFile, APictureWithoutColumnsIsEmpty) {
  for (const int height : {5, -5, std::numeric_limits<std::int32_t>::max()}) {
    const TRasterImage image = DecodeBitmapFile(BitmapFile(0, height, 24, 0, "", ""));
    EXPECT_TRUE(image.IsEmpty()) << height;
    EXPECT_EQ(image.Height, std::abs(height));
    EXPECT_TRUE(image.Bgra.empty());
  }
}

TEST(BitmapFile, EveryPrefixAndDamagedCopyEndsInTheReadersError) {
  const std::string file = EncodeBitmapFile(TwoByTwo(true));
  for (std::size_t length = 0; length < file.size(); ++length)
    EXPECT_THROW(DecodeBitmapFile(file.substr(0, length)), EInvalidGraphic) << "length " << length;
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string damaged = file;
    damaged[random() % damaged.size()] = static_cast<char>(random());
    try {
      DecodeBitmapFile(damaged);
    } catch (const EInvalidGraphic&) {
    }
  }
}

}  // namespace
