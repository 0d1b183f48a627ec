#include <gtest/gtest.h>

#include "controls/core/drawing/ColorRamp.h"
#include "platform/core/MulDiv.h"
#include "platform/core/Rounding.h"

namespace {

// The two ramps as each was written before they shared RampColor, kept as
// the oracle: every channel of every step must come out as it did.
int StepTowardsEnd(int from, int to, int i, int steps) { return from + MulDiv(i, to - from, steps); }
int WholeHalfToEven(int from, int to, int i, int steps) {
  return static_cast<int>(RoundHalfEven(from + static_cast<double>(i) * (to - from) / steps)) & 0xFF;
}

TEST(ColorRamp, EveryStepOfBothRoundingsKeepsItsValues) {
  const int stepCounts[] = {1, 2, 3, 4, 6, 15, 63, 255};
  for (int from = 0; from < 256; ++from) {
    for (int to = 0; to < 256; to += 3) {
      for (int steps : stepCounts) {
        for (int i = 0; i <= steps; ++i) {
          // Each channel its own pair, so that a mixed-up channel shows.
          const TColor a = RGB(from, to, 255 - from);
          const TColor b = RGB(to, from, 255 - to);
          const TColor end = RampColor(a, b, i, steps, TRampRounding::HalfTowardsEnd);
          const TColor even = RampColor(a, b, i, steps, TRampRounding::HalfToEven);
          ASSERT_EQ(end, RGB(StepTowardsEnd(from, to, i, steps), StepTowardsEnd(to, from, i, steps),
                             StepTowardsEnd(255 - from, 255 - to, i, steps)))
              << from << " " << to << " " << i << "/" << steps;
          ASSERT_EQ(even, RGB(WholeHalfToEven(from, to, i, steps), WholeHalfToEven(to, from, i, steps),
                              WholeHalfToEven(255 - from, 255 - to, i, steps)))
              << from << " " << to << " " << i << "/" << steps;
        }
      }
    }
  }
}

// Where the two roundings part: a half step up from an odd channel.
TEST(ColorRamp, HalvesGoTowardsTheEndOrToTheEvenWholeValue) {
  EXPECT_EQ(RampColor(RGB(1, 0, 0), RGB(2, 0, 0), 1, 2, TRampRounding::HalfTowardsEnd), RGB(2, 0, 0));
  EXPECT_EQ(RampColor(RGB(1, 0, 0), RGB(2, 0, 0), 1, 2, TRampRounding::HalfToEven), RGB(2, 0, 0));
  EXPECT_EQ(RampColor(RGB(2, 0, 0), RGB(3, 0, 0), 1, 2, TRampRounding::HalfTowardsEnd), RGB(3, 0, 0));
  EXPECT_EQ(RampColor(RGB(2, 0, 0), RGB(3, 0, 0), 1, 2, TRampRounding::HalfToEven), RGB(2, 0, 0));
  EXPECT_EQ(RampColor(RGB(3, 0, 0), RGB(2, 0, 0), 1, 2, TRampRounding::HalfTowardsEnd), RGB(2, 0, 0));
  EXPECT_EQ(RampColor(RGB(3, 0, 0), RGB(2, 0, 0), 1, 2, TRampRounding::HalfToEven), RGB(2, 0, 0));
  EXPECT_EQ(RampColor(RGB(0, 0, 0), RGB(0, 0, 255), 255, 255, TRampRounding::HalfToEven), RGB(0, 0, 255));
}

}  // namespace
