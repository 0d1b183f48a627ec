#include "gridview/core/MonthPage.h"

#include <gtest/gtest.h>

#include <optional>

#include "gridview/core/PopupPlacement.h"

namespace {

using namespace month_page;

CalendarDate Cell(int year, int month, int cell) { return DecodeDate(FirstShownDay(year, month) + cell); }

TEST(MonthPage, ThePageOfAMonthStartingOnEachWeekday) {
  struct Case {
    int year, month;
    int weekday;  // of the first, 1 Sunday
    CalendarDate first, last;
  };
  const Case cases[] = {
      {2023, 1, 1, {2023, 1, 1}, {2023, 2, 11}},
      {2023, 5, 2, {2023, 4, 30}, {2023, 6, 10}},
      {2023, 8, 3, {2023, 7, 30}, {2023, 9, 9}},
      {2023, 2, 4, {2023, 1, 29}, {2023, 3, 11}},
      {2023, 6, 5, {2023, 5, 28}, {2023, 7, 8}},
      {2023, 9, 6, {2023, 8, 27}, {2023, 10, 7}},
      {2023, 4, 7, {2023, 3, 26}, {2023, 5, 6}},
      {2024, 1, 2, {2023, 12, 31}, {2024, 2, 10}},  // across the turn of the year
      {2023, 12, 6, {2023, 11, 26}, {2024, 1, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayOfWeek(*TryEncodeDate(c.year, c.month, 1)), c.weekday) << c.year << "-" << c.month;
    EXPECT_EQ(Cell(c.year, c.month, 0), c.first) << c.year << "-" << c.month;
    EXPECT_EQ(Cell(c.year, c.month, c.weekday - 1), (CalendarDate{c.year, c.month, 1})) << c.year << "-" << c.month;
    EXPECT_EQ(Cell(c.year, c.month, kCells - 1), c.last) << c.year << "-" << c.month;
  }
}

TEST(MonthPage, AFebruaryOfACommonYearStartingOnSundayFillsFourRows) {
  for (int cell = 0; cell < 28; ++cell) EXPECT_EQ(Cell(2015, 2, cell), (CalendarDate{2015, 2, cell + 1}));
  for (int cell = 28; cell < kCells; ++cell) EXPECT_EQ(Cell(2015, 2, cell), (CalendarDate{2015, 3, cell - 27}));
}

// Day by day, the page agrees with the cell rule: with w the weekday of the
// first and n the month's length, cell i before w - 1 counts back from the
// end of the month before, up to n + w - 2 shows day i - w + 2, and the rest
// the days of the month after.
TEST(MonthPage, EveryCellAgreesWithTheCellRule) {
  for (int year : {2023, 2024}) {
    for (int month = 1; month <= 12; ++month) {
      const int w = DayOfWeek(*TryEncodeDate(year, month, 1));
      const int n = DaysInMonth(year, month);
      int previousYear = year, previousMonth = month;
      PreviousMonth(previousYear, previousMonth);
      const int previousDays = DaysInMonth(previousYear, previousMonth);
      for (int i = 0; i < kCells; ++i) {
        const int day = i < w - 1 ? previousDays - (w - 2 - i) : i + 2 <= n + w ? i - w + 2 : i - (w + n) + 2;
        EXPECT_EQ(Cell(year, month, i).Day, day) << year << "-" << month << " cell " << i;
      }
    }
  }
}

TEST(MonthPage, TheMonthsBeforeAndAfterAcrossYearsWithinTheCalendar) {
  struct Case {
    int year, month, previousYear, previousMonth, nextYear, nextMonth;
  };
  const Case cases[] = {
      {2024, 1, 2023, 12, 2024, 2},
      {2024, 12, 2024, 11, 2025, 1},
      {1, 1, 1, 1, 1, 2},
      {9999, 12, 9999, 11, 9999, 12},
  };
  for (const Case& c : cases) {
    int y = c.year, m = c.month;
    PreviousMonth(y, m);
    EXPECT_EQ(y * 100 + m, c.previousYear * 100 + c.previousMonth) << c.year << "-" << c.month;
    y = c.year, m = c.month;
    NextMonth(y, m);
    EXPECT_EQ(y * 100 + m, c.nextYear * 100 + c.nextMonth) << c.year << "-" << c.month;
  }
}

TEST(MonthPage, APointSelectsOnlyTheCellsShown) {
  constexpr int kWidth = 151, kHeight = 163;
  struct Case {
    TPoint point;
    std::optional<int> cell;
  };
  const Case cases[] = {
      {{14, 38}, 0},
      {{30, 50}, 0},
      {{31, 50}, 1},
      {{132, 40}, 6},
      {{14, 51}, 7},
      {{132, 125}, 41},
      {{13, 40}, std::nullopt},
      {{14, 37}, std::nullopt},  // above the day area, though on the first row
      // Right of the cells and below them the day area goes on; no day is
      // shown there.
      {{133, 40}, std::nullopt},
      {{136, 40}, std::nullopt},
      {{137, 40}, std::nullopt},
      {{20, 126}, std::nullopt},
      {{20, 142}, std::nullopt},
      {{135, 130}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(c.point, kWidth, kHeight), c.cell) << c.point.X << "," << c.point.Y;
  }
  EXPECT_EQ(CellRect(0), Rect(14, 36, 31, 51));
  EXPECT_EQ(CellRect(41), Rect(116, 111, 133, 126));
  EXPECT_EQ(DayArea(kWidth, kHeight), Rect(14, 38, 137, 143));
}

TEST(PopupPlacement, APopupThatWouldStickOutMovesLeftNeverPastZero) {
  constexpr int kScreen = 1280;
  struct Case {
    int x, width, left;
  };
  const Case cases[] = {
      {kScreen - 50, 200, kScreen - 201},
      {100, 200, 100},
      {kScreen - 200, 200, kScreen - 200},  // just fits
      {kScreen - 199, 200, kScreen - 201},
      {50, 2000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupLeft(c.x, c.width, kScreen), c.left) << c.x << " " << c.width;
}

}  // namespace
