/*
 * Checks AssignRasterImage, which copies a TRasterImage into a TGLBitmap32 with its rows reversed,
 * so bitmap row 0 is the picture's bottom row. A width that is already a multiple of four keeps
 * every pixel and its alpha; any other width is resampled up to the next multiple of four, and
 * alpha becomes 255.
 */
#include <gtest/gtest.h>

#include "scene/RasterBitmap32.h"

namespace {

TEST(RasterBitmap32, APictureOfAFittingWidthKeepsItsAlphaAndTurnsUpsideDown) {
  TRasterImage image{4, 2, true, std::vector<std::uint8_t>(32, 9)};
  image.Bgra[0] = 1;  // blue of the top-left pixel
  image.Bgra[3] = 2;  // its alpha
  TGLBitmap32 bitmap;
  AssignRasterImage(bitmap, image);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.RowPointer(1)[0], (TGLPixel32{9, 9, 1, 2}));
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{9, 9, 9, 9}));
}

TEST(RasterBitmap32, AnyOtherWidthIsStretchedToAMultipleOfFourAndLosesAlpha) {
  TRasterImage image{10, 1, true, {}};
  for (int x = 0; x < 10; ++x) image.Bgra.insert(image.Bgra.end(), {7, static_cast<std::uint8_t>(x * 20), 0, 100});
  TGLBitmap32 bitmap;
  AssignRasterImage(bitmap, image);
  // Ten columns round up to twelve.
  ASSERT_EQ(bitmap.Width(), 12);
  // Both edges survive, each source pixel at least once, in order.
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{0, 0, 7, 255}));
  EXPECT_EQ(bitmap.RowPointer(0)[11], (TGLPixel32{0, 180, 7, 255}));
  // Collapsing runs of equal green leaves each source pixel's green once, proving none was dropped
  // or reordered.
  std::vector<int> greens;
  for (int x = 0; x < 12; ++x)
    if (greens.empty() || greens.back() != bitmap.RowPointer(0)[x].g) greens.push_back(bitmap.RowPointer(0)[x].g);
  EXPECT_EQ(greens, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180}));
}

}  // namespace
