/*
 * Checks RoundHalfEven: it rounds to the nearest integer, sends exact halves to the even
 * neighbour, and gives the same result under every floating-point rounding mode.
 */
#include "platform/core/Rounding.h"

#include <cfenv>
#include <gtest/gtest.h>

TEST(RoundHalfEven, TiesGoToTheEvenNeighbourOthersToTheNearest) {
  // 63.75 and 191.25 are not ties, so they go to the nearest integer; 4503599627370495.5 is a tie
  // just below 2^52, and it goes up to the even neighbour.
  struct Case { double in; std::int64_t out; };
  const Case cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {0.0, 0}, {7.0, 7},
      {63.75, 64}, {191.25, 191}, {4503599627370495.5, 4503599627370496},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundHalfEven, DoesNotDependOnTheCurrentRoundingMode) {
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(2.2), 2);
  std::fesetround(FE_DOWNWARD);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.2), -2);
  // The saved mode is restored so that later tests run as usual.
  std::fesetround(saved);
}
