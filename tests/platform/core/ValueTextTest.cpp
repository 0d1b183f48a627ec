/*
 * Tests conversions between numbers or booleans and text. These cover general formatting to
 * fifteen significant digits, fixed formatting limited to eighteen significant digits and eighteen
 * decimals, strict 32-bit integer parsing, round-half-to-even into int32, and case-insensitive
 * True/False. Failures are expected as ConvertError carrying a message that quotes the input. The
 * separator used by local formatting is process-wide state, so the test that changes it sets '.'
 * again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/BooleanText.h"
#include "platform/core/NumberText.h"

namespace {

TEST(FormatGeneral, FifteenDigitsPlainOrExponent) {
  // 1234567890123456 has sixteen digits, so it is rounded to fifteen (1.23456789012346) and
  // written in exponent form. 0.0001 stays plain, but 0.00001 and 1e15 switch to exponents.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 has 17 digits
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {999999999999999.9, "1E15"},  // the carry reaches the sixteenth digit
      {1e15, "1E15"},
      {1e20, "1E20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {1e-300, "1E-300"},
      {12.5, "12.5"},
      {100.0, "100"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text) << value;
  EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatGeneral, LocalUsesTheProcessSeparatorEverywhere) {
  for (const char separator : {',', '.'}) {
    // The separator is set before each pass because every later call reads it; whole numbers such
    // as 7 contain no separator at all.
    SetDecimalSeparator(separator);
    EXPECT_EQ(FormatGeneralLocal(-2.25), std::string("-2") + separator + "25");
    EXPECT_EQ(FormatGeneralLocal(1.5e-9), std::string("1") + separator + "5E-9");
    EXPECT_EQ(FormatGeneralLocal(7), "7");
  }
  SetDecimalSeparator('.');
}

TEST(FormatFixedLimited, EighteenSignificantDigitsAtMost) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Eighteen significant digits are kept, and the decimals beyond them are zeros. For 1234.5678
  // that is four integer digits plus fourteen decimals, ending in the 3 of ...0338, then four
  // zeros. 2^60 = 1152921504606846976 has nineteen digits, so its last two round to 80. -0.004
  // loses its sign, and 25 decimals are cut to 18.
  const Case cases[] = {
      {0.0, 2, "0.00"},
      {-0.004, 2, "0.00"},
      {1.005, 2, "1.00"},  // the double is just below 1.005
      {150.0, 2, "150.00"},
      {0.1, 18, "0.100000000000000006"},        // 18 digits reach the binary error
      {1234.5678, 18, "1234.567800000000030000"},  // exactly 1234.5678000000000338...
      {-1234.5678, 18, "-1234.567800000000030000"},
      {1152921504606846976.0, 2, "1152921504606846980.00"},  // 2^60
      {123456789.125, 25, "123456789.125000000000000000"},  // decimals capped at 18
      {2.5, -3, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixedLimited(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(FormatFixedLimited(2.5, 1, ','), "2,5");
}

TEST(ParseInteger, WholeNumbersWithinThirtyTwoBits) {
  // Surrounding spaces, a leading sign and leading zeros are accepted. The range is exactly int32,
  // so 2147483648 and -2147483649 are refused, as are decimal, exponent, hex and currency forms.
  const std::pair<const char*, std::int32_t> accepted[] = {
      {"0", 0}, {"-7", -7}, {"+12", 12}, {" 42 ", 42}, {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, value] : accepted) EXPECT_EQ(ParseInteger(text), value) << text;
  for (const char* text : {"", " ", "-", "1.5", "1,0", "1E3", "2147483648", "-2147483649",
                           "99999999999999999999", "0x10", "$10", "1 2", "abc"})
    EXPECT_FALSE(TryParseInteger(text).has_value()) << text;
  // ParseInteger throws ConvertError quoting the text, where TryParseInteger returns an empty
  // optional.
  try {
    ParseInteger("12a");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
  }
}

TEST(RoundToInteger, HalvesToEvenAndRefusesWhatDoesNotFit) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
  // rounding: 2147483647.5 rounds up to 2147483648 and throws, while -2147483648.5 rounds to the
  // even -2147483648, which fits.
  const std::pair<double, std::int32_t> cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.49, 0}, {2147483647.4, 2147483647}, {-2147483648.5, -2147483647 - 1},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInteger(value), rounded) << value;
  for (const double value : {2147483647.5, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(RoundToInteger(value), ConvertError) << value;
  try {
    RoundToInteger(3e9);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'3000000000' is not within the integer range");
  }
}

TEST(BooleanText, TrueAndFalseInAnyCase) {
  // Output is capitalised; input ignores case but not extra spaces or letters. For text like that,
  // IsTrueText returns false while ParseBoolean throws.
  EXPECT_EQ(BoolToText(true), "True");
  EXPECT_EQ(BoolToText(false), "False");
  for (const char* text : {"true", "TRUE", "tRuE"}) {
    EXPECT_TRUE(ParseBoolean(text)) << text;
    EXPECT_TRUE(IsTrueText(text)) << text;
  }
  for (const char* text : {"false", "FALSE"}) EXPECT_FALSE(ParseBoolean(text)) << text;
  for (const char* text : {"yes", "1", "", " true", "truee"}) {
    EXPECT_FALSE(IsTrueText(text)) << text;
    EXPECT_THROW(ParseBoolean(text), ConvertError) << text;
  }
}

}  // namespace
