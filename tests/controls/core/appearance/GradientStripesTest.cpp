/*
 * Tests GradientStripes, which divides a rectangle into coloured stripes for a TVcgGradient. The
 * linear, rectangle and convergent orientations give filled rectangles, and the bias orientations
 * give lists of diagonal lines instead. Active builds an enabled gradient from the given settings,
 * and Fills turns rectangle and colour pairs into expected stripes that carry no lines. The third
 * argument of GradientStripes is the pen width, which spaces the diagonal lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/core/appearance/GradientStripes.h"

namespace {

// The percentage defaults to 100, so the whole rectangle is filled unless a case asks for less.
TVcgGradient Active(TglGradientDir orientation, int steps, TColor from, TColor to, int percent = 100) {
  TVcgGradient gradient;
  gradient.SetActive(true);
  gradient.SetOrientation(orientation);
  gradient.SetSteps(steps);
  gradient.SetFromColor(from);
  gradient.SetToColor(to);
  gradient.SetPercentFilling(percent);
  return gradient;
}

std::vector<TGradientStripe> Fills(std::initializer_list<std::pair<TRect, TColor>> fills) {
  std::vector<TGradientStripe> stripes;
  // Filled stripes carry only a colour and a rectangle, so their line list stays empty.
  for (const auto& [rect, color] : fills) stripes.push_back({color, rect, {}});
  return stripes;
}

const TColor kTo = RGB(100, 200, 30);
// 0 -> (100, 200, 30) in 4 steps: each channel MulDiv(i, to, 3).
const TColor kStep1 = RGB(33, 67, 10);
// For step 2: 200 / 3 = 66.67 becomes 67, 400 / 3 = 133.3 becomes 133, and 60 / 3 = 20.
const TColor kStep2 = RGB(67, 133, 20);

TEST(GradientStripes, StripeTable) {
  const struct {
    const char* name;
    TVcgGradient gradient;
    TRect rect;
    std::vector<TGradientStripe> expected;
  } cases[] = {
      {"rows at rounded edges (2.5 -> 3, 7.5 -> 8)",
       Active(fgdHorizontal, 4, clBlack, kTo),
       {0, 0, 5, 10},
       Fills({{{0, 0, 5, 3}, clBlack}, {{0, 3, 5, 5}, kStep1}, {{0, 5, 5, 8}, kStep2}, {{0, 8, 5, 10}, kTo}})},
      {"columns the same way",
       Active(fgdVertical, 4, clBlack, kTo),
       {0, 0, 10, 2},
       Fills({{{0, 0, 3, 2}, clBlack}, {{3, 0, 5, 2}, kStep1}, {{5, 0, 8, 2}, kStep2}, {{8, 0, 10, 2}, kTo}})},
      {"colour steps round half away from zero, downwards too",
       Active(fgdHorizontal, 3, clWhite, clBlack),
       {0, 0, 1, 3},
       Fills({{{0, 0, 1, 1}, clWhite}, {{0, 1, 1, 2}, RGB(127, 127, 127)}, {{0, 2, 1, 3}, clBlack}})},
      {"no more stripes than rows",
       Active(fgdHorizontal, 255, clBlack, RGB(0, 0, 200)),
       {3, 4, 5, 7},
       Fills({{{3, 4, 5, 5}, clBlack}, {{3, 5, 5, 6}, RGB(0, 0, 100)}, {{3, 6, 5, 7}, RGB(0, 0, 200)}})},
      {"one row is one stripe of the start colour",
       Active(fgdHorizontal, 255, RGB(9, 9, 9), clWhite),
       {0, 0, 4, 1},
       Fills({{{0, 0, 4, 1}, RGB(9, 9, 9)}})},
      {"an empty rectangle has none", Active(fgdHorizontal, 255, clBlack, clWhite), {0, 0, 4, 0}, {}},
      {"one step draws nothing", Active(fgdHorizontal, 1, clBlack, clWhite), {0, 0, 4, 4}, {}},
      {"stops after the stripe past 24 %",
       Active(fgdHorizontal, 4, clBlack, kTo, 24),
       {0, 0, 5, 10},
       Fills({{{0, 0, 5, 3}, clBlack}, {{0, 3, 5, 5}, kStep1}})},
      {"25 % exactly goes on",
       Active(fgdHorizontal, 4, clBlack, kTo, 25),
       {0, 0, 5, 10},
       Fills({{{0, 0, 5, 3}, clBlack}, {{0, 3, 5, 5}, kStep1}, {{0, 5, 5, 8}, kStep2}})},
      {"0 % still draws two",
       Active(fgdHorizontal, 4, clBlack, kTo, 0),
       {0, 0, 5, 10},
       Fills({{{0, 0, 5, 3}, clBlack}, {{0, 3, 5, 5}, kStep1}})},
      {"nested rectangles",
       Active(fgdRectangle, 255, clBlack, RGB(30, 60, 90)),
       {0, 0, 10, 8},
       Fills({{{0, 0, 10, 8}, clBlack},
              {{1, 1, 9, 7}, RGB(10, 20, 30)},
              {{3, 2, 7, 6}, RGB(20, 40, 60)},
              {{4, 3, 6, 5}, RGB(30, 60, 90)}})},
      {"horizontal convergent: each half alone, the second reversed",
       Active(fgdHorzConvergent, 3, clBlack, RGB(100, 100, 100)),
       {0, 0, 1, 6},
       Fills({{{0, 0, 1, 1}, clBlack},
              {{0, 1, 1, 2}, RGB(50, 50, 50)},
              {{0, 2, 1, 3}, RGB(100, 100, 100)},
              {{0, 3, 1, 4}, RGB(100, 100, 100)},
              {{0, 4, 1, 5}, RGB(50, 50, 50)},
              {{0, 5, 1, 6}, clBlack}})},
      {"vertical convergent on an odd width",
       Active(fgdVertConvergent, 3, clBlack, RGB(100, 100, 100)),
       {0, 0, 5, 1},
       Fills({{{0, 0, 1, 1}, clBlack},
              {{1, 0, 2, 1}, RGB(100, 100, 100)},
              {{2, 0, 3, 1}, RGB(100, 100, 100)},
              {{3, 0, 4, 1}, RGB(50, 50, 50)},
              {{4, 0, 5, 1}, clBlack}})},
  };
  // The convergent cases fill each half on its own, with the second half reversed. On an odd width
  // of 5 the first half gets 2 columns (black and the full colour) and the second half gets 3
  // (full, half, black).
  for (const auto& c : cases) EXPECT_EQ(GradientStripes(c.gradient, c.rect, 1), c.expected) << c.name;

  // Turning Active off gives no stripes, even though the other settings would draw.
  TVcgGradient inactive = Active(fgdHorizontal, 4, clBlack, kTo);
  inactive.SetActive(false);
  EXPECT_TRUE(GradientStripes(inactive, {0, 0, 5, 10}, 1).empty());
}

// On 3 x 2 pixels the diagonals x + y = 0 .. 4 each get a stripe of one
// line; the last lies outside and is left to clipping.
TEST(GradientStripes, BiasDiagonals) {
  // Collects the lines of all stripes in order; bias stripes must have an empty rectangle.
  const auto lines = [](TglGradientDir orientation, int pen) {
    std::vector<TGradientLine> all;
    for (const TGradientStripe& stripe :
         GradientStripes(Active(orientation, 255, clBlack, clWhite), {10, 20, 13, 22}, pen)) {
      EXPECT_TRUE(stripe.Rect.IsEmpty());
      all.insert(all.end(), stripe.Lines.begin(), stripe.Lines.end());
    }
    return all;
  };
  // Gives positions as offsets from the rectangle's top-left corner at (10, 20).
  const auto at = [](int x, int y) { return TPoint{10 + x, 20 + y}; };
  // Each line runs from a start point to an end point. Left bias starts each diagonal on the top
  // edge, or on the right edge once past it, and runs down and left. The rectangle has 3 + 2 = 5
  // diagonals, and with 255 steps each one gets a stripe of its own.
  EXPECT_EQ(lines(fgdLeftBias, 1), (std::vector<TGradientLine>{{at(0, 0), at(0, 0)},
                                                               {at(1, 0), at(0, 1)},
                                                               {at(2, 0), at(1, 1)},
                                                               {at(2, 1), at(2, 1)},
                                                               {at(2, 2), at(3, 1)}}));
  // Right bias mirrors this, starting at the top-right corner and running down and right, so the
  // last line reaches x = -1.
  EXPECT_EQ(lines(fgdRightBias, 1), (std::vector<TGradientLine>{{at(2, 0), at(2, 0)},
                                                                {at(1, 0), at(2, 1)},
                                                                {at(0, 0), at(1, 1)},
                                                                {at(0, 1), at(0, 1)},
                                                                {at(0, 2), at(-1, 1)}}));
  // With a pen of 2 the five lines remain, but each start point moves two pixels along instead of
  // one.
  const std::vector<TGradientLine> wide = lines(fgdLeftBias, 2);
  ASSERT_EQ(wide.size(), 5u);
  EXPECT_EQ(wide[1], (TGradientLine{at(2, 0), at(1, 1)})) << "each line one pen width further";

  // 10 x 10 in 4 stripes: MulDiv(i + 1, 20, 4) - MulDiv(i, 20, 4) lines each.
  const std::vector<TGradientStripe> stripes =
      GradientStripes(Active(fgdLeftBias, 4, clBlack, clWhite), {0, 0, 10, 10}, 1);
  // As in the 3 x 2 case there are width + height diagonals, so 20 here. MulDiv(1, 20, 4) -
  // MulDiv(0, 20, 4) = 5, and the same holds for each of the 4 stripes.
  ASSERT_EQ(stripes.size(), 4u);
  for (const TGradientStripe& stripe : stripes) EXPECT_EQ(stripe.Lines.size(), 5u);
}

}  // namespace
