/*
 * Works out where each part of a grid lies and what a point falls on, from a copy of the grid's
 * metrics and a reference to its rows, so the rows object must outlive the geometry. The
 * constructor makes the sizes usable once; every other method is a const query built from the same
 * small helpers for the indicator width, grid line and part heights. In report style the header,
 * input row, data area and footer stack down between the indicator and the columns' right edge. In
 * slide style each row is a block of SlideSize plus the grid line, and the data area is the whole
 * client area. Row positions are summed row by row from the top row.
 */
#include "gridview/core/GridGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Rounding.h"

// The rectangle is shrunk by one pixel at its right and bottom before the test, so a part's last
// pixel column and row do not count as inside it.
bool PartContains(const TRect& part, TPoint p) { return PtInRect(Rect(part.Left, part.Top, part.Right - 1, part.Bottom - 1), p); }

TGridGeometry::TGridGeometry(const TGridMetrics& metrics, const IGridRows& rows) : m_(metrics), rows_(rows) {
  m_.HeaderSize = std::max(m_.HeaderSize, 0);
  m_.InputSize = std::max(m_.InputSize, 0);
  m_.SlideSize = std::max(m_.SlideSize, 0);
  // RowSize at least 1 means rows past the last one always add height, so the summing loops below
  // end.
  m_.RowSize = std::max(m_.RowSize, 1);
}

int TGridGeometry::IndicatorWidth() const { return Has(goIndicator) ? kIndicatorWidth : 0; }

int TGridGeometry::GridLine() const { return Has(goGrid) ? 1 : 0; }

// At least 1, so the divisions by the step never divide by zero; for example, SlideSize 80 with
// goGrid gives 81.
int TGridGeometry::SlideStep() const { return std::max(m_.SlideSize + GridLine(), 1); }

int TGridGeometry::ColumnsRight() const {
  // Where the columns end on screen, capped at the client width: ColumnsWidth 300, scrolled 50,
  // with the indicator gives 262.
  return std::min(m_.ColumnsWidth - m_.HorzPosition + IndicatorWidth(), m_.ClientWidth);
}

int TGridGeometry::InputTop() const { return Has(goHeader) ? m_.HeaderSize : 0; }

// For example, InputSize 16 with goGrid gives 16 + 6 + 1 = 23; the footer works the same way with
// 4.
int TGridGeometry::InputHeight() const { return m_.InputSize + 6 + GridLine(); }

int TGridGeometry::FooterHeight() const { return m_.HeaderSize + 4 + GridLine(); }

TRect TGridGeometry::DataArea() const {
  if (m_.Style == gsSlides) return Rect(0, 0, m_.ClientWidth, m_.ClientHeight);
  // With a header of 18 and that input row, the data area starts at y 41.
  const int top = (Has(goHeader) ? m_.HeaderSize : 0) + (Has(goInput) ? InputHeight() : 0);
  const int bottom = Has(goFooter) ? m_.ClientHeight - FooterHeight() : m_.ClientHeight;
  return Rect(IndicatorWidth(), top, ColumnsRight(), bottom);
}

TRect TGridGeometry::HeaderRect() const { return Rect(IndicatorWidth(), 0, ColumnsRight(), m_.HeaderSize); }

TRect TGridGeometry::InputRect() const {
  return Rect(IndicatorWidth(), InputTop(), ColumnsRight(), InputTop() + InputHeight());
}

TRect TGridGeometry::FooterRect() const {
  return Rect(IndicatorWidth(), m_.ClientHeight - FooterHeight(), ColumnsRight(), m_.ClientHeight);
}

TRect TGridGeometry::IndicatorRect() const { return Rect(0, 0, kIndicatorWidth, m_.ClientHeight); }

TRect TGridGeometry::PartRect(TGridPart part) const {
  switch (part) {
    case gpData: return DataArea();
    case gpHeader: return HeaderRect();
    case gpInput: return InputRect();
    case gpFooter: return FooterRect();
    case gpIndicator: return IndicatorRect();
    case gpNone: break;
  }
  // gpNone, and any value not listed, gives the whole client rectangle.
  return Rect(0, 0, m_.ClientWidth, m_.ClientHeight);
}

int TGridGeometry::RowHeight(int row) const {
  return row >= 0 && row < rows_.RowCount() ? rows_.RowHeight(row) : m_.RowSize;
}

int TGridGeometry::RowTop(int row) const {
  if (m_.Style == gsSlides) return (row - m_.TopRow) * SlideStep();
  int y = DataArea().Top;
  // Only one of the two loops runs: rows below the top row add steps, rows above it take them
  // away.
  for (int r = m_.TopRow; r < row; ++r) y += RowStep(r);
  for (int r = row; r < m_.TopRow; ++r) y -= RowStep(r);
  return y;
}

TRect TGridGeometry::RowRect(int row) const {
  const int top = RowTop(row);
  return Rect(0, top, DataArea().Right, top + RowStep(row));
}

TRect TGridGeometry::CellRect(const TColumnSpan& column, int row, TGridPart part) const {
  if (m_.Style == gsSlides) return OffsetRect(column.SlideBounds, 0, RowTop(row));
  if (part == gpInput) {
    const int left = column.Left - m_.HorzPosition;
    // The cell is InputSize high, leaving out the padding and line that InputHeight adds.
    return Rect(left, InputTop(), left + column.Width - CellLineRight(), InputTop() + m_.InputSize);
  }
  return CellRectInRow(column, RowTop(row), RowHeight(row));
}

