#pragma once
#include <optional>

#include "platform/core/DateText.h"
#include "platform/core/Geometry.h"

// The page of a month in the date popup: 6 weeks of 7 days, Sunday first,
// starting with the days of the month before and ending with those of the
// month after. Cell k lies in column k mod 7 and row k div 7.
namespace month_page {

inline constexpr int kCells = 42;
inline constexpr int kColumns = 7;
inline constexpr int kLeft = 14;
inline constexpr int kTop = 36;
inline constexpr int kCellWidth = 17;
inline constexpr int kCellHeight = 15;
// The caption strip above the header, where a release selects nothing.
inline constexpr int kCaptionHeight = 19;

// The first day the page shows: day 1 when the month begins on a Sunday,
// else the Sunday before it. Cell k shows this day + k. The year lies in
// 1..9999 and the month in 1..12.
TDateTime FirstShownDay(int year, int month);

// (14 + 17c, 36 + 15r)-(31 + 17c, 51 + 15r).
TRect CellRect(int cell);

// Where a press starts choosing a day: (14, 38)-(width - 14, height - 20).
TRect DayArea(int width, int height);

// The cell under a point of a popup of that size: only a point in the day
// area and on one of the 42 cells; the day area reaches right of and below
// them, where no day is shown.
std::optional<int> CellAt(TPoint point, int width, int height);

// The month before and after, across the turn of the year; never before
// January of year 1 nor past December of 9999, the years a date can have.
void PreviousMonth(int& year, int& month);
void NextMonth(int& year, int& month);

}  // namespace month_page
