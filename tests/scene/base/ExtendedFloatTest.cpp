/*
 * Tests conversion between double and the 10-byte x87 extended format. That format stores a 64-bit
 * significand with an explicit integer bit in bytes 0 to 7, little-endian. Bytes 8 and 9 hold the
 * sign and a 15-bit exponent biased by 16383. Golden cases pin exact bytes, and random bit
 * patterns check that a round trip loses nothing. Further tests cover round-to-nearest-even on
 * decode, overflow, underflow, NaN payloads and invalid encodings.
 */
#include "scene/base/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Builds the bytes with the significand in bytes 0 to 7 and the sign and exponent in bytes 8 and
// 9; for example, Ext(0x8000000000000000, 0x3FFF) is 1.0.
TExtendedBytes Ext(std::uint64_t significand, unsigned signAndExponent) {
  TExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  b[8] = static_cast<std::uint8_t>(signAndExponent);
  b[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return b;
}

// Comparing bit patterns tells -0.0 from 0.0 and lets NaNs compare, which double == cannot do.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct GoldenCase {
  double value;
  TExtendedBytes bytes;
};

TEST(ExtendedFloat, GoldenBytes) {
  const double inf = std::numeric_limits<double>::infinity();
  // For 0.1, the double significand 0x1999999999999A shifted left by 11 gives 0xCCCCCCCCCCCCD000,
  // and its exponent of -4 becomes 16383 - 4 = 0x3FFB; denorm_min, 2^-1074, is a normal extended
  // value with the integer bit set.
  const GoldenCase cases[] = {
      {0.0, Ext(0, 0)},
      {-0.0, Ext(0, 0x8000)},
      {1.0, Ext(0x8000000000000000, 0x3FFF)},
      {-2.5, Ext(0xA000000000000000, 0xC000)},
      {0.1, Ext(0xCCCCCCCCCCCCD000, 0x3FFB)},
      {inf, Ext(0x8000000000000000, 0x7FFF)},
      {-inf, Ext(0x8000000000000000, 0xFFFF)},
      {std::numeric_limits<double>::quiet_NaN(), Ext(0xC000000000000000, 0x7FFF)},
      {std::numeric_limits<double>::denorm_min(), Ext(0x8000000000000000, 16383 - 1074)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EncodeExtended(c.value), c.bytes);
    EXPECT_EQ(Bits(DecodeExtended(c.bytes)), Bits(c.value));
  }
  // The golden bytes written out once, as they stand in a stream.
  const TExtendedBytes one = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(EncodeExtended(1.0), one);
}

TEST(ExtendedFloat, EveryDoubleSurvivesTheRoundTrip) {
  const double samples[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min() * 12345, -1e-310, 123.456, -7e300,
                            static_cast<double>(0.1f)};
  for (double v : samples) EXPECT_EQ(Bits(DecodeExtended(EncodeExtended(v))), Bits(v)) << v;
  std::mt19937_64 rng(3);
  for (int i = 0; i < 10000; ++i) {
    // Random 64-bit patterns reach denormals, infinities and every exponent; NaNs are skipped
    // because a signalling NaN comes back quieted, as the payload test shows.
    const double v = std::bit_cast<double>(rng());
    if (std::isnan(v)) continue;
    ASSERT_EQ(Bits(DecodeExtended(EncodeExtended(v))), Bits(v)) << v;
  }
}

TEST(ExtendedFloat, DecodingRoundsToNearestEven) {
  // The 11 dropped bits are 0x4CD, which is above half (0x400), so the value rounds up to ...D000,
  // the double 0.1.
  EXPECT_EQ(DecodeExtended(Ext(0xCCCCCCCCCCCCCCCD, 0x3FFB)), 0.1);  // the extended 0.1
  // The dropped bits are exactly 0x400 and the kept low bit is 0, so the tie keeps the even value.
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000400, 0x3FFF)), 1.0);  // a tie, to even
  // The kept low bit is 1 and the tie rounds up to 0x8000000000001000, which is 1 + 2^-51.
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000C00, 0x3FFF)), 1.0 + std::ldexp(1.0, -51));
  // 0x401 is just above half, so the value rounds up one unit to 1 + 2^-52.
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000401, 0x3FFF)), 1.0 + std::ldexp(1.0, -52));
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000, 0xBFFF)), -1.0);
}

TEST(ExtendedFloat, OutOfRangeValuesOverflowAndUnderflow) {
  const double inf = std::numeric_limits<double>::infinity();
  // The exponent 0x43FF is 16383 + 1024.
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000, 0x43FF)), inf);   // 2^1024
  // All 53 kept bits are 1 and the remainder is a tie on an odd value, so rounding carries into
  // 2^1024.
  EXPECT_EQ(DecodeExtended(Ext(0xFFFFFFFFFFFFFC00, 0x43FE)), inf);   // rounds up past the largest double
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000, 0xC3FF)), -inf);
  // 2^-1075 is half of 2^-1074.
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000, 16383 - 1075)), 0.0);  // half the smallest denormal: tie to 0
  // A significand of 1.5 times 2^-1075 lies above the halfway point and rounds up.
  EXPECT_EQ(DecodeExtended(Ext(0xC000000000000000, 16383 - 1075)), std::numeric_limits<double>::denorm_min());
  // With the sign bit set and a biased exponent of 1, the value lies far below every double, so
  // the sign is kept on a zero.
  EXPECT_EQ(Bits(DecodeExtended(Ext(0x8000000000000000, 0x8001))), Bits(-0.0));  // far below: signed zero
  EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000, 16383 - 1030)), std::ldexp(1.0, -1030));  // a denormal double
  EXPECT_EQ(DecodeExtended(Ext(1, 0)), 0.0);  // an extended denormal
}

TEST(ExtendedFloat, NaNsKeepPayloadAndInvalidEncodingsGiveNaN) {
  // The quiet bit is clear on the way in and set on the way out (0xFFF4 becomes 0xFFFC), while the
  // sign and the low payload bit survive.
  const double signaling = std::bit_cast<double>(std::uint64_t(0xFFF4000000000001));
  const double decoded = DecodeExtended(EncodeExtended(signaling));
  EXPECT_EQ(Bits(decoded), 0xFFFC000000000001u);
  // Both encodings have the integer bit clear: one with an all-ones exponent, one with an ordinary
  // exponent; neither is a valid number, so both decode to NaN.
  EXPECT_TRUE(std::isnan(DecodeExtended(Ext(0, 0x7FFF))));                   // pseudo-infinity
  EXPECT_TRUE(std::isnan(DecodeExtended(Ext(0x4000000000000000, 0x3FFF))));  // unnormal
}

}  // namespace
