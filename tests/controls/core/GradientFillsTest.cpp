/*
 * Tests GradientFills, which splits a rectangle along the fill direction into bands, each a
 * rectangle with one colour stepped from the start colour to the end colour. The number of bands
 * is limited both by the requested count and by the pixel length. Any pixels left over go to a
 * final band in the end colour. Reversed directions swap the colours, and degenerate inputs give
 * one fill or none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/core/drawing/GradientFills.h"

namespace {

constexpr TColor kStart = RGB(0, 0, 0);
constexpr TColor kEnd = RGB(255, 0, 0);

TEST(GradientFills, BandsNeverOutnumberThePixelRows) {
  const std::vector<TColorFill> ten = GradientFills(Rect(0, 0, 20, 10), kStart, kEnd, fdTopToBottom, 255);
  // 10 rows with a count of 255 give 10 one-row bands, the first in the start colour and the last
  // in the end colour.
  ASSERT_EQ(ten.size(), 10u) << "10 bands of 1 pixel, nothing left over";
  EXPECT_EQ(ten.front(), (TColorFill{Rect(0, 0, 20, 1), kStart}));
  EXPECT_EQ(ten.back(), (TColorFill{Rect(0, 9, 20, 10), kEnd}));

  const std::vector<TColorFill> tall = GradientFills(Rect(5, 0, 25, 300), kStart, kEnd, fdTopToBottom, 255);
  // 300 rows with a count of 255 give 255 one-row bands, then a single band over rows 255 to 300.
  ASSERT_EQ(tall.size(), 256u) << "255 bands and the rest";
  EXPECT_EQ(tall[254], (TColorFill{Rect(5, 254, 25, 255), kEnd}));
  EXPECT_EQ(tall[255], (TColorFill{Rect(5, 255, 25, 300), kEnd})) << "the last 45 pixels in the end colour";
  EXPECT_EQ(tall[127].Color, RGB(128, 0, 0)) << "127 of 254 steps of 255 is 127.5, rounded up";
  // 254 steps across 255 red levels move more than one level each, so each band is strictly redder
  // than the one before.
  for (std::size_t i = 1; i < 255; ++i) EXPECT_GT(tall[i].Color, tall[i - 1].Color);
}

TEST(GradientFills, ChannelsStepByRoundedFractions) {
  const std::vector<TColorFill> fills =
      GradientFills(Rect(0, 0, 10, 10), RGB(0, 255, 10), RGB(255, 0, 10), fdTopToBottom, 3);
  // A count of 3 over 10 rows gives three 3-row bands and a 1-row leftover in the end colour. The
  // middle band moves red up by 127.5 to 128 and green down by 127.5 to 127.
  const std::vector<TColorFill> expected = {
      {Rect(0, 0, 10, 3), RGB(0, 255, 10)},
      {Rect(0, 3, 10, 6), RGB(128, 127, 10)},  // half a step is rounded away from zero, both ways
      {Rect(0, 6, 10, 9), RGB(255, 0, 10)},
      {Rect(0, 9, 10, 10), RGB(255, 0, 10)},
  };
  EXPECT_EQ(fills, expected);
}

TEST(GradientFills, DirectionsAndSingleFills) {
  const TRect box = Rect(0, 0, 4, 2);
  // In the left-to-right case, four columns give three steps of 255 / 3 = 85.
  const struct {
    const char* name;
    TRect rect;
    TColor start, end;
    TFillDirection direction;
    std::uint8_t count;
    std::vector<TColorFill> expected;
  } cases[] = {
      {"left to right runs across", box, kStart, kEnd, fdLeftToRight, 255,
       {{Rect(0, 0, 1, 2), kStart}, {Rect(1, 0, 2, 2), RGB(85, 0, 0)}, {Rect(2, 0, 3, 2), RGB(170, 0, 0)},
        {Rect(3, 0, 4, 2), kEnd}}},
      {"right to left swaps the colours", box, kStart, kEnd, fdRightToLeft, 2,
       {{Rect(0, 0, 2, 2), kEnd}, {Rect(2, 0, 4, 2), kStart}}},
      {"bottom to top swaps the colours", box, kStart, kEnd, fdBottomToTop, 255,
       {{Rect(0, 0, 4, 1), kEnd}, {Rect(0, 1, 4, 2), kStart}}},
      {"equal colours are one fill", box, kEnd, kEnd, fdTopToBottom, 255, {{box, kEnd}}},
      {"one colour is one fill", box, kStart, kEnd, fdTopToBottom, 1, {{box, kStart}}},
      {"one pixel high is one stripe of the start colour", Rect(0, 0, 4, 1), kStart, kEnd, fdTopToBottom, 255,
       {{Rect(0, 0, 4, 1), kStart}}},
      {"system colours are resolved", box, clBtnFace, clBtnFace, fdTopToBottom, 255, {{box, ColorToRGB(clBtnFace)}}},
      {"no colours draw nothing", box, clNone, clNone, fdTopToBottom, 255, {}},
      {"an empty rectangle draws nothing", Rect(0, 0, 4, 0), kStart, kEnd, fdTopToBottom, 255, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GradientFills(c.rect, c.start, c.end, c.direction, c.count), c.expected) << c.name;
  }
}

}  // namespace