TRect TGridGeometry::CellRectInRow(const TColumnSpan& column, int rowTop, int rowHeight) const {
  const int left = column.Left - m_.HorzPosition;
  return Rect(left, rowTop, left + column.Width - CellLineRight(), rowTop + rowHeight);
}

int TGridGeometry::CellLineRight() const { return Has(goGrid) && m_.LinesStyle != lsHorizontalOnly ? 1 : 0; }

int TGridGeometry::VisibleRowCount() const {
  if (m_.Style == gsSlides) return m_.ClientHeight / SlideStep();
  const int height = DataArea().Height();
  int count = 0;
  // The loop goes on past the last row with RowSize and stops at the first row that would not fit
  // whole: a height of 100 with steps of 17 gives 5 rows.
  for (int r = m_.TopRow, sum = 0;; ++r) {
    const int step = std::max(RowStep(r), 0);
    if (sum + step > height) break;
    sum += step;
    ++count;
  }
  return count;
}

TGridPart TGridGeometry::HitTest(TPoint p) const {
  if (m_.Style == gsSlides) return gpData;
  // The first part in this order that holds the point wins.
  if (Has(goHeader) && PartContains(HeaderRect(), p)) return gpHeader;
  if (Has(goInput) && PartContains(InputRect(), p)) return gpInput;
  if (PartContains(DataArea(), p)) return gpData;
  if (Has(goFooter) && PartContains(FooterRect(), p)) return gpFooter;
  if (Has(goIndicator) && PartContains(IndicatorRect(), p)) return gpIndicator;
  return gpNone;
}

TGridCoord TGridGeometry::CellAtPoint(TPoint p, std::span<const TColumnSpan> columns) const {
  if (m_.Style == gsSlides) {
    const int step = SlideStep();
    // The remainder places the point inside its slide and the quotient gives the row: with a step
    // of 81, y 100 is row TopRow + 1 at slide y 19.
    const TPoint inSlide{p.X, p.Y % step};
    int col = -1;
    for (const TColumnSpan& c : columns) {
      if (c.Visible && PtInRect(c.SlideBounds, inSlide)) {
        col = c.Index;
        break;
      }
    }
    return {col, m_.TopRow + p.Y / step};
  }
  const TRect data = DataArea();
  int row = -1;
  if (p.Y >= data.Top && p.Y < data.Bottom) {
    // Only existing rows are found, and a row owns the grid line below it; a point below the last
    // row keeps -1.
    for (int r = m_.TopRow, top = data.Top; r < rows_.RowCount() && top < data.Bottom; ++r) {
      top += RowStep(r);
      if (p.Y < top) {
        row = r;
        break;
      }
    }
  }
  return {ColumnAtX(p.X, columns), row};
}

int TGridGeometry::ColumnAtX(int x, std::span<const TColumnSpan> columns) const {
  for (const TColumnSpan& c : columns) {
    const int left = c.Left - m_.HorzPosition;
    if (c.Visible && x >= left && x < left + c.Width) return c.Index;
  }
  return -1;
}

int TGridGeometry::SizingColumnAt(TPoint p, std::span<const TColumnSpan> columns) const {
  if (m_.Style == gsSlides || !Has(goHeader) || p.Y < 0 || p.Y >= m_.HeaderSize) return -1;
  for (const TColumnSpan& c : columns) {
    // The right edge on screen lies at Left + Width - HorzPosition; a 5-pixel band around it
    // counts.
    if (c.Visible && !c.FixedSize && std::abs(c.Left + c.Width - m_.HorzPosition - p.X) <= 2) return c.Index;
  }
  return -1;
}

int TGridGeometry::AvailableWidth() const {
  return m_.ClientWidth - (m_.Style == gsReport && Has(goIndicator) ? kIndicatorWidth : 0);
}

int TGridGeometry::HorzScrollRange() const {
  // For example, columns 500 wide in a 400-wide client with the indicator give 500 - 388 = 112.
  return std::max(m_.ColumnsWidth - (m_.ClientWidth - IndicatorWidth()), 0);
}

int TGridGeometry::VertScrollRange() const {
  if (m_.Style == gsSlides) return std::max(rows_.RowCount() - m_.ClientHeight / SlideStep(), 0);
  // A grid without columns does not scroll vertically.
  if (m_.ColumnCount == 0) return 0;
  return std::max(rows_.RowCount() - VisibleRowCount(), 0);
}

// Rounded half to even: a width of 250 gives 12, and 270 gives 14.
int TGridGeometry::HorzLargeChange() const { return static_cast<int>(RoundHalfEven(m_.ClientWidth * 0.05)); }

int TGridGeometry::VertScrollPixels(int oldTop, int newTop) const {
  if (m_.Style == gsSlides) {
    // The product is taken in long long before the clamp, so a far jump cannot overflow int.
    const long long pixels = static_cast<long long>(oldTop - newTop) * SlideStep();
    return static_cast<int>(std::clamp<long long>(pixels, -m_.ClientHeight, m_.ClientHeight));
  }
  const int limit = DataArea().Height();
  const int sign = newTop > oldTop ? -1 : 1;
  int sum = 0;
  // The steps of the rows between the two top rows are summed; the sum stops once it reaches the
  // data height, so a long jump costs at most about one screen of rows.
  for (int r = std::min(oldTop, newTop); r < std::max(oldTop, newTop) && sum < limit; ++r) sum += RowStep(r);
  return sign * sum;
}
