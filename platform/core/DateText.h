#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A moment as the grid and the controls store it: whole days since
// 30 December 1899, the fraction the time of day. A negative value counts
// days before that date, its fraction still the time of day.
using TDateTime = double;

// The local clock. One process-wide source, the system's unless a test sets
// another; an empty function restores the system's.
using DateTimeClock = std::function<TDateTime()>;
void SetClock(DateTimeClock clock);
TDateTime Now();
TDateTime Today();  // Now at midnight

// The day of a calendar date (year 1..9999); nullopt for a date that does
// not exist.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);

// The calendar date of a moment's day (its time of day ignored).
struct CalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
CalendarDate DecodeDate(TDateTime value);
// 1 for Sunday up to 7 for Saturday.
int DayOfWeek(TDateTime value);
int DaysInMonth(int year, int month);

// How the locale writes a short date: the order of its parts and the
// character between them. One process-wide value, taken from the system
// locale at start-up; tests set it explicitly. Aligned to its size, so the
// atomic that holds it is read and written without a lock.
enum class DateOrder { YearMonthDay, MonthDayYear, DayMonthYear };
struct alignas(8) ShortDateFormat {
  DateOrder Order = DateOrder::YearMonthDay;
  char Separator = '-';
};
ShortDateFormat DateFormat();
void SetDateFormat(ShortDateFormat format);
void InitDateFormatFromLocale();

// The short date with a four-digit year and two-digit month and day; when
// the time of day has whole seconds, a blank and the 24-hour time
// "hh:mm:ss" follow. A value outside the years 1..9999 or not finite raises
// ConvertError "'<general text>' is not a valid date and time".
std::string DateTimeToText(TDateTime value);

// A short date in the locale's order and separator, optionally followed by
// blanks and a 24-hour time "h:mm" or "h:mm:ss". A year of one or two digits
// is one of the clock's current century. nullopt for anything else,
// including a date that does not exist.
std::optional<TDateTime> TryParseDateTime(std::string_view text);
// The same, raising ConvertError "'<text>' is not a valid date and time".
TDateTime ParseDateTime(std::string_view text);
