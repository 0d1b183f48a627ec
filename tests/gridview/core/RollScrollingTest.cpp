#include <gtest/gtest.h>

#include <climits>

#include "gridview/core/RollScrolling.h"

namespace {

TEST(RollScrolling, DirectionHasAnUnevenDeadZone) {
  struct Case {
    int dy;
    TRollDirection direction;
  };
  const Case cases[] = {{-6, TRollDirection::Up},   {-5, TRollDirection::None}, {0, TRollDirection::None},
                        {5, TRollDirection::None},  {6, TRollDirection::Down},  {-400, TRollDirection::Up},
                        {400, TRollDirection::Down}};
  for (const Case& c : cases) EXPECT_EQ(RollDirectionFor(c.dy), c.direction) << "dy " << c.dy;
}

TEST(RollScrolling, IntervalShrinksWithDistance) {
  struct Case {
    int dy, milliseconds;
  };
  const Case cases[] = {{100, 1}, {-100, 1}, {10, 90}, {-10, 90}, {0, 100}, {98, 2}, {99, 1}, {250, 1}, {INT_MIN, 1}};
  for (const Case& c : cases) EXPECT_EQ(RollInterval(c.dy), c.milliseconds) << "dy " << c.dy;
}

TEST(RollScrolling, MarkerShapeAroundItsCentreDot) {
  // The dot is on the anchor pixel; both arrows point away from it.
  EXPECT_TRUE(RollMarkerContains(RollMarkerAnchorX, RollMarkerAnchorY));
  EXPECT_TRUE(RollMarkerContains(7, 1));  // up arrow's tip
  EXPECT_TRUE(RollMarkerContains(0, 5));  // up arrow's base, slanting down to the right
  EXPECT_TRUE(RollMarkerContains(13, 6));
  EXPECT_FALSE(RollMarkerContains(1, 6));
  EXPECT_TRUE(RollMarkerContains(0, 14));  // down arrow's base
  EXPECT_TRUE(RollMarkerContains(13, 14));
  EXPECT_TRUE(RollMarkerContains(6, 20));  // down arrow's tip
  // Gaps between the parts, and everything off the shape.
  EXPECT_FALSE(RollMarkerContains(2, 10));
  EXPECT_FALSE(RollMarkerContains(12, 10));
  EXPECT_FALSE(RollMarkerContains(1, 1));
  EXPECT_FALSE(RollMarkerContains(13, 1));
  EXPECT_FALSE(RollMarkerContains(1, 20));
  EXPECT_FALSE(RollMarkerContains(6, 23));
  for (const int x : {0, RollMarkerSize - 1}) {
    for (const int y : {0, RollMarkerSize - 1}) EXPECT_FALSE(RollMarkerContains(x, y)) << "corner " << x << "," << y;
  }
  EXPECT_FALSE(RollMarkerContains(-1, 7));
  EXPECT_FALSE(RollMarkerContains(RollMarkerSize, 7));
}

}  // namespace
