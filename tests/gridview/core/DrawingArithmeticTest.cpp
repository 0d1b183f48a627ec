/*
 * Checks the drawing arithmetic: box placement, rectangle intersection, Percent and ShiftRect from
 * TCalcProvider, and the two colour combiners. MixColors rounds each channel half to even, while
 * BlendColors truncates and rejects an alpha outside 0..255 through an assertion that throws
 * EAssertionFailed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gridview/core/CalcProvider.h"
#include "gridview/core/ColorMixing.h"
#include "platform/core/Assertion.h"

namespace {

TEST(PlaceBox, AlignsWithMarginAndCentresWithoutIt) {
  struct Case {
    TVerticalAlignment vertical;
    TAlignment alignment;
    TRect area;
    int margin;
    TPoint corner;
  };
  // Boxes are 11 by 11. Centring takes the midpoint of the edges minus half the box, each halved
  // toward zero: (0 + 45) / 2 - 11 / 2 = 22 - 5 = 17 and (0 + 16) / 2 - 5 = 3. Right and bottom
  // subtract margin and box: 45 - 2 - 11 = 32.
  const Case cases[] = {
      {vaMiddle, taCenter, {0, 0, 45, 16}, 0, {17, 3}},  // the check box in a cell
      {vaMiddle, taCenter, {0, 0, 45, 16}, 9, {17, 3}},  // centring ignores the margin
      {vaTop, taLeftJustify, {10, 20, 45, 36}, 2, {12, 22}},
      {vaBottom, taRightJustify, {10, 20, 45, 36}, 2, {32, 23}},
      {vaMiddle, taCenter, {-5, -5, 0, 0}, 0, {-7, -7}},  // halvings toward zero: -5 / 2 = -2
  };
  for (const Case& c : cases)
    EXPECT_EQ(TCalcProvider::PlaceBox(11, 11, c.vertical, c.alignment, c.area, c.margin), c.corner)
        << c.area.Left << "," << c.area.Top << " " << c.margin;
}

TEST(RectsIntersect, TouchingEdgesCount) {
  const TRect a{0, 0, 10, 10};
  // Edges that only touch, even at a single corner, count as intersecting, while a one-pixel gap
  // does not; each pair is checked in both orders.
  const std::pair<TRect, bool> cases[] = {
      {{5, 5, 15, 15}, true},   {{10, 0, 20, 10}, true},  {{0, 10, 10, 20}, true},  {{-10, -10, 0, 0}, true},
      {{11, 0, 20, 10}, false}, {{0, 11, 10, 20}, false}, {{-10, 0, -1, 10}, false}, {{0, -10, 10, -1}, false},
  };
  for (const auto& [b, expected] : cases) {
    EXPECT_EQ(TCalcProvider::RectsIntersect(a, b), expected) << b.Left << "," << b.Top;
    EXPECT_EQ(TCalcProvider::RectsIntersect(b, a), expected) << b.Left << "," << b.Top;
  }
}

TEST(CalcProvider, PercentAndShiftRect) {
  // The first argument is the whole: 50 of 200 is 25, and a whole of 0 gives infinity. ShiftRect
  // adds its offsets to Left, Top, Right and Bottom in that order.
  EXPECT_DOUBLE_EQ(TCalcProvider::Percent(200, 50), 25);
  EXPECT_TRUE(std::isinf(TCalcProvider::Percent(0, 5)));
  EXPECT_EQ(TCalcProvider::ShiftRect({10, 20, 30, 40}, 2, 0, -2, 1), (TRect{12, 20, 28, 41}));
}

TEST(MixColors, RoundsHalvesToEvenAndResolvesSystemColours) {
  struct Case {
    TColor c1, c2;
    double ratio;
    TColor mixed;
  };
  // The ratio weights the second colour: white to black at 0.25 is 255 * 0.75 = 191.25, giving
  // 191.
  const Case cases[] = {
      {clWhite, clBlack, 0.25, 0xBFBFBF},         // 191.25
      {RGB(245, 245, 245), RGB(51, 0, 1), 0.25, RGB(196, 184, 184)},  // 196.5 is a tie: even 196
      {RGB(245, 245, 245), RGB(53, 0, 0), 0.25, RGB(197, 184, 184)},  // 197.0
      {RGB(1, 0, 0), RGB(2, 0, 0), 0.5, RGB(2, 0, 0)},                // 1.5: even 2
      {RGB(3, 0, 0), RGB(2, 0, 0), 0.5, RGB(2, 0, 0)},                // 2.5: even 2
      {clRed, clBlue, 0, clRed},
      {clRed, clBlue, 1, clBlue},
      {0xF5F5F5, clHighlight, 0.25, RGB(186, 193, 210)},  // highlight RGB(10, 36, 106)
  };
  for (const Case& c : cases) EXPECT_EQ(MixColors(c.c1, c.c2, c.ratio), c.mixed) << std::hex << c.c1 << " " << c.c2;
}

TEST(BlendColors, TruncatesEachChannelAndAssertsTheAlpha) {
  struct Case {
    TColor c1, c2;
    int alpha;
    TColor blended;
  };
  // Each channel is (c1 * alpha + c2 * (255 - alpha)) >> 8: for red, 200 * 128 + 10 * 127 = 26870,
  // shifted to 104. The free function and TMaskProvider's must agree.
  const Case cases[] = {
      {clWhite, clBlack, 255, 0xFEFEFE},  // 255 * 255 >> 8
      {clWhite, clBlack, 0, 0},
      {clBlack, clWhite, 10, 0xF4F4F4},   // the sorted-column tint: 255 * 245 >> 8
      {RGB(200, 100, 50), RGB(10, 20, 30), 128, RGB(104, 59, 39)},
      {clBlack, clWindow, 10, 0xF4F4F4},  // system colours resolved
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendColors(c.c1, c.c2, c.alpha), c.blended) << std::hex << c.c1 << " " << c.c2 << " " << c.alpha;
    EXPECT_EQ(TMaskProvider::BlendColors(c.c1, c.c2, c.alpha), c.blended);
  }
  // Alphas just outside 0..255 fail the assertion, whose message is the fixed "Assertion failure".
  for (const int alpha : {-1, 256}) {
    try {
      BlendColors(clWhite, clBlack, alpha);
      FAIL() << alpha;
    } catch (const EAssertionFailed& e) {
      EXPECT_STREQ(e.what(), "Assertion failure");
    }
    EXPECT_THROW(TMaskProvider::BlendColors(clWhite, clBlack, alpha), EAssertionFailed);
  }
}

}  // namespace
