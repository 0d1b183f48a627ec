#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/core/xp/XPGradient.h"

namespace {

int NeverCalled(int) {
  ADD_FAILURE() << "an undithered gradient draws no random numbers";
  return 0;
}

// The colour of each pixel row, after checking that the row is one colour.
std::vector<TColor> RowColors(const TPixelBitmap& bitmap) {
  std::vector<TColor> rows;
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 1; x < bitmap.Width; ++x) EXPECT_EQ(bitmap.At(x, y), bitmap.At(0, y)) << "row " << y;
    rows.push_back(bitmap.At(0, y));
  }
  return rows;
}

// The button face: 64 colours from white to RGB(239, 235, 231) down 64 rows.
TEST(XPGradient, TopToBottomGivesOneRampColourPerRow) {
  const TPixelBitmap face = XPGradientPixels(4, 64, 0xFFFFFF, 0xE7EBEF, 64, xgsTopToBottom, false, NeverCalled);
  ASSERT_EQ(face.Width, 4);
  ASSERT_EQ(face.Height, 64);
  const std::vector<TColor> rows = RowColors(face);
  const struct {
    int row;
    TColor color;
  } expected[] = {
      {0, RGB(255, 255, 255)},  {1, RGB(255, 255, 255)},  {2, RGB(254, 254, 254)},
      {5, RGB(254, 253, 253)},  {16, RGB(251, 250, 249)}, {32, RGB(247, 245, 243)},
      {48, RGB(243, 240, 237)}, {62, RGB(239, 235, 231)}, {63, RGB(239, 235, 231)},
  };
  for (const auto& e : expected) EXPECT_EQ(rows[static_cast<std::size_t>(e.row)], e.color) << "row " << e.row;

  const TPixelBitmap reversed = XPGradientPixels(4, 64, 0xFFFFFF, 0xE7EBEF, 64, xgsBottomToTop, false, NeverCalled);
  const std::vector<TColor> up = RowColors(reversed);
  for (std::size_t y = 0; y < 64; ++y) EXPECT_EQ(up[y], rows[63 - y]) << "row " << y;
}

TEST(XPGradient, LeftToRightStylesRunAcrossTheWidth) {
  const TPixelBitmap across =
      XPGradientPixels(3, 2, RGB(0, 0, 0), RGB(200, 100, 50), 3, xgsLeftToRight, false, NeverCalled);
  const TPixelBitmap back =
      XPGradientPixels(3, 2, RGB(0, 0, 0), RGB(200, 100, 50), 3, xgsRightToLeft, false, NeverCalled);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(across.At(0, y), RGB(0, 0, 0));
    EXPECT_EQ(across.At(1, y), RGB(100, 50, 25));
    EXPECT_EQ(across.At(2, y), RGB(200, 100, 50));
    EXPECT_EQ(back.At(0, y), RGB(200, 100, 50));
    EXPECT_EQ(back.At(2, y), RGB(0, 0, 0));
  }
}

TEST(XPGradient, RampRoundsToTheNearestAndHalvesToEven) {
  EXPECT_EQ(XPGradientRamp(RGB(0, 0, 0), RGB(5, 3, 7), 3),
            (std::vector<TColor>{RGB(0, 0, 0), RGB(2, 2, 4), RGB(5, 3, 7)}));
  EXPECT_EQ(XPGradientRamp(clWhite, clBlack, 1), std::vector<TColor>{clWhite});
  EXPECT_TRUE(XPGradientRamp(clWhite, clBlack, 0).empty());
  EXPECT_EQ(XPGradientRamp(clBtnFace, clBtnFace, 2).front(), RGB(212, 208, 200)) << "system colours resolved";
}

