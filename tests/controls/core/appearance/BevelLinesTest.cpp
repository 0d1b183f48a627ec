/*
 * Tests PlanBevel, which turns a rectangle, a mask of sides, an inner and an outer bevel cut and a
 * bold flag into a list of coloured lines one pixel thick, together with the inside rectangle left
 * over. Picture draws such a plan onto a character grid, so each case can be compared as a small
 * drawing, and the last test checks the inside rectangle alone on a larger rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/core/appearance/BevelLines.h"

namespace {

// The plan on a 6 x 6 grid: D dark shadow, H highlight, S shadow, '.' the
// inside left to fill, ' ' untouched.
std::vector<std::string> Picture(const TBevelPlan& plan) {
  // The grid is fixed at 6 x 6 and indexed rows[y][x], so every plan drawn here must stay within
  // (0, 0, 6, 6).
  std::vector<std::string> rows(6, std::string(6, ' '));
  // The inside is marked first and the lines after it, so a line overwrites the inside, and a
  // later line in Plan.Lines overwrites an earlier one where they cross.
  for (int y = plan.Inside.Top; y < plan.Inside.Bottom; ++y) {
    for (int x = plan.Inside.Left; x < plan.Inside.Right; ++x) rows[y][x] = '.';
  }
  for (const TBevelLine& line : plan.Lines) {
    // Every line must be one pixel wide or one pixel high.
    EXPECT_TRUE(line.Pixels.Width() == 1 || line.Pixels.Height() == 1);
    // Any colour other than dark shadow or highlight is drawn as 'S'.
    const char mark = line.Color == blcDarkShadow ? 'D' : line.Color == blcHighlight ? 'H' : 'S';
    for (int y = line.Pixels.Top; y < line.Pixels.Bottom; ++y) {
      for (int x = line.Pixels.Left; x < line.Pixels.Right; ++x) rows[y][x] = mark;
    }
  }
  return rows;
}

// The "left and top only" case shows that the sides left out of the mask get no lines and that the
// inside then runs to the rectangle's edge. The bold "none" case shows that bold adds nothing when
// neither cut draws.
TEST(BevelLines, SixBySixPixels) {
  const struct {
    const char* name;
    TglSides sides;
    TBevelCut inner, outer;
    bool bold;
    std::vector<std::string> expected;
  } cases[] = {
      {"space: a one-pixel frame in the shadow colour",
       fsdAllSides,
       bvSpace,
       bvNone,
       false,
       {"SSSSSS", "S....S", "S....S", "S....S", "S....S", "SSSSSS"}},
      {"raised outside, lowered inside",
       fsdAllSides,
       bvLowered,
       bvRaised,
       false,
       {"HHHHHH", "HSSSSS", "HS..HS", "HS..HS", "HSHHHS", "HSSSSS"}},
      {"lowered alone",
       fsdAllSides,
       bvLowered,
       bvNone,
       false,
       {"SSSSSS", "S....H", "S....H", "S....H", "S....H", "SHHHHH"}},
      {"bold space: dark lines outside the shadow ones",
       fsdAllSides,
       bvSpace,
       bvNone,
       true,
       {"DSDDDD", "DSSSSS", "DS..SD", "DS..SD", "DSSSSD", "DSDDSD"}},
      {"bold raised: only the shadow sides get dark lines",
       fsdAllSides,
       bvNone,
       bvRaised,
       true,
       {"HHHHHH", "H...SD", "H...SD", "H...SD", "HSSSSD", "HDDDSD"}},
      {"left and top only",
       fsdLeft | fsdTop,
       bvLowered,
       bvNone,
       false,
       {"SSSSSS", "S.....", "S.....", "S.....", "S.....", "S....."}},
      {"none", fsdAllSides, bvNone, bvNone, true, {"......", "......", "......", "......", "......", "......"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Picture(PlanBevel({0, 0, 6, 6}, c.sides, c.inner, c.outer, c.bold)), c.expected) << c.name;
  }
}

TEST(BevelLines, TheInsideIsGivenBack) {
  // A lowered cut inside a raised one takes one pixel per side each, so (10, 20, 30, 40) shrinks
  // by 2 to (12, 22, 28, 38). Two space cuts drawn bold take four pixels per side.
  EXPECT_EQ(PlanBevel({10, 20, 30, 40}, fsdAllSides, bvLowered, bvRaised, false).Inside, (TRect{12, 22, 28, 38}));
  EXPECT_EQ(PlanBevel({10, 20, 30, 40}, fsdAllSides, bvSpace, bvSpace, true).Inside, (TRect{14, 24, 26, 36}));
}

}  // namespace
