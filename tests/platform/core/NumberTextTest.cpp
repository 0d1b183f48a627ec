#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsExactBinaryValueHalfAwayFromZero) {
  const FixedCase cases[] = {
      {1.0 / 128, 6, "0.007813"},
      {-1.0 / 128, 6, "-0.007813"},
      {-0.0000004, 6, "0.000000"},
      {-0.0000006, 6, "-0.000001"},
      {-0.0, 6, "0.000000"},
      {0.0, 6, "0.000000"},
      {static_cast<double>(0.1f), 6, "0.100000"},
      {1e7, 6, "10000000.000000"},
      {-12.5, 6, "-12.500000"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {2.675, 2, "2.67"},  // the double is just below 2.675
      {9.9999996, 6, "10.000000"},
      {999.9995, 3, "1000.000"},  // carry through every digit
      {0.5, 0, "1"},
      {123.456, 4, "123.4560"},
      {1e-300, 6, "0.000000"},
      {1e20, 0, "100000000000000000000"},
      {static_cast<double>(std::numeric_limits<float>::max()), 0, "340282346638528859811704183484516925440"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(FormatFixed, UsesTheGivenSeparatorAndLocalUsesTheProcessOne) {
  EXPECT_EQ(FormatFixed(1.5, 6, ','), "1,500000");
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatFixedLocal(-2.25, 2), "-2,25");
  SetDecimalSeparator('.');
  EXPECT_EQ(FormatFixedLocal(-2.25, 2), "-2.25");
}

TEST(FormatFixed, AppendedAfterWhatATextHolds) {
  std::string text = "x=";
  AppendFixed(text, -12.5, 6, ',');
  AppendFixed(text, 1e20, 1);  // beyond the everyday magnitudes
  AppendFixed(text, std::numeric_limits<double>::quiet_NaN(), 2);
  EXPECT_EQ(text, "x=-12,500000100000000000000000000.0NAN");
}

// Tables append to a text buffer, files to a string: the same text, the
// rare paths (huge values, many decimals, non-finite) included.
TEST(FormatFixed, ATextBufferGetsWhatAStringGets) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 60);
  TextBuffer buffer;
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random));
    AppendFixed(buffer, v, i % 12, ',');
    AppendFixed(text, v, i % 12, ',');
    buffer.Append(' ');
    text += ' ';
  }
  for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), -0.0}) {
    AppendFixed(buffer, v, 6);
    AppendFixed(text, v, 6);
  }
  EXPECT_EQ(buffer.View(), text);
}

TEST(AppendInteger, DecimalDigitsAndASignWhereNegative) {
  TextBuffer text;
  for (const std::int64_t v : {std::int64_t{0}, std::int64_t{7}, std::int64_t{10}, std::int64_t{99}, std::int64_t{100},
                               std::int64_t{-1}, std::int64_t{1000000}, std::numeric_limits<std::int64_t>::max(),
                               std::numeric_limits<std::int64_t>::min()}) {
    AppendInteger(text, v);
    text.Append('|');
  }
  EXPECT_EQ(text.View(), "0|7|10|99|100|-1|1000000|9223372036854775807|-9223372036854775808|");
}

TEST(FormatFixed, NonFiniteValuesAreNamed) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 6), "INF");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 6), "-INF");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 6), "NAN");
}

