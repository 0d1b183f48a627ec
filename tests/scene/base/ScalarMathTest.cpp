/*
 * Tests for the scalar math helpers: angle conversion and wrapping, trigonometry with clamped
 * inputs, truncation, and ties-to-even rounding. They also cover integer and real powers and
 * Clamp. Rounding results that do not fit in 32 bits come back as the minimum 32-bit integer,
 * which the tests name kIndefinite. Several tests pin exact float results rather than tolerances.
 */
#include "scene/base/ScalarMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VectorGeometry;

namespace {

constexpr std::int32_t kIndefinite = std::numeric_limits<std::int32_t>::min();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Angles, ConversionsUseTheSinglePrecisionFactors) {
  // The float overload must match the product with the float factor, rounded back to float, bit
  // for bit.
  EXPECT_EQ(DegToRad(180.0f), static_cast<float>(180.0 * 0.017453292f));
  EXPECT_NEAR(DegToRad(180.0), 3.14159265358979, 1e-14);
  EXPECT_EQ(RadToDeg(1.0f), 57.29578f);
  EXPECT_NEAR(RadToDeg(3.14159265358979), 180, 1e-12);
}

TEST(Angles, WrapDegreesIntoPlusMinus180) {
  // Results span [-180, 180]. The ends 180 and -180 stay as given, and -540 lands on -180, not
  // 180.
  const std::pair<float, float> cases[] = {{540, 180}, {-190, 170}, {190, -170}, {0, 0},        {360, 0},
                                           {180, 180}, {-180, -180}, {720.5f, 0.5f}, {-540, -180}, {45, 45}};
  for (const auto& [angle, wrapped] : cases) EXPECT_NEAR(WrapDegrees(angle), wrapped, 1e-4f) << angle;
}

TEST(Angles, SinCosArcCosArcTanTan) {
  float s, c;
  SinCos(DegToRad(30.0f), s, c);
  EXPECT_NEAR(s, 0.5f, 1e-6f);
  EXPECT_NEAR(c, std::sqrt(3.0f) / 2, 1e-6f);
  // The four-argument form scales both results by the radius 10: 10·sin 30° = 5 and 10·cos 30° ≈
  // 8.660254.
  SinCos(DegToRad(30.0f), 10, s, c);
  EXPECT_NEAR(s, 5, 1e-5f);
  EXPECT_NEAR(c, 8.660254f, 1e-5f);
  EXPECT_NEAR(ArcCos(0.0f), 1.5707964f, 1e-6f);
  // A cosine rounded just past ±1 gives the end angle, not NaN.
  EXPECT_EQ(ArcCos(1.0000001f), 0);
  EXPECT_NEAR(ArcCos(-1.0000001f), 3.1415927f, 1e-6f);
  EXPECT_NEAR(ArcTan2(1.0f, -1.0f), 3 * 3.1415927f / 4, 1e-6f);
  EXPECT_NEAR(ArcTan2(-1.0, 0.0), -3.14159265358979 / 2, 1e-14);
  EXPECT_NEAR(Tan(DegToRad(45.0f)), 1, 1e-6f);
  EXPECT_EQ(InvSqrt(4), 0.5f);
}

TEST(Rounding, TruncationAndTiesToEven) {
  EXPECT_EQ(Int(-2.7), -2);
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Trunc(2.7f), 2);
  EXPECT_EQ(Trunc(-2.7f), -2);
  // Ties go to the even neighbour: 2.5 rounds to 2, -3.5 to -4 and 0.5 to 0, while -0.6 rounds to
  // -1.
  EXPECT_EQ(RoundValue(2.5f), 2);
  EXPECT_EQ(RoundValue(-3.5f), -4);
  const std::pair<float, std::int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {-0.6f, -1}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundSingle(value), rounded) << value;
}

TEST(Rounding, UnrepresentableResultsAreTheIndefiniteInteger) {
  // NaN, magnitudes beyond the 32-bit range, and infinity all give kIndefinite instead of a
  // wrapped value.
  EXPECT_EQ(RoundSingle(kNaN), kIndefinite);
  EXPECT_EQ(RoundSingle(3e9f), kIndefinite);
  EXPECT_EQ(Trunc(-3e9f), kIndefinite);
  EXPECT_EQ(Trunc(std::numeric_limits<float>::infinity()), kIndefinite);
}

TEST(Powers, IntPowerBySquaring) {
  EXPECT_EQ(IntPower(2, 0), 1);
  EXPECT_EQ(IntPower(3, 5), 243);
  EXPECT_EQ(IntPower(-2, 3), -8);
  EXPECT_EQ(IntPower(2, -2), 0.25);
  // A negative exponent inverts the result, so 2 raised to the minimum 32-bit integer underflows
  // to 0.
  EXPECT_EQ(IntPower(2, std::numeric_limits<std::int32_t>::min()), 0);
}

TEST(Powers, PowerSpecialCasesInOrder) {
  EXPECT_EQ(Power(0, 0), 1);
  EXPECT_EQ(Power(0, 2), 0);
  EXPECT_EQ(Power(2, -1), 0.5f);
  EXPECT_EQ(Power(-2, 3), -8);  // integral exponent: no logarithm of a negative base
  EXPECT_NEAR(Power(4, 0.5f), 2, 1e-6f);
  // 1e20f is integral, so the integral branch gives (-1)^even = 1. The half power of -4 has no
  // such branch and yields NaN.
  EXPECT_EQ(Power(-1, 1e20f), 1);
  EXPECT_TRUE(std::isnan(Power(-4, 0.5f)));
}

TEST(Clamp, BelowMinimumWinsEvenWhenTheBoundsAreCrossed) {
  EXPECT_EQ(Clamp(-5, 0, 1), 0);
  EXPECT_EQ(Clamp(5, 0, 1), 1);
  EXPECT_EQ(Clamp(0.5f, 0, 1), 0.5f);
  // The minimum is tested first, so with crossed bounds (2, 1), -5 gives 2 while 5 gives 1.
  EXPECT_EQ(Clamp(-5, 2, 1), 2);
  EXPECT_EQ(Clamp(5, 2, 1), 1);
}

}  // namespace
