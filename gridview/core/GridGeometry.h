#pragma once
#include <span>

#include "gridview/core/GridOptions.h"
#include "platform/core/Geometry.h"

// Where every part of a grid lies in its client area, worked out from its
// settings, its columns and its rows, and which part, cell or column border
// a point falls on. All values are client pixels.

// A cell by column (creation index) and row; -1 where there is none.
struct TGridCoord {
  int Col = -1;
  int Row = -1;
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// One column as the layout sees it. Left is where the column starts before
// horizontal scrolling, the indicator included.
struct TColumnSpan {
  int Index = 0;
  int Left = 0;
  int Width = 0;
  bool Visible = true;
  bool FixedSize = false;
  TRect SlideBounds;  // inside a slide (slide style)
};

// The rows as the layout asks for them.
class IGridRows {
 public:
  virtual ~IGridRows() = default;
  virtual int RowCount() const = 0;
  // The height of an existing row, without its grid line.
  virtual int RowHeight(int row) const = 0;
};

// The grid's settings and scroll state the layout depends on.
struct TGridMetrics {
  int ClientWidth = 0;
  int ClientHeight = 0;
  TGridOptions Options = goHeader;
  TGridStyle Style = gsReport;
  TGridLinesStyle LinesStyle = lsNormal;
  int HeaderSize = 18;
  int InputSize = 16;
  int RowSize = 16;
  int SlideSize = 80;
  int ColumnCount = 0;    // all columns, hidden ones included
  int ColumnsWidth = 0;   // the visible columns' widths together
  int HorzPosition = 0;   // pixels scrolled to the left
  int TopRow = 0;         // the first row shown
};

class TGridGeometry {
 public:
  static constexpr int kIndicatorWidth = 12;

  // Negative part sizes count as 0, a row size below 1 as 1, so that no
  // setting makes a part overlap another or a loop stall.
  TGridGeometry(const TGridMetrics& metrics, const IGridRows& rows);

  int TopRow() const { return m_.TopRow; }
  int HorzPosition() const { return m_.HorzPosition; }
  // 12 with the indicator column, else 0.
  int IndicatorWidth() const;
  // The grid line under every row and right of every cell: 1 with goGrid.
  int GridLine() const;

  TRect DataArea() const;
  TRect HeaderRect() const;
  TRect InputRect() const;
  TRect FooterRect() const;
  TRect IndicatorRect() const;
  // gpNone gives the client rectangle.
  TRect PartRect(TGridPart part) const;

  // The height of any row: its own for existing rows, RowSize beyond.
  int RowHeight(int row) const;
  // Rows above the top row lie above the data area.
  int RowTop(int row) const;
  // From x 0 to the data area's right, the grid line included.
  TRect RowRect(int row) const;
  // The cell's rectangle in the data part or the input part (gpInput),
  // without the grid lines; in slide style the column's slide rectangle.
  TRect CellRect(const TColumnSpan& column, int row, TGridPart part = gpData) const;
  // The data cell of the column in a report row whose top and height are
  // already known, as when rows are painted one after the other.
  TRect CellRectInRow(const TColumnSpan& column, int rowTop, int rowHeight) const;

  // Rows from the top row that fit whole into the data area; rows past the
  // last one count with RowSize.
  int VisibleRowCount() const;

  // Header, input row, data area, footer, indicator in this order, each
  // without its last pixel column and row; slide style is all data area.
  TGridPart HitTest(TPoint p) const;
  // The visible column over x and the row over y (-1 where there is none,
  // above or below the rows).
  TGridCoord CellAtPoint(TPoint p, std::span<const TColumnSpan> columns) const;
  // The first visible column over x; -1 when none.
  int ColumnAtX(int x, std::span<const TColumnSpan> columns) const;
  // In the header: the first visible column, not of fixed size, whose right
  // edge is within 2 pixels of the point; -1 when none.
  int SizingColumnAt(TPoint p, std::span<const TColumnSpan> columns) const;

  // The width left for auto-sized columns.
  int AvailableWidth() const;
  int HorzScrollRange() const;
  int VertScrollRange() const;
  // The horizontal bar's page step: 5 % of the client width.
  int HorzLargeChange() const;
  // How far the contents move when the top row changes: row heights with
  // their grid lines, negative downwards. A move of at least the data
  // area's height is given as at least that height: the whole area is new.
  int VertScrollPixels(int oldTop, int newTop) const;

 private:
  bool Has(TGridOption option) const { return (m_.Options & option) != 0; }
  int SlideStep() const;
  int ColumnsRight() const;
  int InputTop() const;
  int InputHeight() const;
  int FooterHeight() const;
  int RowStep(int row) const { return RowHeight(row) + GridLine(); }
  // The vertical grid line a cell leaves at its right: 1 or 0.
  int CellLineRight() const;

  TGridMetrics m_;
  const IGridRows& rows_;
};

// Whether a point lies in a part's rectangle as HitTest takes it: without
// the last pixel column and row.
bool PartContains(const TRect& part, TPoint p);
