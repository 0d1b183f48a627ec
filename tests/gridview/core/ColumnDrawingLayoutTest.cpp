/*
 * Checks two layout helpers: LayOutProgress, which places a progress frame, bar and optional text
 * area in a cell from a margin, bar height, vertical alignment and percent, and FitPicture, which
 * either stretches a picture over an area or scales it to fit and centres it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gridview/core/PictureFit.h"
#include "gridview/core/ProgressLayout.h"

namespace {

TEST(LayOutProgress, FrameAndBarWithinTheCell) {
  const TRect cell{10, 20, 110, 36};
  struct Case {
    const char* what;
    int barHeight;
    TVerticalAlignment alignment;
    bool text;
    double percent;
    TRect frame, bar;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Margin 2 insets the frame from the cell and the bar from the frame, leaving a 92-pixel bar: 50
  // percent is 46, right edge 14 + 46 = 60. NaN and infinity give an empty bar like below 0. With
  // text the frame starts at 42, after the text area, and 50 percent of 62 gives 44 + 31 = 75. A
  // bar height of 6 places a 6-high frame at the top, middle or bottom.
  const Case cases[] = {
      {"half", 0, vaMiddle, false, 50, {12, 22, 108, 34}, {14, 24, 60, 32}},
      {"a quarter of 92 pixels is 23", 0, vaMiddle, false, 25, {12, 22, 108, 34}, {14, 24, 37, 32}},
      {"full", 0, vaMiddle, false, 100, {12, 22, 108, 34}, {14, 24, 106, 32}},
      {"past full stops at the end", 0, vaMiddle, false, 180, {12, 22, 108, 34}, {14, 24, 106, 32}},
      {"below 0 is empty", 0, vaMiddle, false, -20, {12, 22, 108, 34}, {14, 24, 14, 32}},
      {"of a maximum 0 is empty", 0, vaMiddle, false, nan, {12, 22, 108, 34}, {14, 24, 14, 32}},
      {"of a maximum 0 and more is empty", 0, vaMiddle, false, infinity, {12, 22, 108, 34}, {14, 24, 14, 32}},
      {"with text", 0, vaMiddle, true, 50, {42, 22, 108, 34}, {44, 24, 75, 32}},
      {"6 high at the top", 6, vaTop, false, 0, {12, 22, 108, 28}, {14, 24, 14, 26}},
      {"6 high in the middle", 6, vaMiddle, false, 0, {12, 25, 108, 31}, {14, 27, 14, 29}},
      {"6 high at the bottom", 6, vaBottom, false, 0, {12, 28, 108, 34}, {14, 30, 14, 32}},
  };
  for (const Case& c : cases) {
    const TProgressLayout layout = LayOutProgress(cell, 2, c.barHeight, c.alignment, c.text, c.percent);
    EXPECT_EQ(layout.Frame, c.frame) << c.what;
    EXPECT_EQ(layout.Bar, c.bar) << c.what;
  }
  EXPECT_EQ(LayOutProgress(cell, 2, 0, vaMiddle, true, 50).Text, (TRect{12, 22, 42, 34}));
}

TEST(FitPicture, StretchesOrScalesAndCentres) {
  const TRect area{10, 10, 110, 60};  // 100 x 50
  // Stretching returns the area itself; a zero picture width gives an empty rectangle.
  EXPECT_EQ(FitPicture(area, 20, 20, true), area);
  EXPECT_EQ(FitPicture(area, 20, 20, false), (TRect{35, 10, 85, 60}));  // 2.5 times, centred across
  EXPECT_EQ(FitPicture(area, 400, 100, false), (TRect{10, 22, 110, 47}));  // a quarter, centred down
  EXPECT_EQ(FitPicture(area, 0, 20, false), TRect{});
}

}  // namespace