TEST(FormatExponent, SixSignificantDigitsTwoExponentDigits) {
  const std::pair<double, const char*> cases[] = {
      {1.5, "1.50000E+00"},     {-0.2, "-2.00000E-01"},     {0.0, "0.00000E+00"},
      {-0.0, "0.00000E+00"},    {123456.5, "1.23457E+05"},  {9.999995, "1.00000E+01"},
      {1e-120, "1.00000E-120"}, {static_cast<double>(0.1f), "1.00000E-01"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatExponent(value, 6, 2), text) << value;
}

TEST(PadLeft, PadsButNeverCuts) {
  EXPECT_EQ(PadLeft("1.5", 6), "   1.5");
  EXPECT_EQ(PadLeft("-12.500000", 9), "-12.500000");
  EXPECT_EQ(PadLeft("", 2), "  ");
}

class ParseNumberTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(ParseNumberTest, AcceptsCommaAndTheLocaleSeparator) {
  const std::pair<const char*, double> accepted[] = {
      {"1,5", 1.5}, {"-2", -2.0},    {"+3", 3.0},      {" 4 ", 4.0},  {"1e3", 1000.0},
      {"2,5E-1", 0.25}, {"5,", 5.0}, {",5", 0.5},      {"-0", -0.0},  {"007", 7.0},
  };
  for (const auto& [text, value] : accepted) {
    auto parsed = TryParseNumber(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_DOUBLE_EQ(*parsed, value) << text;
  }
  // The locale's own separator works too.
  const std::string local = std::string("7") + GetParam() + "25";
  EXPECT_DOUBLE_EQ(*TryParseNumber(local), 7.25);
  // A text longer than any everyday number: 1 followed by 99 zeros, then a fraction.
  const std::string longText = "1" + std::string(99, '0') + GetParam() + std::string(40, '0') + "1";
  EXPECT_DOUBLE_EQ(*TryParseNumber(longText), 1e99);
}

TEST_P(ParseNumberTest, RefusesWhatIsNotANumber) {
  const char* refused[] = {"",    "-",    "+",   ",",    "1,2,3", "1e",  "1e+", "abc", "0x10",
                           "inf", "nan",  "1 2", "--1", "1-",    "e5",  "1e400"};
  for (const char* text : refused) EXPECT_FALSE(TryParseNumber(text).has_value()) << text;
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseNumberTest, ::testing::Values('.', ','));

TEST(ParseNumber, RaisesConvertErrorNamingTheText) {
  try {
    ParseNumber("x1");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid floating point value");
  }
}

TEST(ParseNumber, PointWorksOnlyAsTheLocaleSeparator) {
  SetDecimalSeparator(',');
  EXPECT_FALSE(TryParseNumber("1.5").has_value());
  SetDecimalSeparator('.');
  EXPECT_DOUBLE_EQ(*TryParseNumber("1.5"), 1.5);
}

// The everyday fast path and the exact expansion must agree digit for digit,
// ties included.
TEST(FormatFixed, FastPathAgreesWithExactExpansion) {
  std::mt19937_64 random(20261209);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 50);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random));
    const int decimals = i % 10;
    ASSERT_EQ(FormatFixed(v, decimals), FormatFixedExact(v, decimals)) << v << " " << decimals;
  }
  // Single-precision values, as the model stores coordinates, over their
  // whole fast range: few significant bits, rounded in 64-bit arithmetic.
  std::uniform_int_distribution<std::uint32_t> singleBits(0, 0x58635FA9);  // up to 1e15
  for (int i = 0; i < 20000; ++i) {
    const double v = std::bit_cast<float>(singleBits(random));
    const int decimals = i % 10;
    ASSERT_EQ(FormatFixed(-v, decimals), FormatFixedExact(-v, decimals)) << v << " " << decimals;
  }
  for (int k = -1000; k <= 1000; ++k) {  // exact ties k/128 and k/2^20
    ASSERT_EQ(FormatFixed(k / 128.0, 6), FormatFixedExact(k / 128.0, 6));
    ASSERT_EQ(FormatFixed(k / 1048576.0, 6), FormatFixedExact(k / 1048576.0, 6));
  }
  EXPECT_EQ(FormatFixed(999999999999999.9, 2), FormatFixedExact(999999999999999.9, 2));
  EXPECT_EQ(FormatFixed(5e-324, 9), "0.000000000");
  EXPECT_EQ(FormatFixed(-1e-310, 0), "0");
  // Scaled values past 64 bits take the two-part digit path.
  for (double v : {18446744.073709551, 18446744.073709552, 99999999999999.98, 123456789012345.0})
    for (int decimals = 6; decimals <= 9; ++decimals)
      ASSERT_EQ(FormatFixed(-v, decimals), FormatFixedExact(-v, decimals)) << v << " " << decimals;
}

// A value lies halfway between two texts of d decimals exactly when it is an
// odd multiple of 2^-(d+1), j / 2^(d+1) with j odd. At the six decimals of
// the tables and files: every such single-precision value below 2^11, and
// the first and last 1024 of every binade of j above up to the single
// precision's 2^24; at every other count the ties of j below 2^12. Each
// rounds away from zero as the exact expansion does.
TEST(FormatFixed, TiesRoundAsTheExactExpansion) {
  const auto expectTie = [](std::int64_t j, int decimals) {
    const double tie = std::ldexp(static_cast<double>(j), -(decimals + 1));
    ASSERT_EQ(FormatFixed(tie, decimals), FormatFixedExact(tie, decimals)) << j << " " << decimals;
    ASSERT_EQ(FormatFixed(-tie, decimals), FormatFixedExact(-tie, decimals)) << j << " " << decimals;
  };
  for (std::int64_t j = 1; j < (std::int64_t{1} << 18); j += 2) expectTie(j, 6);
  for (int binade = 18; binade < 24; ++binade) {
    const std::int64_t low = std::int64_t{1} << binade, high = low * 2;
    for (std::int64_t k = 1; k < 2048; k += 2) {
      expectTie(low + k, 6);
      expectTie(high - k, 6);
    }
  }
  for (int decimals = 0; decimals <= 9; ++decimals)
    for (std::int64_t j = 1; j < (std::int64_t{1} << 12); j += 2) expectTie(j, decimals);
}

TEST(FormatExponent, FastPathAgreesWithExactExpansion) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-55, 55);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random));
    const int precision = 1 + i % 9;
    ASSERT_EQ(FormatExponent(v, precision, 2), FormatExponentExact(v, precision, 2)) << v << " " << precision;
  }
  for (double v : {1.0, 10.0, 9.999995, 9.9999949999, 0.5, 1e-12, 9.99999999e-13, 1e15 - 1, 0.000123455, 123455.0, 99999950.0})
    for (int precision = 1; precision <= 9; ++precision)
      ASSERT_EQ(FormatExponent(v, precision, 2), FormatExponentExact(v, precision, 2)) << v << " " << precision;
}

TEST(ParseSingle, RefusesValuesBeyondTheCoordinateBound) {
  EXPECT_FLOAT_EQ(ParseSingle("1,5"), 1.5f);
  EXPECT_FLOAT_EQ(ParseSingle("1e18"), 1e18f);
  EXPECT_FLOAT_EQ(ParseSingle("-1e18"), -1e18f);
  EXPECT_EQ(ParseSingle("1e-50"), 0.0f);  // underflow is harmless
  for (const char* text : {"1.0000001e18", "-1.0000001e18", "3.4e38", "1e39", "-1e39"})
    EXPECT_THROW(ParseSingle(text), ConvertError) << text;
  EXPECT_THROW(CheckedSingle(1e300), ConvertError);
  EXPECT_THROW(CheckedSingle(std::nan("")), ConvertError);
}

}  // namespace
