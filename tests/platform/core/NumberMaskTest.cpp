#include "platform/core/NumberMask.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatMasked, PlacesDigitsSeparatorsAndLiteralsAsTheMaskSays) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {1234.567, "0.00", "1234.57"},
      {2.5, "0", "3"},  // halves away from zero
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {999, "#,##0", "999"},
      {1.5, "0.##", "1.5"},
      {1, "0.##", "1"},  // no decimals left, no point
      {1.5, "0.0#", "1.5"},
      {0.5, "#.##", ".5"},
      {7, "000", "007"},
      {123, "x0", "x123"},  // digits beyond the places go before the first
      {5, "0 kg", "5 kg"},
      {5, "'0.00'0", "0.005"},
      {5, "\"E+\"0", "E+5"},
      {-1.5, "0.00", "-1.50"},
      {-1.5, "'$'0.00", "-$1.50"},
      {-0.001, "0.00", "0.00"},  // rounds to zero: no sign
      {-1.5, "0.00;(0.00)", "(1.50)"},
      {-1.5, "0.00;", "-1.50"},  // an empty negative mask: the first one
      {0, "0.00;(0.00);nil", "nil"},
      {0.001, "0.00;(0.00);nil", "nil"},
      {2, "0.00;(0.00);nil", "2.00"},
      {1234.5, "0.00E+00", "1.23E+03"},
      {0.00012, "0.00E-00", "1.20E-04"},
      {1234.5, "0.00E-00", "1.23E03"},
      {1234.5, "00.0E+0", "12.3E+2"},
      {0, "0.0E+00", "0.0E+00"},
      {1.5, "", "1.5"},
      {1.5, ";(0)", "1.5"},  // an empty first mask: the general text
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMasked(c.value, c.mask, '.', ','), c.text) << c.mask << " " << c.value;
}

TEST(FormatMasked, TheSeparatorsAreTheOnesGiven) {
  EXPECT_EQ(FormatMasked(1234.5, "#,##0.00", ',', '.'), "1.234,50");
  EXPECT_EQ(FormatMasked(1.25, "", ',', '.'), "1,25");
}

}  // namespace
