/*
 * Checks how a number field turns values into text and text back into values, and when it lets the
 * user leave the field. Each test runs once with '.' and once with ',' as the decimal separator.
 * The parameterised fixture puts the separator into the process-wide setting and restores the old
 * one afterwards. Table texts are written with '.' and passed through Local before use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/core/flat/NumberFieldValue.h"
#include "platform/core/NumberText.h"

namespace {

// The conversions read the process-wide separator; each test pins it.
class NumberFieldValueTest : public testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    // The saved separator is what TearDown puts back, so later tests do not run with the separator
    // this one left behind.
    saved_ = DecimalSeparator();
    SetDecimalSeparator(GetParam());
  }
  void TearDown() override { SetDecimalSeparator(saved_); }

  // Texts are written with '.'; this gives them the separator under test.
  static std::string Local(std::string text) {
    for (char& c : text)
      if (c == '.') c = GetParam();
    return text;
  }
  static NumberFieldFormat Format(double minValue, double maxValue, int decimals) {
    // The format carries the separator too, alongside the process-wide setting.
    return {minValue, maxValue, decimals, GetParam()};
  }

 private:
  char saved_ = '.';
};

TEST_P(NumberFieldValueTest, WrittenValuesAreCheckedAndFormatted) {
  struct Case {
    double value, minValue, maxValue;
    int decimals;
    std::string text;
  };
  const Case cases[] = {
      {150, 0, 100, 2, "100.00"}, {-5, 0, 100, 2, "0.00"},
      {150, 0, 0, 2, "150.00"},  // equal limits mean no limits
      {-3.5, -10, 10, 1, "-3.5"}, {0, 0, 100, 2, "0.00"},
      {1.125, 0, 100, 2, "1.13"},                                           // halves away from zero
      {2.5, 0, 10, 0, "3"},       {1, 0, 100, 25, "1.000000000000000000"},  // at most 18 decimals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.minValue << ".." << c.maxValue);
    // The rows show values clamped to the limits unless the limits are equal, halves rounded away
    // from zero (1.125 gives 1.13 and 2.5 gives 3), and 25 decimals cut to 18.
    EXPECT_EQ(NumberFieldText(c.value, Format(c.minValue, c.maxValue, c.decimals)), Local(c.text));
  }
  EXPECT_EQ(CheckValue(50, 0, 100), 50);
  // -1e300 lies below the range and comes back as the lower limit, -1.
  EXPECT_EQ(CheckValue(-1e300, -1, 1), -1);
}

TEST_P(NumberFieldValueTest, ReadingAText) {
  EXPECT_EQ(NumberFieldValue(Local("12.5"), 0), 12.5);
  // This row is not passed through Local, so "3,25" is also read while '.' is the separator.
  EXPECT_EQ(NumberFieldValue("3,25", 0), 3.25) << "',' is a separator whatever the locale";
  EXPECT_EQ(NumberFieldValue("1e3", 0), 1000);
  for (const char* text : {"", "abc", "1e", "-", "1.2.3x"}) {
    SCOPED_TRACE(text);
    // Text that is not a number returns the fallback passed in, while the checked read throws
    // ConvertError for the same text.
    EXPECT_EQ(NumberFieldValue(text, -7), -7) << "not a number reads as MinValue";
    EXPECT_THROW(CheckedNumberFieldValue(text), ConvertError);
  }
  EXPECT_EQ(CheckedNumberFieldValue(Local("-0.5")), -0.5);
}

TEST_P(NumberFieldValueTest, WholeNumbers) {
  struct Case {
    std::string text;
    std::optional<int> value;  // nullopt: ConvertError
  };
  const Case cases[] = {
      {"", 0},
      {"42", 42},
      {"-7", -7},
      {"1.0", 1},
      {"1.5", {}},
      {"1e20", {}},
      {"5000000000", {}},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = Local(c.text);
    if (c.value) {
      // An empty text reads as 0 here in both calls, even the checked one, unlike the checked real
      // read. "1.0" is accepted because it is whole.
      EXPECT_EQ(NumberFieldInteger(text, 0), *c.value);
      EXPECT_EQ(CheckedNumberFieldInteger(text), *c.value);
    } else {
      // A fraction or a number past the int range throws even in the unchecked call. Only
      // non-numbers fall back, as in the "abc" row below.
      EXPECT_THROW(NumberFieldInteger(text, 0), ConvertError);
      EXPECT_THROW(CheckedNumberFieldInteger(text), ConvertError);
    }
  }
  EXPECT_EQ(NumberFieldInteger("abc", 3), 3) << "not a number reads as MinValue";
  EXPECT_THROW(CheckedNumberFieldInteger("abc"), ConvertError);
}

TEST_P(NumberFieldValueTest, LeavingTheField) {
  struct Case {
    std::string text;
    double minValue, maxValue;
    int decimals;
    std::optional<std::string> result;  // nullopt: refused
  };
  const Case cases[] = {
      {"", 5, 10, 2, "5.00"},  // empty stands for MinValue
      {"50", 0, 100, 2, "50.00"}, {"99.999", 0, 100, 2, "100.00"}, {"1.125", 0, 100, 2, "1.13"},
      {"1e1", 0, 100, 1, "10.0"}, {"abc", 0, 100, 2, {}},          {"1e", 0, 100, 2, {}},
      {"-", -5, 100, 2, {}},      {"150", 0, 100, 2, {}},          {"-1", 0, 100, 2, {}},
      {"100.004", 0, 100, 2, {}},  // the typed number is checked, not its rounding
      {"150", 0, 0, 2, "150.00"},  // equal limits mean no limits
      {"-150", 7, 7, 0, "-150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.text << "' in " << c.minValue << ".." << c.maxValue);
    // An empty text is accepted as MinValue. "99.999" lies inside 0..100 and shows as "100.00".
    // "100.004" is refused even though it would round to 100.00. With equal limits 7..7 any value
    // passes, so "-150" is kept.
    const ExitDecision d = DecideExit(Local(c.text), Format(c.minValue, c.maxValue, c.decimals));
    EXPECT_EQ(d.Accepted, c.result.has_value());
    if (c.result) {
      EXPECT_EQ(d.Text, Local(*c.result));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberFieldValueTest, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                           // The name function makes the instantiated tests end in Point or Comma
                           // instead of a parameter index.
                           return info.param == '.' ? std::string("Point") : std::string("Comma");
                         });

}  // namespace
