#include <gtest/gtest.h>

#include "gridview/core/ColumnDrag.h"
#include "gridview/core/ColumnSizing.h"

namespace {

TEST(ColumnSizing, TheRightLineFollowsTheMouseAndTheWidthStaysAtLeastTheSmallest) {
  TColumnSizing sizing{92, 80, 0, false, 8};
  EXPECT_EQ(sizing.LeftLine(), 91);  // on the grid line left of the column
  EXPECT_EQ(sizing.RightLine(), 171);
  sizing.MoveTo(200);
  EXPECT_EQ(sizing.NewWidth(), 108);
  EXPECT_EQ(sizing.RightLine(), 199);
  sizing.MoveTo(95);  // 3 pixels right of the left edge
  EXPECT_EQ(sizing.NewWidth(), 8);
  EXPECT_EQ(sizing.RightLine(), 99);

  TColumnSizing first{12, 80, 30, true, 8};
  EXPECT_EQ(first.LeftLine(), -18);
  first.MoveTo(72);  // the mouse on the scrolled view
  EXPECT_EQ(first.NewWidth(), 90);
  EXPECT_EQ(first.RightLine(), 71);
}

TEST(ColumnDrag, TheBoxCentresOnTheMouseWithItsBottom4PixelsBelowIt) {
  EXPECT_EQ(DragBoxPlace({100, 200}, 81, 18), (TPoint{60, 186}));
  EXPECT_EQ(DragBoxPlace({0, 0}, 80, 18), (TPoint{-40, -14}));
}

TEST(ColumnDrag, ArrowsPointUpOrDownAndOtherDirectionsHaveNoShape) {
  const auto up = DragArrowOutline(DragArrowUp);
  const auto down = DragArrowOutline(DragArrowDown);
  ASSERT_EQ(up.size(), 8u);
  ASSERT_EQ(down.size(), 8u);
  EXPECT_EQ(up[1], (TPoint{4, -1}));    // the tip at the top
  EXPECT_EQ(down[4], (TPoint{4, 9}));   // the tip at the bottom
  EXPECT_TRUE(DragArrowOutline(0).empty());
  EXPECT_TRUE(DragArrowOutline(3).empty());
}

}  // namespace
