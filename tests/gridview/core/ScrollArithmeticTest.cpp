/*
 * Checks the scroll-bar arithmetic with tables: how a position is clamped into Min..Max, when a
 * bar has room to scroll for a given page, and which target each scroll code asks for.
 */
#include <gtest/gtest.h>

#include <climits>

#include "gridview/core/ScrollArithmetic.h"

namespace {

// Max is applied before Min, so when Min is above Max the result ends at Min: 7 in 10..5 drops to
// 5 and then rises to 10.
TEST(ClampScrollPosition, UpperBoundFirstThenLower) {
  struct Case {
    int value, min, max, stored;
  };
  const Case cases[] = {
      {500, 0, 20, 20},                                 // past the end
      {-3, 0, 20, 0},                                   // before the start: Min
      {-3, 4, 20, 4},   {7, 0, 20, 7}, {7, 10, 5, 10},  // Min above Max ends at Min
      {1, 10, 5, 10},   {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampScrollPosition(c.value, c.min, c.max), c.stored) << c.value << " in " << c.min << ".." << c.max;
  }
  // Negative bounds become 0, and other values pass through unchanged.
  EXPECT_EQ(ScrollRangeBound(-1), 0);
  EXPECT_EQ(ScrollRangeBound(30), 30);
}

TEST(ScrollBarCanScroll, ThePageMustLeaveRoom) {
  struct Case {
    int min, max, page;
    bool scrolls;
  };
  // A bar scrolls only when Max is above Min and the page is smaller than the Max - Min + 1
  // positions. So 0..20 scrolls with page 1 but not with page 21.
  const Case cases[] = {
      {0, 0, 0, false}, {0, 1, 0, true},    {0, 1, 1, true},  {0, 1, 2, false},  // page 2 covers 0..1
      {0, 20, 1, true}, {0, 20, 21, false}, {5, 5, 1, false}, {10, 5, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollBarCanScroll(c.min, c.max, c.page), c.scrolls) << c.min << ".." << c.max << " page " << c.page;
  }
}

TEST(ScrollTarget, EachRequestFromThePosition) {
  struct Case {
    TScrollCode code;
    int target;
  };
  // Position 10, small change 2, large change 7, thumb dragged to 33, Max 50.
  const Case cases[] = {
      {TScrollCode::LineUp, 8},    {TScrollCode::LineDown, 12},   {TScrollCode::PageUp, 3},
      {TScrollCode::PageDown, 17}, {TScrollCode::ThumbTrack, 33}, {TScrollCode::Top, 0},
      {TScrollCode::Bottom, 50},
  };
  for (const Case& c : cases) {
    // The arguments are the code, the position, the small change, the large change, the thumb
    // position and Max.
    EXPECT_EQ(ScrollTarget(c.code, 10, 2, 7, 33, 50), c.target) << static_cast<int>(c.code);
  }
  // Results past the int range stop at INT_MAX or INT_MIN instead of wrapping.
  EXPECT_EQ(ScrollTarget(TScrollCode::PageDown, INT_MAX - 1, 1, 100, 0, 0), INT_MAX) << "no overflow";
  EXPECT_EQ(ScrollTarget(TScrollCode::LineUp, INT_MIN + 1, 5, 1, 0, 0), INT_MIN);
}

}  // namespace
