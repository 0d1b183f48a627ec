/*
 * Tests the import number helpers. It checks which texts count as file reals (IsFileNumber) or
 * integers (EgeszSzamE), how the conversions report bad text and how coordinates are scaled. It
 * also checks that '.' stays the file's decimal separator under any separator setting. The fixture
 * resets the separator before and after each test, since some tests change it.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/import/ImportNumbers.h"
#include "platform/core/NumberText.h"

namespace {

class ImportNumbers : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  // Restoring it keeps a changed separator from leaking into later tests.
  void TearDown() override { SetDecimalSeparator('.'); }
};

struct NumberCase {
  const char* text;
  bool real;     // IsFileNumber
  bool integer;  // EgeszSzamE
};

TEST_F(ImportNumbers, NumberTests) {
  // A trailing comma is allowed only by the integer test: "3," and "-1," pass but "1,," does not.
  // Integers must fit 32 bits, so 2147483648 fails. A leading blank passes the real test but not
  // the integer one, and nan, inf, hex and '$' forms fail both.
  const NumberCase cases[] = {
      {"", false, false},           {"0", true, true},          {"-12", true, true},
      {"+7", true, true},           {"+-7", false, false},      {"1.5", true, false},
      {"-0.25e2", true, false},     {"3,", false, true},        {"-1,", false, true},
      {"1,,", false, false},        {",", false, false},        {"2147483647", true, true},
      {"2147483648", true, false},  {"-2147483648", true, true}, {"-2147483649", true, false},
      {"nan", false, false},        {"inf", false, false},      {"0x10", false, false},
      {"$10", false, false},        {"1e", false, false},       {"1.5.", false, false},
      {" 1", true, false},          {"abc", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFileNumber(c.text), c.real) << '"' << c.text << '"';
    EXPECT_EQ(EgeszSzamE(c.text), c.integer) << '"' << c.text << '"';
  }
  EXPECT_FALSE(ValosSzamE(""));
}

TEST_F(ImportNumbers, ConversionsRaiseWithTheirTexts) {
  EXPECT_EQ(ReadFileInteger("-1,"), -1);
  EXPECT_EQ(ReadFileInteger("+42"), 42);
  try {
    ReadFileInteger("x1");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
  }
  try {
    ReadFileReal("1.2.3");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'1.2.3' is not a valid floating point value");
  }
  // A product that does not fit a Single is refused instead of becoming infinite.
  EXPECT_THROW(ReadFileCoordinate("1e38", 100.0), ConvertError);
  // The coordinate is the number times the scale: -2 times 2.0 gives -4.
  EXPECT_FLOAT_EQ(ReadFileCoordinate("-2", 2.0), -4.0f);
}

TEST_F(ImportNumbers, DotNumbersReadUnderACommaLocale) {
  SetDecimalSeparator(',');
  EXPECT_TRUE(IsFileNumber("0.5"));
  EXPECT_FALSE(IsFileNumber("0,5"));
  EXPECT_DOUBLE_EQ(ReadFileReal("-1.25"), -1.25);
  EXPECT_FLOAT_EQ(ReadFileCoordinate("0.5", 2.0), 1.0f);
}

// The file's '.' is the separator under any locale, also in a word longer
// than the everyday ones; the locale's own separator is not a file's.
TEST_F(ImportNumbers, TheDotIsTheSeparatorWhateverTheLocale) {
  const std::string longWord = "0." + std::string(90, '0') + "1";
  for (const char separator : {'.', ',', '#'}) {
    SetDecimalSeparator(separator);
    EXPECT_EQ(FileNumberValue("-2.5e1"), -25.0) << separator;
    EXPECT_EQ(FileNumberValue(longWord), 1e-91) << separator;
    EXPECT_FALSE(IsFileNumber("1,5")) << separator;
  }
  EXPECT_FALSE(IsFileNumber("1#5"));
}

TEST_F(ImportNumbers, ColourComponentsRoundToEvenAndKeepTheLowByte) {
  const struct {
    double value;
    int byte;
  } cases[] = {{0.0, 0}, {1.0, 255}, {0.5, 128}, {0.501961, 128}, {0.301961, 77},
               {1.5, 126}, {-0.5, 128}, {2.0, 254}, {1e300, 0}};
  for (const auto& c : cases) EXPECT_EQ(ColorComponent(c.value), c.byte) << c.value;
  // Red goes in the low byte, then green, then blue: 1.0, 0.0, 0.5 give FF, 00, 80, read as
  // 0x008000FF.
  EXPECT_EQ(ColorOfTriple(1.0, 0.0, 0.5), 0x008000FFu);
}

}  // namespace
