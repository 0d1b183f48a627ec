/*
 * Converts TDateTime values to and from calendar dates and short-date text. Day numbers become
 * civil dates through day counts since 1970, shifted by kUnixEpochDay. Two process-wide settings
 * feed the rest. g_format holds the order and separator that both DateTimeToText and
 * TryParseDateTime read, and InitDateFormatFromLocale fills it from the C library's locale date
 * pattern. g_clock is an optional clock that Now consults before the system time, and
 * TryParseDateTime's two-digit years depend on it through Today.
 */
#include "platform/core/DateText.h"

#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <langinfo.h>

#include "platform/core/NumberText.h"

namespace {

// DateTimeToText rounds fractions to whole milliseconds of this many per day.
constexpr std::int64_t kMillisecondsPerDay = 86400000;
// 1 January 1970 counted from the epoch of TDateTime.
constexpr std::int64_t kUnixEpochDay = 25569;

std::atomic<ShortDateFormat> g_format;
DateTimeClock g_clock;

// Days since 1 January 1970 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are shifted to start in March, so a leap day is the last day of its year. era counts
  // 400-year cycles of 146097 days, floored for negative years. For 1970-01-01: y=1969, era=4,
  // yearOfEra=369, dayOfYear=306, dayOfEra=135080, and 4*146097+135080-719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

// This inverts DaysFromCivil. An mp of 10 or 11 is January or February, which belong to the
// following year, hence the + (month <= 2).
CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// The whole day a moment falls on; before the epoch the fraction is the
// time of day too, so the day is the value rounded toward zero.
std::int64_t DayOf(TDateTime value) { return static_cast<std::int64_t>(std::trunc(value)); }

// The day comes from the local broken-down time. The milliseconds past the whole second are added
// separately, because time_t drops them.
TDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const double milliseconds =
      static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
  const double timeOfDay = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) * 1000.0 + milliseconds;
  return *TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         timeOfDay / static_cast<double>(kMillisecondsPerDay);
}

// Pads 0..9 with a zero and leaves larger numbers as they are.
std::string TwoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

[[noreturn]] void ThrowNotDateTime(std::string_view text) {
  throw ConvertError("'" + std::string(text) + "' is not a valid date and time");
}

// A reader of the digits and separators of a date-time text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  bool Take(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  int SkipBlanks() {
    int n = 0;
    while (Take(' ')) ++n;
    return n;
  }
  // A number of 1..maxDigits digits; digitCount receives how many.
  std::optional<int> Number(int maxDigits, int* digitCount = nullptr) {
    int value = 0, n = 0;
    while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      // More digits than maxDigits fails the whole number rather than stopping early, so "12345"
      // with a limit of 4 is rejected.
      if (++n > maxDigits) return std::nullopt;
      value = value * 10 + (text_[pos_++] - '0');
    }
    if (n == 0) return std::nullopt;
    if (digitCount != nullptr) *digitCount = n;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Hours and minutes are required and seconds are optional. Ranges are checked only after all parts
// are read. The result is the fraction of a day: 12:30 gives 45000 / 86400 = 0.5208333.
std::optional<TDateTime> ParseTime(Scanner& in) {
  const auto hour = in.Number(2);
  if (!hour || !in.Take(':')) return std::nullopt;
  const auto minute = in.Number(2);
  if (!minute) return std::nullopt;
  int second = 0;
  if (in.Take(':')) {
    const auto s = in.Number(2);
    if (!s) return std::nullopt;
    second = *s;
  }
  if (*hour > 23 || *minute > 59 || second > 59) return std::nullopt;
  return (*hour * 3600.0 + *minute * 60.0 + second) / 86400.0;
}

}  // namespace

// An empty function makes Now fall back to SystemNow.
void SetClock(DateTimeClock clock) { g_clock = std::move(clock); }

TDateTime Now() { return g_clock ? g_clock() : SystemNow(); }

// trunc rounds toward zero, the same way DayOf does for days before the epoch.
TDateTime Today() { return std::trunc(Now()); }

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  // The month is checked before DaysInMonth is called, so DaysInMonth's table index stays in
  // range.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<TDateTime>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Under the Gregorian rule, 1900 is not a leap year and 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

CalendarDate DecodeDate(TDateTime value) {
  const CivilDate date = CivilFromDays(DayOf(value) - kUnixEpochDay);
  return {static_cast<int>(date.year), date.month, date.day};
}

int DayOfWeek(TDateTime value) {
  // Day 0, 30 December 1899, was a Saturday.
  const std::int64_t weekday = (DayOf(value) + 6) % 7;
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday) + 1;
}

ShortDateFormat DateFormat() { return g_format.load(); }

void SetDateFormat(ShortDateFormat format) { g_format.store(format); }

