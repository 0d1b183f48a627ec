/*
 * Computes the first day, cell rectangles and hit cell of a fixed 7 by 6 month page, and steps
 * months within the years a date can have.
 */
#include "gridview/core/MonthPage.h"

namespace month_page {

TDateTime FirstShownDay(int year, int month) {
  // A date that cannot be encoded counts as day 0.
  const TDateTime first = TryEncodeDate(year, month, 1).value_or(0);
  // The day of the week counts from 1 for Sunday, so this steps back to the Sunday.
  return first - (DayOfWeek(first) - 1);
}

TRect CellRect(int cell) {
  const int left = kLeft + kCellWidth * (cell % kColumns);
  const int top = kTop + kCellHeight * (cell / kColumns);
  return Rect(left, top, left + kCellWidth, top + kCellHeight);
}

TRect DayArea(int width, int height) { return Rect(14, 38, width - 14, height - 20); }

std::optional<int> CellAt(TPoint point, int width, int height) {
  constexpr TRect kCellsArea = Rect(kLeft, kTop, kLeft + kColumns * kCellWidth, kTop + kCells / kColumns * kCellHeight);
  if (!PtInRect(DayArea(width, height), point) || !PtInRect(kCellsArea, point)) return std::nullopt;
  // For example, the point (50, 60) lies in row 1 and column 2, which is cell 9.
  return (point.Y - kTop) / kCellHeight * kColumns + (point.X - kLeft) / kCellWidth;
}

void PreviousMonth(int& year, int& month) {
  if (year == 1 && month == 1) return;
  if (--month < 1) {
    month = 12;
    --year;
  }
}

void NextMonth(int& year, int& month) {
  if (year == 9999 && month == 12) return;
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

}  // namespace month_page
