/*
 * Tests TGridGeometry, which turns a TGridMetrics and an IGridRows row source into part
 * rectangles, cell and row rectangles, hit tests, visible row counts and scroll ranges. Each test
 * starts from Metrics(), changes a few fields, builds a geometry over a FakeRows, and checks a
 * table of cases against numbers traced by hand. With the defaults used here the header is 18
 * pixels high, rows are 16 pixels plus one for a grid line, and the indicator column is 12 wide.
 * FakeRows counts every height it is asked for, so a test can bound how many rows the geometry
 * reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gridview/core/GridGeometry.h"

namespace {

// Rows of given heights, counting how often a height is asked.
class FakeRows : public IGridRows {
 public:
  // With no heights the source has no rows, which the tests use wherever the geometry should not
  // need any row height.
  explicit FakeRows(std::vector<int> heights = {}) : heights_(std::move(heights)) {}
  static FakeRows Uniform(int count, int height) { return FakeRows(std::vector<int>(count, height)); }

  int RowCount() const override { return static_cast<int>(heights_.size()); }
  // The method is const, so the counter it bumps has to be mutable. at() throws for a row past the
  // vector, so any case that reads a row beyond the count fails instead of reading garbage.
  int RowHeight(int row) const override {
    ++asked;
    return heights_.at(static_cast<std::size_t>(row));
  }
  // Callers reset this before the call they want to measure, because every earlier height query is
  // counted too.
  mutable int asked = 0;

 private:
  std::vector<int> heights_;
};

// Builds a column span by its Index, its left pixel in unscrolled column space, and its width; the
// tests use Visible = false to check that hidden spans are skipped.
TColumnSpan Span(int index, int left, int width, bool visible = true) {
  TColumnSpan span;
  span.Index = index;
  span.Left = left;
  span.Width = width;
  span.Visible = visible;
  return span;
}

// 200 x 150 pixels, two columns of 80 and 70 pixels.
TGridMetrics Metrics(TGridOptions options) {
  TGridMetrics m;
  m.ClientWidth = 200;
  m.ClientHeight = 150;
  m.Options = options;
  m.ColumnCount = 2;
  // The sum of the two column widths, 80 + 70; hit tests and rectangles end at this right edge
  // unless the style or a wider client changes it.
  m.ColumnsWidth = 150;
  return m;
}

// Turning parts into names makes a failing EXPECT_STREQ print readable text; "?" covers a value
// that matches none of the listed parts.
const char* PartName(TGridPart part) {
  switch (part) {
    case gpNone: return "none";
    case gpData: return "data";
    case gpHeader: return "header";
    case gpInput: return "input";
    case gpFooter: return "footer";
    case gpIndicator: return "indicator";
  }
  return "?";
}

TEST(GridGeometry, HitTestTakesThePartsInOrderWithoutTheirLastPixelLines) {
  struct Case {
    TGridOptions options;
    TPoint point;
    TGridPart part;
  };
  // Parts are half-open, and a part's last pixel line belongs to no part; for example, with no
  // header (options 0) y 0 is already data.
  const Case cases[] = {
      // Header 0..18: its last line y = 17 belongs to no part.
      {goHeader, {20, 0}, gpHeader},
      {goHeader, {20, 16}, gpHeader},
      {goHeader, {20, 17}, gpNone},
      {goHeader, {20, 18}, gpData},
      {goHeader, {148, 50}, gpData},
      {goHeader, {149, 50}, gpNone},  // the columns end at 150
      {goHeader, {160, 50}, gpNone},
      {goHeader, {20, 148}, gpData},
      {goHeader, {20, 149}, gpNone},
      {0, {20, 0}, gpData},
      // Footer from 150 - (18 + 4) - 1 = 127.
      {goHeader | goFooter | goGrid, {20, 125}, gpData},
      {goHeader | goFooter | goGrid, {20, 126}, gpNone},
      {goHeader | goFooter | goGrid, {20, 127}, gpFooter},
      {goHeader | goFooter | goGrid, {20, 148}, gpFooter},
      {goHeader | goFooter | goGrid, {20, 149}, gpNone},
      // Input row 18..41 (16 + 6 + 1 high) between header and data.
      {goHeader | goInput | goGrid, {20, 18}, gpInput},
      {goHeader | goInput | goGrid, {20, 39}, gpInput},
      {goHeader | goInput | goGrid, {20, 40}, gpNone},
      {goHeader | goInput | goGrid, {20, 41}, gpData},
      {goInput, {20, 0}, gpInput},
      // The indicator column 0..12 moves everything else right.
      {goHeader | goIndicator, {5, 5}, gpIndicator},
      {goHeader | goIndicator, {5, 50}, gpIndicator},
      {goHeader | goIndicator, {11, 50}, gpNone},
      {goHeader | goIndicator, {12, 50}, gpData},
      {goHeader | goIndicator, {160, 10}, gpHeader},
      {goHeader | goIndicator, {161, 10}, gpNone},
      {goHeader, {5, 50}, gpData},
  };
  // Hit tests only need the part layout, so an empty row source is enough.
  const FakeRows rows;
  for (const Case& c : cases) {
    // The options are fixed when the geometry is built, so each case builds its own.
    const TGridGeometry geometry(Metrics(c.options), rows);
    EXPECT_STREQ(PartName(geometry.HitTest(c.point)), PartName(c.part))
        << "options " << c.options << " at " << c.point.X << ", " << c.point.Y;
  }
}

// In the slide style the header, footer and indicator options are ignored, and the whole client is
// data: x 199 lies past the 150 pixels of columns and y 149 is the last line, yet both are data.
TEST(GridGeometry, SlideStyleIsAllDataArea) {
  TGridMetrics m = Metrics(goHeader | goFooter | goIndicator);
  m.Style = gsSlides;
  const FakeRows rows;
  const TGridGeometry geometry(m, rows);
  EXPECT_EQ(geometry.DataArea(), Rect(0, 0, 200, 150));
  for (const TPoint p : {TPoint{0, 0}, TPoint{5, 149}, TPoint{199, 140}}) EXPECT_EQ(geometry.HitTest(p), gpData);
}

// The 12-pixel indicator shifts every part right, so each one spans 12..162, and the indicator
// itself spans the full 150-pixel height. The footer is 23 high: 150 - 127 = 18 + 4 + 1 with the
// grid.
TEST(GridGeometry, PartRectangles) {
  const FakeRows rows;
  const TGridGeometry all(Metrics(goHeader | goInput | goFooter | goIndicator | goGrid), rows);
  EXPECT_EQ(all.HeaderRect(), Rect(12, 0, 162, 18));
  EXPECT_EQ(all.InputRect(), Rect(12, 18, 162, 41));
  EXPECT_EQ(all.DataArea(), Rect(12, 41, 162, 127));
  EXPECT_EQ(all.FooterRect(), Rect(12, 127, 162, 150));
  EXPECT_EQ(all.IndicatorRect(), Rect(0, 0, 12, 150));
  // Columns wider than the client end at its edge.
  TGridMetrics wide = Metrics(goHeader);
  wide.ColumnsWidth = 500;
  wide.HorzPosition = 40;
  EXPECT_EQ(TGridGeometry(wide, rows).DataArea(), Rect(0, 18, 200, 150));
}

// The header clamps to 0 high, and the input row keeps only its fixed 6 pixels because there is no
// grid line here. The footer takes the last 4 pixels, so the data area ends at 146.
TEST(GridGeometry, NegativePartSizesCountAsZero) {
  TGridMetrics m = Metrics(goHeader | goInput | goFooter);
  m.HeaderSize = -5;
  m.InputSize = -30;
  m.RowSize = 0;
  const FakeRows rows;
  const TGridGeometry geometry(m, rows);
  EXPECT_EQ(geometry.HeaderRect(), Rect(0, 0, 150, 0));
  EXPECT_EQ(geometry.InputRect(), Rect(0, 0, 150, 6));
  EXPECT_EQ(geometry.DataArea(), Rect(0, 6, 150, 146));
  // The source is empty, so this height comes from RowSize alone: at() would throw if the geometry
  // asked FakeRows for row 0.
  EXPECT_EQ(geometry.RowHeight(0), 1);  // a row size below 1 counts as 1
  TGridMetrics slides = Metrics(0);
  slides.Style = gsSlides;
  slides.SlideSize = -80;
  const FakeRows three = FakeRows::Uniform(3, 16);
  // With each slide clamped to 1 pixel, three slides fit easily into 150 pixels, so there is
  // nothing to scroll.
  EXPECT_EQ(TGridGeometry(slides, three).VertScrollRange(), 0);  // a slide is at least 1 pixel high
}

TEST(GridGeometry, CellRectangles) {
  const FakeRows rows({30, 20});
  const TColumnSpan first = Span(0, 0, 80);
  const TColumnSpan second = Span(1, 80, 70);
  struct Case {
    const char* what;
    TGridOptions options;
    TGridLinesStyle lines;
    TColumnSpan column;
    int row;
    TGridPart part;
    TRect rect;
  };
  // Heights are 30 and 20 below an 18-pixel header: with the grid, row 1 starts at 18 + 30 + 1 =
  // 49, and without it at 48. Rows past the source use the 16-pixel default, so row 2 starts at 49
  // + 20 + 1 = 70 and ends at 86.
  const Case cases[] = {
      {"grid lines: a pixel less on the right", goHeader | goGrid, lsNormal, first, 0, gpData, Rect(0, 18, 79, 48)},
      {"horizontal lines only", goHeader | goGrid, lsHorizontalOnly, first, 0, gpData, Rect(0, 18, 80, 48)},
      {"no grid", goHeader, lsNormal, second, 1, gpData, Rect(80, 48, 150, 68)},
      {"with grid", goHeader | goGrid, lsNormal, second, 1, gpData, Rect(80, 49, 149, 69)},
      {"first row past the rows", goHeader | goGrid, lsNormal, first, 2, gpData, Rect(0, 70, 79, 86)},
      {"second row past the rows", goHeader | goGrid, lsNormal, first, 3, gpData, Rect(0, 87, 79, 103)},
      {"input cell", goHeader | goInput | goGrid, lsNormal, second, 0, gpInput, Rect(80, 18, 149, 34)},
  };
  for (const Case& c : cases) {
    TGridMetrics m = Metrics(c.options);
    m.LinesStyle = c.lines;
    EXPECT_EQ(TGridGeometry(m, rows).CellRect(c.column, c.row, c.part), c.rect) << c.what;
  }
  // HorzPosition 10 shifts every cell 10 pixels left. TopRow 1 puts row 1 right under the header
  // and row 0 above it, with a negative height offset.
  TGridMetrics scrolled = Metrics(goHeader);
  scrolled.HorzPosition = 10;
  scrolled.TopRow = 1;
  const TGridGeometry geometry(scrolled, rows);
  EXPECT_EQ(geometry.CellRect(first, 1), Rect(-10, 18, 70, 38));
  EXPECT_EQ(geometry.RowTop(0), 18 - 30);  // above the data area
  // The row ends where the scrolled columns end: 150 - 10 = 140.
  EXPECT_EQ(geometry.RowRect(1), Rect(0, 18, 140, 38));  // to the scrolled columns' right
}

// Each slide holds one row and is 81 pixels high with the grid. A cell is its column's SlideBounds
// offset inside the slide of its row, counted from TopRow.
TEST(GridGeometry, SlideCellIsItsColumnsBoundsInItsSlide) {
  TGridMetrics m = Metrics(goGrid);
  m.Style = gsSlides;
  m.TopRow = 1;
  const FakeRows rows = FakeRows::Uniform(5, 16);
  TColumnSpan column = Span(0, 0, 80);
  column.SlideBounds = Bounds(5, 5, 40, 20);
  const TGridGeometry geometry(m, rows);
  EXPECT_EQ(geometry.CellRect(column, 3), Rect(5, 167, 45, 187));  // 2 slides of 80 + 1 down
  // y 91 lies 10 pixels into the second shown slide, which is row 2, and x 10 falls inside the
  // bounds 5..45, so column 0 is hit.
  EXPECT_EQ(geometry.CellAtPoint({10, 81 + 10}, std::span(&column, 1)), (TGridCoord{0, 2}));
  // x 50 is right of the bounds 5..45, so no column is hit, but the row is still the top row's
  // slide.
  EXPECT_EQ(geometry.CellAtPoint({50, 10}, std::span(&column, 1)), (TGridCoord{-1, 1}));
}

// Range is the number of rows that do not fit, never below 0, and it is 0 when there are no
// columns. With client height 10 not even one row fits, so all 3 rows count as scroll range.
TEST(GridGeometry, VisibleRowsAndVerticalRange) {
  // Data area 132 pixels high; rows 16 + 1 pixels: 7 whole rows fit.
  struct Case {
    const char* what;
    int clientHeight;
    int rows;
    int columns;
    int visible;
    int range;
  };
  const Case cases[] = {
      {"no rows", 150, 0, 2, 7, 0},
      {"fewer rows than fit", 150, 3, 2, 7, 0},
      {"exact fit", 18 + 7 * 17, 7, 2, 7, 0},
      {"one row more than fits", 18 + 7 * 17, 8, 2, 7, 1},
      {"one pixel short of a fit", 18 + 7 * 17 - 1, 7, 2, 6, 1},
      {"no columns", 150, 20, 0, 7, 0},
      {"no room", 10, 3, 2, 0, 3},
  };
  for (const Case& c : cases) {
    TGridMetrics m = Metrics(goHeader | goGrid);
    m.ClientHeight = c.clientHeight;
    m.ColumnCount = c.columns;
    const FakeRows rows = FakeRows::Uniform(c.rows, 16);
    const TGridGeometry geometry(m, rows);
    EXPECT_EQ(geometry.VisibleRowCount(), c.visible) << c.what;
    EXPECT_EQ(geometry.VertScrollRange(), c.range) << c.what;
  }
}

TEST(GridGeometry, VisibleRowsOfDifferentHeightsFromTheTopRow) {
  TGridMetrics m = Metrics(goHeader);
  m.TopRow = 1;
  // Row 0 is skipped because counting starts at TopRow.
  const FakeRows rows({100, 60, 40, 30, 10});
  // 60 + 40 = 100 fit into 132, with 30 more 130 too, then the 10 no more.
  EXPECT_EQ(TGridGeometry(m, rows).VisibleRowCount(), 3);
}

// Range is ColumnsWidth minus the width left after the indicator: 300 - 188 = 112. The large
// change follows ClientWidth, not that remaining width: 200 gives 10, not 9.4. The cases fit one
// twentieth of the client, rounded half to even, as 250 → 12.5 → 12.
TEST(GridGeometry, HorizontalRangeAndSteps) {
  struct Case {
    TGridOptions options;
    int columnsWidth;
    int clientWidth;
    int range;
    int largeChange;
  };
  const Case cases[] = {
      {goHeader, 300, 200, 100, 10},
      {goHeader | goIndicator, 300, 200, 112, 10},
      {goHeader, 150, 200, 0, 10},
      {goHeader, 300, 250, 50, 12},  // 12.5 rounds to even
      {goHeader, 300, 270, 30, 14},  // 13.5 too
  };
  const FakeRows rows;
  for (const Case& c : cases) {
    TGridMetrics m = Metrics(c.options);
    m.ColumnsWidth = c.columnsWidth;
    m.ClientWidth = c.clientWidth;
    const TGridGeometry geometry(m, rows);
    EXPECT_EQ(geometry.HorzScrollRange(), c.range) << c.columnsWidth << " in " << c.clientWidth;
    EXPECT_EQ(geometry.HorzLargeChange(), c.largeChange) << c.clientWidth;
  }
  // 200 minus the 12-pixel indicator.
  TGridMetrics indicator = Metrics(goIndicator);
  EXPECT_EQ(TGridGeometry(indicator, rows).AvailableWidth(), 188);
  indicator.Style = gsSlides;
  // The slide style ignores the indicator, so the full client width is available.
  EXPECT_EQ(TGridGeometry(indicator, rows).AvailableWidth(), 200);
}

TEST(GridGeometry, CellAtPointTakesBothPixelsOfARowBoundaryApart) {
  // Rows 16 + 1 pixels from y 18: row 0 ends with its grid line at y 34.
  const std::vector<TColumnSpan> columns{Span(0, 0, 80), Span(2, 80, 50, false), Span(1, 80, 70)};
  const FakeRows rows = FakeRows::Uniform(3, 16);
  const TGridGeometry geometry(Metrics(goHeader | goGrid), rows);
  struct Case {
    TPoint point;
    TGridCoord cell;
  };
  // Rows are 18..34, 35..51 and 52..68, so y 69 is past the three rows. y 17 is the header, and x
  // 150 lies past the columns; each of these gives -1 on its own axis.
  const Case cases[] = {
      {{5, 18}, {0, 0}},    {{5, 34}, {0, 0}},     {{5, 35}, {0, 1}},   {{79, 68}, {0, 2}},
      {{80, 68}, {1, 2}},   {{149, 20}, {1, 0}},   {{150, 20}, {-1, 0}}, {{5, 69}, {0, -1}},
      {{5, 17}, {0, -1}},   {{5, 140}, {0, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geometry.CellAtPoint(c.point, columns), c.cell) << c.point.X << ", " << c.point.Y;
  }
  TGridMetrics scrolled = Metrics(goHeader | goGrid);
  scrolled.TopRow = 1;
  scrolled.HorzPosition = 30;
  // Scrolled by 30, x 50 lands on column pixel 80, which is column 1, and y 20 is the top row, 1.
  EXPECT_EQ(TGridGeometry(scrolled, rows).CellAtPoint({50, 20}, columns), (TGridCoord{1, 1}));
  EXPECT_EQ(TGridGeometry(scrolled, rows).ColumnAtX(49, columns), 0);
}

// Edges are at 80, at 140 (the fixed-size column, which never sizes), at 180 (hidden, ignored) and
// at 190. The zone is x 78..82 around the edge at 80. Unlike HitTest, the header's last line y 17
// still counts.
TEST(GridGeometry, SizingZoneIsTwoPixelsAroundARightEdgeInTheHeader) {
  TColumnSpan fixed = Span(1, 80, 60);
  fixed.FixedSize = true;
  const std::vector<TColumnSpan> columns{Span(0, 0, 80), fixed, Span(3, 140, 40, false), Span(2, 140, 50)};
  const FakeRows rows;
  struct Case {
    TPoint point;
    int column;
  };
  const Case cases[] = {
      {{77, 5}, -1}, {{78, 5}, 0}, {{80, 5}, 0}, {{82, 5}, 0}, {{83, 5}, -1},
      {{140, 5}, -1},  // the fixed-size column's edge
      {{190, 17}, 2},  {{190, 18}, -1},
  };
  const TGridGeometry geometry(Metrics(goHeader), rows);
  for (const Case& c : cases) EXPECT_EQ(geometry.SizingColumnAt(c.point, columns), c.column) << c.point.X;
  // Without a header there is no sizing zone.
  EXPECT_EQ(TGridGeometry(Metrics(0), rows).SizingColumnAt({80, 5}, columns), -1);
  TGridMetrics scrolled = Metrics(goHeader);
  scrolled.HorzPosition = 20;
  // Scrolled by 20, x 60 is column pixel 80, column 0's right edge.
  EXPECT_EQ(TGridGeometry(scrolled, rows).SizingColumnAt({60, 5}, columns), 0);
}

// With the grid each row is 17 pixels, so moving the top row from 0 to 3 shifts the content 51
// pixels up, which is negative.
TEST(GridGeometry, VerticalScrollMovesByRowsAndStopsCountingPastTheView) {
  const FakeRows rows = FakeRows::Uniform(1'000'000, 16);
  const TGridGeometry geometry(Metrics(goHeader | goGrid), rows);
  EXPECT_EQ(geometry.VertScrollPixels(0, 3), -51);
  EXPECT_EQ(geometry.VertScrollPixels(3, 0), 51);
  EXPECT_EQ(geometry.VertScrollPixels(5, 5), 0);
  // The earlier calls also counted heights; resetting the counter measures only the long jump.
  rows.asked = 0;
  const int jump = geometry.VertScrollPixels(0, 999'990);
  EXPECT_LE(jump, -132);  // at least the data area: the whole view is new
  // The view holds under 8 rows of 17 pixels, so the geometry stops summing once it passes the
  // data area and does not walk all the skipped rows.
  EXPECT_LE(rows.asked, 8);
}

}  // namespace