void InitDateFormatFromLocale() {
  // The system locale is selected only long enough to read its date pattern.
  std::setlocale(LC_TIME, "");
  const std::string pattern = nl_langinfo(D_FMT);
  // Everything else formats dates on its own; keep the C library neutral.
  std::setlocale(LC_TIME, "C");
  std::string order;  // 'y', 'm', 'd' in the order the pattern writes them
  char separator = '\0';
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      // The first non-blank literal after a field becomes the separator. "%d.%m.%Y" yields the
      // order "dmy" and the separator '.'.
      if (separator == '\0' && pattern[i] != ' ' && !order.empty()) separator = pattern[i];
      continue;
    }
    // Skips the E and O modifiers and the '-' flag, so "%-d" and "%Ey" still reach their field
    // letter.
    while (++i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O' || pattern[i] == '-')) {
    }
    // A trailing lone '%' ends the scan.
    if (i == pattern.size()) break;
    switch (pattern[i]) {
      case 'd': case 'e': order += 'd'; break;
      case 'm': order += 'm'; break;
      case 'y': case 'Y': order += 'y'; break;
      // %D and %F each stand for a whole date, so they replace any order gathered so far.
      case 'D': order = "mdy"; separator = '/'; break;
      case 'F': order = "ymd"; separator = '-'; break;
      default: break;
    }
  }
  ShortDateFormat format;
  // Any other order, including an empty or partial one, keeps the default year-month-day. The
  // separator stays '-' unless the pattern supplied one.
  if (order.starts_with("mdy")) format.Order = DateOrder::MonthDayYear;
  if (order.starts_with("dmy")) format.Order = DateOrder::DayMonthYear;
  if (separator != '\0') format.Separator = separator;
  SetDateFormat(format);
}

std::string DateTimeToText(TDateTime value) {
  // Computed once: the day of 1 January of year 1, and the day after 31 December 9999.
  static const double kFirst = *TryEncodeDate(1, 1, 1);
  static const double kPastLast = *TryEncodeDate(9999, 12, 31) + 1;
  // The comparison is negated, so NaN also throws. The lower limit is one below kFirst because on
  // negative days the time of day is subtracted.
  if (!(value > kFirst - 1 && value < kPastLast)) ThrowNotDateTime(FormatGeneral(value));
  // The magnitude is rounded to milliseconds and then split into whole days and milliseconds of
  // the day. -1.25 gives 108000000 ms, which is day -1 at 06:00:00.
  const auto milliseconds = static_cast<std::int64_t>(std::llround(std::fabs(value) * kMillisecondsPerDay));
  const std::int64_t wholeDays = milliseconds / kMillisecondsPerDay;
  const std::int64_t day = value < 0 ? -wholeDays : wholeDays;
  const std::int64_t seconds = milliseconds % kMillisecondsPerDay / 1000;
  // Rounding to milliseconds can carry a value just below a limit onto the next day, so the day is
  // checked again.
  if (day < kFirst || day >= kPastLast) ThrowNotDateTime(FormatGeneral(value));
  const CivilDate date = CivilFromDays(day - kUnixEpochDay);
  std::string year = std::to_string(date.year);
  // Pads the year to four digits: 33 becomes "0033".
  year.insert(0, 4 - year.size(), '0');
  const ShortDateFormat format = DateFormat();
  const char s = format.Separator;
  std::string text;
  switch (format.Order) {
    case DateOrder::YearMonthDay: text = year + s + TwoDigits(date.month) + s + TwoDigits(date.day); break;
    case DateOrder::MonthDayYear: text = TwoDigits(date.month) + s + TwoDigits(date.day) + s + year; break;
    case DateOrder::DayMonthYear: text = TwoDigits(date.day) + s + TwoDigits(date.month) + s + year; break;
  }
  // Only whole seconds count, so a time of day under one second writes no time at all.
  if (seconds != 0)
    text += ' ' + TwoDigits(seconds / 3600) + ':' + TwoDigits(seconds / 60 % 60) + ':' + TwoDigits(seconds % 60);
  return text;
}

std::optional<TDateTime> TryParseDateTime(std::string_view text) {
  const ShortDateFormat format = DateFormat();
  Scanner in(text);
  in.SkipBlanks();
  // Three numbers of up to four digits each, separated by the format's separator.
  int parts[3] = {};
  int digitCounts[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !in.Take(format.Separator)) return std::nullopt;
    const auto n = in.Number(4, &digitCounts[i]);
    if (!n) return std::nullopt;
    parts[i] = *n;
  }
  // The positions of the parts are year 0, month 1, day 2 for YMD; month 0, day 1, year 2 for MDY;
  // and day 0, month 1, year 2 for DMY.
  const int yearIndex = format.Order == DateOrder::YearMonthDay ? 0 : 2;
  const int monthIndex = format.Order == DateOrder::DayMonthYear ? 1 : format.Order == DateOrder::MonthDayYear ? 0 : 1;
  const int dayIndex = 3 - yearIndex - monthIndex;
  if (digitCounts[monthIndex] > 2 || digitCounts[dayIndex] > 2) return std::nullopt;
  int year = parts[yearIndex];
  // A one- or two-digit year gets the clock year's hundreds added: with a clock year of 2345, "7"
  // becomes 2307.
  if (digitCounts[yearIndex] <= 2) {
    const auto today = static_cast<std::int64_t>(Today());
    year += static_cast<int>(CivilFromDays(today - kUnixEpochDay).year / 100 * 100);
  }
  auto date = TryEncodeDate(year, parts[monthIndex], parts[dayIndex]);
  if (!date) return std::nullopt;
  double timeOfDay = 0;
  // A time is read only after at least one blank. Trailing blanks alone are accepted.
  if (in.SkipBlanks() > 0 && !in.AtEnd()) {
    const auto time = ParseTime(in);
    if (!time) return std::nullopt;
    timeOfDay = *time;
    in.SkipBlanks();
  }
  // Any leftover text rejects the whole input.
  if (!in.AtEnd()) return std::nullopt;
  // Before the epoch the time of day is the magnitude of the fraction.
  return *date < 0 ? *date - timeOfDay : *date + timeOfDay;
}

TDateTime ParseDateTime(std::string_view text) {
  if (auto v = TryParseDateTime(text)) return *v;
  ThrowNotDateTime(text);
}