// With fewer rows than colours, later bands start on the same row and
// paint over the earlier ones; band starts are rounded.
TEST(XPGradient, LaterBandsPaintOverEarlierOnes) {
  const TPixelBitmap short_ = XPGradientPixels(2, 10, clWhite, clBlack, 64, xgsTopToBottom, false, NeverCalled);
  // Bands 0..3 start on row 0 (3 * 10 / 64 = 0.47), band 4 on row 1;
  // band 60 on row 9, and bands 61..63 past the bottom.
  EXPECT_EQ(short_.At(0, 0), RGB(243, 243, 243));
  EXPECT_EQ(short_.At(0, 9), RGB(12, 12, 12));
}

TEST(XPGradient, DegenerateSizesAndCounts) {
  const struct {
    const char* name;
    int width, height, count;
    int expectedWidth, expectedHeight;
  } cases[] = {
      {"negative sizes count as nothing", -4, -2, 64, 0, 0},
      {"no colours leaves the start colour", 2, 2, 0, 2, 2},
      {"one colour is the start colour", 2, 2, 1, 2, 2},
  };
  for (const auto& c : cases) {
    const TPixelBitmap bitmap =
        XPGradientPixels(c.width, c.height, RGB(1, 2, 3), RGB(9, 9, 9), c.count, xgsTopToBottom, true, NeverCalled);
    EXPECT_EQ(bitmap.Width, c.expectedWidth) << c.name;
    EXPECT_EQ(bitmap.Height, c.expectedHeight) << c.name;
    for (const TColor pixel : bitmap.Pixels) EXPECT_EQ(pixel, RGB(1, 2, 3)) << c.name;
  }
}

// Six columns in two bands, A (x 0..2) and B (x 3..5). Dithering frays
// each row of the first 16 at B's start by Random(j) for j = 0..6; the
// script gives row 1 the farthest reach and every other row none. The 16
// rows are then repeated downwards.
TEST(XPGradient, DitheringFraysTheFirstSixteenRowsAndRepeatsThem) {
  const TColor a = RGB(10, 10, 10);
  const TColor b = RGB(200, 200, 200);
  int calls = 0;
  std::vector<int> ranges;
  const TRandomSource script = [&](int range) {
    ranges.push_back(range);
    const int row = calls++ / 6;
    return row == 1 ? range - 1 : 0;
  };
  const TPixelBitmap bitmap = XPGradientPixels(6, 18, a, b, 2, xgsLeftToRight, true, script);
  EXPECT_EQ(calls, 16 * 6) << "six draws (j = 1..6) in each of 16 rows";
  EXPECT_EQ(std::vector<int>(ranges.begin(), ranges.begin() + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  const auto row = [&](int y) {
    std::string text;
    for (int x = 0; x < 6; ++x) text += bitmap.At(x, y) == a ? 'A' : bitmap.At(x, y) == b ? 'B' : '?';
    return text;
  };
  EXPECT_EQ(row(0), "AAAABB") << "j = 0 always frays the band's first pixel";
  EXPECT_EQ(row(1), "AAAAAA") << "reaches to 3 + 5, cut at the edge";
  for (int y = 2; y < 16; ++y) EXPECT_EQ(row(y), "AAAABB") << "row " << y;
  EXPECT_EQ(row(16), row(0));
  EXPECT_EQ(row(17), row(1)) << "the strip repeats, not the first row";
}

TEST(XPGradient, TopToBottomDitheringFraysColumns) {
  int calls = 0;
  const TRandomSource script = [&](int range) {
    ++calls;
    return range - 1;
  };
  // Two bands down 4 rows: A rows 0..1, B rows 2..3; reach 4 div 1 = 4.
  const TPixelBitmap bitmap = XPGradientPixels(20, 4, clBlack, clWhite, 2, xgsTopToBottom, true, script);
  EXPECT_EQ(calls, 16 * 4) << "only the first 16 columns draw";
  for (int x = 0; x < 20; ++x) EXPECT_EQ(bitmap.At(x, 3), clBlack) << "column " << x << " frayed to the bottom";
}

}  // namespace
