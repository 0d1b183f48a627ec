/*
 * Checks day numbers counted from 1899-12-30, with the time of day as the fraction. Covers their
 * text in the current short date format, parsing that text back, and a clock that can be replaced.
 * The format and the clock are global, so the fixture sets year-month-day with '-' before each
 * test and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/DateText.h"
#include "platform/core/NumberText.h"

namespace {

class DateTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDateFormat({DateOrder::YearMonthDay, '-'}); }
  void TearDown() override {
    SetDateFormat({});
    SetClock(nullptr);
  }
};

TEST_F(DateTextTest, EncodeDateCountsFromTheLastDaysOf1899) {
  EXPECT_EQ(*TryEncodeDate(1899, 12, 30), 0);
  // 1899-12-30 is 0 and 1899-12-31 is 1, so 1900-01-01 is 2.
  EXPECT_EQ(*TryEncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(*TryEncodeDate(1899, 12, 29), -1);
  EXPECT_EQ(*TryEncodeDate(2000, 3, 1), 36586);
  EXPECT_EQ(*TryEncodeDate(2024, 2, 29), 45351);
  EXPECT_EQ(*TryEncodeDate(1, 1, 1), -693593);
  // 1900 is no leap year, being divisible by 100 but not by 400; years run from 1 to 9999.
  for (const auto& [y, m, d] : {std::tuple{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 4, 31}, {0, 1, 1},
                                {10000, 1, 1}, {2024, 1, 0}})
    EXPECT_FALSE(TryEncodeDate(y, m, d).has_value()) << y << "-" << m << "-" << d;
}

TEST_F(DateTextTest, TextInEachOrderTimeOnlyWhenItHasSeconds) {
  const double day = *TryEncodeDate(2024, 3, 5);
  struct Case {
    ShortDateFormat format;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {{DateOrder::YearMonthDay, '-'}, day, "2024-03-05"},
      {{DateOrder::MonthDayYear, '/'}, day, "03/05/2024"},
      {{DateOrder::DayMonthYear, '.'}, day, "05.03.2024"},
      {{DateOrder::YearMonthDay, '-'}, day + 0.5, "2024-03-05 12:00:00"},
      {{DateOrder::YearMonthDay, '-'}, day + (13 * 3600 + 4 * 60 + 5) / 86400.0, "2024-03-05 13:04:05"},
      {{DateOrder::YearMonthDay, '-'}, day + 0.4 / 86400, "2024-03-05"},  // under a second
      {{DateOrder::YearMonthDay, '-'}, day + 1 - 0.0001 / 86400, "2024-03-06"},  // rounds to midnight
      {{DateOrder::YearMonthDay, '-'}, 0, "1899-12-30"},
      {{DateOrder::YearMonthDay, '-'}, -1.25, "1899-12-29 06:00:00"},
      {{DateOrder::YearMonthDay, '-'}, -693593, "0001-01-01"},
  };
  for (const Case& c : cases) {
    SetDateFormat(c.format);
    EXPECT_EQ(DateTimeToText(c.value), c.text) << c.value;
  }
  // One day before 0001-01-01, one day after 9999-12-31, a huge value and NaN all throw.
  for (const double value : {-693594.0, *TryEncodeDate(9999, 12, 31) + 1, 1e300,
                             std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(DateTimeToText(value), ConvertError) << value;
}

TEST_F(DateTextTest, ParsesWhatItWritesAndShortYearsInTheClocksCentury) {
  SetClock([] { return *TryEncodeDate(2031, 7, 1) + 0.75; });
  const double day = *TryEncodeDate(2024, 3, 5);
  // 0.999988425925926 is 86399/86400, that is 23:59:59; each written value must parse back within
  // half a second.
  for (const double value : {day, day + 0.5, day + 0.999988425925926, -1.25, 0.0})
    EXPECT_NEAR(ParseDateTime(DateTimeToText(value)), value, 0.5 / 86400) << value;

  const std::pair<const char*, double> accepted[] = {
      {"2024-3-5", day},
      {" 2024-03-05 ", day},
      {"2024-03-05 6:30", day + 0.2708333333333333},
      {"24-03-05", day},
      {"0024-03-05", *TryEncodeDate(24, 3, 5)},
  };
  for (const auto& [text, value] : accepted) EXPECT_NEAR(ParseDateTime(text), value, 1e-9) << text;
  // Rejects missing parts, the wrong separator, impossible days, hour 24, an hour without minutes,
  // extra fields or trailing text, and a year or month with too many digits.
  for (const char* text : {"", "2024-03", "2024/03/05", "2024-02-30", "2024-03-05 24:00", "2024-03-05 12",
                           "2024-03-05 1:2:3:4", "2024-03-05x", "12024-03-05", "2024-003-05", "today"})
    EXPECT_FALSE(TryParseDateTime(text).has_value()) << text;

  SetDateFormat({DateOrder::DayMonthYear, '.'});
  // After the switch to day-month-year with '.', only that order parses, and the error message
  // quotes the input.
  EXPECT_EQ(ParseDateTime("05.03.2024"), day);
  try {
    ParseDateTime("2024-03-05");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'2024-03-05' is not a valid date and time");
  }
}

TEST_F(DateTextTest, TheClockCanBeSetAndRestored) {
  SetClock([] { return 45000.625; });
  EXPECT_EQ(Now(), 45000.625);
  EXPECT_EQ(Today(), 45000);
  SetClock(nullptr);
  const double now = Now();
  EXPECT_GT(now, *TryEncodeDate(2020, 1, 1));  // the system's clock again
  // Today is the whole-day part of Now.
  EXPECT_EQ(Today(), std::trunc(now));
}

}  // namespace

namespace {

TEST(CalendarOfADay, DateWeekdayAndMonthLengthOfAMoment) {
  struct Case {
    TDateTime value;
    CalendarDate date;
    int weekday;  // 1 Sunday .. 7 Saturday
  };
  // 1899-12-30 was a Saturday, 7 in this 1-to-7 count.
  const Case cases[] = {
      {0, {1899, 12, 30}, 7},
      {2.75, {1900, 1, 1}, 2},
      {*TryEncodeDate(2024, 2, 29) + 0.5, {2024, 2, 29}, 5},
      // Before the epoch the fraction is the time of day: -1.5 is noon of day -1.
      {-1.5, {1899, 12, 29}, 6},
      {*TryEncodeDate(1, 1, 1), {1, 1, 1}, 2},
      {*TryEncodeDate(9999, 12, 31), {9999, 12, 31}, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeDate(c.value), c.date) << c.value;
    EXPECT_EQ(DayOfWeek(c.value), c.weekday) << c.value;
  }
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 4), 30);
}

}  // namespace
