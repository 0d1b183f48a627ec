// How the grid core paints: rows and their cells, grid lines and the focus
// frame, headers, input row and footer, the strip right of the columns,
// the caption of an empty grid, slides, and the themed border.
#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "gridview/columns/ColumnElements.h"
#include "gridview/core/CalcProvider.h"
#include "gridview/core/ColorMixing.h"
#include "gridview/grid/CustomGridViewControl.h"
#include "gridview/painting/DrawProvider.h"
#include "gridview/painting/GraphicsProvider.h"
#include "gridview/painting/ThemesSupport.h"
#include "platform/QtGeometry.h"

namespace {

// The sorted column's cells are a shade darker.
TColor SortedTint(TColor color) { return BlendColors(clBlack, color, 10); }

// The frame of the themed border is this wide.
constexpr int kBorderWidth = 2;

}  // namespace

// --- Control paint -------------------------------------------------------------

void TCustomGridViewControl::Paint(Canvas& canvas) {
  if (columnSizing_) {
    FlipSizingLines(canvas);
    return;
  }
  QPainter& painter = canvas.Painter();
  const QRegion region = painter.hasClipping() ? painter.clipRegion() : QRegion(viewport()->rect());
  const bool focused = Focused();
  TPaintPass& pass = paint_.emplace(TPaintPass{region, Geometry(), ColumnSpans(), {}, focused});
  pass.PlaceOf.resize(pass.Spans.size());
  for (std::size_t place = 0; place < pass.Spans.size(); ++place) {
    pass.PlaceOf[static_cast<std::size_t>(pass.Spans[place].Index)] = static_cast<int>(place);
  }
  pass.RowCached = gridStyle_ == gsReport && !OnMeasuringRowHeight;
  pass.LastVisibleIndex = columns_->VisibleCount() - 1;
  // An exception from a handler must not leave the pass behind.
  struct PassEnd {
    std::optional<TPaintPass>& pass;
    ~PassEnd() { pass.reset(); }
  } end{paint_};
  if (gridStyle_ == gsSlides) {
    PaintSlides(canvas);
  } else {
    PaintReport(canvas);
    if (RowCount() == 0) PaintCaption(canvas);
  }
  if (OnPostDraw) OnPostDraw(*this, canvas);
}

// The sizing lines are drawn and taken away by inverting the picture left
// as it was when sizing began.
void TCustomGridViewControl::FlipSizingLines(Canvas& canvas) {
  canvas.Pen = TPen{clBlack};
  canvas.Pen.Mode = pmNot;
  for (int x : sizingLineFlips_) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, viewport()->height());
  }
  sizingLineFlips_.clear();
}

void TCustomGridViewControl::ClipTo(Canvas& canvas, const TRect& r) const {
  canvas.Painter().setClipRegion(paint_->Region & ToQRect(r));
}

void TCustomGridViewControl::ResetClip(Canvas& canvas) const { canvas.Painter().setClipRegion(paint_->Region); }

int TCustomGridViewControl::HeaderCaptionLeft(const TCustomColumn& column) const {
  currentDisplay_->Themed = ThemesAvailable() && enableVisualStyles_;
  return currentDisplay_->CaptionLeft(column);
}

// The strip right of the columns comes before the headers, so that the
// input row and the footer end in button faces across it.
void TCustomGridViewControl::PaintReport(Canvas& canvas) {
  PaintRows(canvas);
  TStyleDisplay& display = *currentDisplay_;
  display.Themed = ThemesAvailable() && enableVisualStyles_;
  display.TextRightToLeft = isRightToLeft();
  display.SetCanvas(canvas);
  PaintFiller(canvas);
  PaintHeaders(canvas);
}

// The strip right of the columns: the header's end themed when the grid's
// header style follows the theme, the rest in the grid's colour.
void TCustomGridViewControl::PaintFiller(Canvas& canvas) {
  const TGridGeometry& geometry = paint_->Geometry;
  const int right = geometry.IndicatorWidth() + columns_->TotalWidth() - HorzScrollBar().Position();
  const int width = viewport()->width();
  const int height = viewport()->height();
  if (right >= width) return;
  int top = 0;
  if (ThemesAvailable() && headerStyle_ == hsAuto && (options_ & goHeader)) {
    currentDisplay_->DrawHeaderFiller(Rect(right, 0, width, headerSize_));
    top = headerSize_;
  }
  canvas.FillRect(Rect(right, top, width, height), Color());
}

// One line of the grid's font, 4 pixels below the data area's top.
void TCustomGridViewControl::PaintCaption(Canvas& canvas) {
  canvas.Font = TFont(font());
  const int top = paint_->Geometry.DataArea().Top + 4;
  const TRect band = Rect(0, top, viewport()->width(), top + MetricsOf(canvas.Font).LineHeight);
  TGraphicsProvider::DrawSingleLine(canvas, band, caption_, isRightToLeft(), taCenter);
}

// --- Rows --------------------------------------------------------------------------

// Row by row from the top row down to the data area's bottom; slots below
// the last row are painted empty, so the grid lines run to the bottom.
void TCustomGridViewControl::PaintRows(Canvas& canvas) {
  TPaintPass& pass = *paint_;
  const TGridGeometry& geometry = pass.Geometry;
  const TRect data = geometry.DataArea();
  // The rows' indicator cells lie left of the data area.
  if ((pass.Region & ToQRect(Rect(0, data.Top, data.Right, data.Bottom))).isEmpty()) return;
  ClipTo(canvas, data);
  const int hpos = HorzScrollBar().Position();
  const int width = viewport()->width();
  const int rows = RowCount();
  for (int y = data.Top, row = TopRow(); y <= data.Bottom; ++row) {
    pass.Row = row;
    pass.RowTop = y;
    pass.RowHeight = geometry.RowHeight(row);
    for (const TColumnSpan& span : pass.Spans) {
      const int left = span.Left - hpos;
      if (!span.Visible || left > width || left + span.Width < 0) continue;
      const bool partial = y + pass.RowHeight > data.Bottom;
      if (row < rows && !(partial && HidePartialRows())) {
        PaintCell(canvas, span.Index, row);
      } else {
        PaintEmptyCell(canvas, span.Index, row);
      }
    }
    if (options_ & goIndicator) PaintRowIndicator(canvas, row);
    // A handler may measure a row 0 pixels high; the loop still moves on.
    y += std::max(pass.RowHeight + geometry.GridLine(), 1);
  }
  pass.Row = -1;
  if (options_ & goSelectFullRow) {
    ClipTo(canvas, data);
    DrawCurrentFocus(canvas);
  }
  ResetClip(canvas);
}

TRect TCustomGridViewControl::PaintCellRect(int col, int row) const {
  const TPaintPass& pass = *paint_;
  const TColumnSpan& span = pass.Spans[static_cast<std::size_t>(pass.PlaceOf[static_cast<std::size_t>(col)])];
  if (pass.RowCached && row == pass.Row) return pass.Geometry.CellRectInRow(span, pass.RowTop, pass.RowHeight);
  return pass.Geometry.CellRect(span, row);
}

TRect TCustomGridViewControl::CellClip(const TRect& r) const {
  const int line = paint_->Geometry.GridLine();
  return Rect(r.Left, r.Top, r.Right + line, std::min(r.Bottom + line, paint_->Geometry.DataArea().Bottom));
}

void TCustomGridViewControl::PaintCell(Canvas& canvas, int col, int row) {
  TCustomColumn& column = columns_->Items(col);
  TCellState state = 0;
  TColor gridColor = gridLinesColor_;
  bool defaultDrawing = true;
  const TRect r = PaintCellRect(col, row);
  if (!TCalcProvider::RectsIntersect(r, canvas.ClipBox())) return;
  canvas.Font = column.Font();
  TColor cellColor = GetCellBackground(col, row);
  TColumnDisplay* display = column.Display();
  const bool selected = CellDrawnSelected(col, row);
  if (selected) {
    state |= csSelected;
    if (appearanceOptions_ & aoBoldTextSelection) state |= csBoldTextSelection;
  }
  if (display) display->Selected = selected;
  if (Focused() && !(appearanceOptions_ & aoHideFocus)) state |= csFocused;
  if (OnCellColoring) OnCellColoring(*this, col, row, cellColor, gridColor, state);
  if ((appearanceOptions_ & aoIndicateSortedColumn) && column.Sorted() && !selected) cellColor = SortedTint(cellColor);
  ClipTo(canvas, CellClip(r));
  if ((options_ & goGrid) && gridStyle_ == gsReport) DrawGridLines(canvas, column, row, gridColor, r);
  if (OnDrawCellBackground) OnDrawCellBackground(*this, canvas, col, row, r, state, defaultDrawing);
  if (display) {
    display->SetCanvas(canvas);
    display->RightToLeft = isRightToLeft();
    display->CellRect = r;
    display->HighlightTextColor = highlightedTextColor_;
  }
  if (defaultDrawing) {
    canvas.Brush.Color = cellColor;
    canvas.Brush.Style = bsSolid;
    // The open editor covers the cell but its outermost pixels.
    if (editCell_ == TGridCoord{col, row}) {
      canvas.FrameRect(r);
    } else {
      canvas.FillRect(r);
    }
  }
  if (display) display->FocusedCell = col == CurrentCol() && row == CurrentRow();
  const TDrawingOptions drawing = column.DrawingOptions();
  if ((drawing == doNormal || drawing == doCustom) && PrepareCellFont(canvas, col, row, state) && display) {
    display->Draw();
  }
  if (drawing != doNormal && OnCustomDrawCell) OnCustomDrawCell(*this, canvas, col, row, r, state);
  if (!(options_ & goSelectFullRow) && col == CurrentCol() && row == CurrentRow()) DrawCurrentFocus(canvas);
  ResetClip(canvas);
}

void TCustomGridViewControl::PaintEmptyCell(Canvas& canvas, int col, int row) {
  const TCustomColumn& column = columns_->Items(col);
  TColor cellColor = Color();
  if ((appearanceOptions_ & aoIndicateSortedColumn) && column.Sorted()) cellColor = SortedTint(cellColor);
  TColor gridColor = gridLinesColor_;
  const TRect r = PaintCellRect(col, row);
  if (!TCalcProvider::RectsIntersect(r, canvas.ClipBox())) return;
  ClipTo(canvas, CellClip(r));
  if (OnCellColoring) OnCellColoring(*this, col, row, cellColor, gridColor, 0);
  if (options_ & goGrid) DrawGridLines(canvas, column, row, gridColor, r);
  canvas.FillRect(r, cellColor);
  ResetClip(canvas);
}

bool TCustomGridViewControl::PrepareCellFont(Canvas& canvas, int col, int row, TCellState state) {
  canvas.Font = columns_->Items(col).Font();
  canvas.Font.Color = GetCellTextColor(col, row);
  FormatCell(col, row, state, canvas.Font);
  if (state & csBoldTextSelection) canvas.Font.setBold(true);
  return true;
}

// Under the cell and at its right. The framed style draws the last row's
// bottom line and the last column's right line black.
void TCustomGridViewControl::DrawGridLines(Canvas& canvas, const TCustomColumn& column, int row, TColor gridColor,
                                           const TRect& r) {
  const bool framed = gridLinesStyle_ == lsFramed;
  canvas.Pen = TPen{framed && row == RowCount() - 1 ? clBlack : gridColor};
  canvas.MoveTo(r.Left, r.Bottom);
  canvas.LineTo(r.Right + 1, r.Bottom);
  if (gridLinesStyle_ == lsHorizontalOnly) return;
  const bool lastColumn = column.VisibleIndex() == paint_->LastVisibleIndex;
  canvas.Pen = TPen{framed && lastColumn && row < RowCount() ? clBlack : gridColor};
  canvas.MoveTo(r.Right, r.Top);
  canvas.LineTo(r.Right, r.Bottom);
}

// Beside the row being painted, within the data area's height.
void TCustomGridViewControl::PaintRowIndicator(Canvas& canvas, int row) {
  const TPaintPass& pass = *paint_;
  const TRect data = pass.Geometry.DataArea();
  const bool exists = row < RowCount();
  const bool marked = exists && !inputRowActive_ && (RowSelected(row) || row == CurrentRow());
  const int bottom = pass.RowTop + pass.RowHeight + pass.Geometry.GridLine();
  ClipTo(canvas, Rect(0, data.Top, TGridGeometry::kIndicatorWidth, data.Bottom));
  TDrawProvider::DrawIndicator(canvas, Rect(0, pass.RowTop, TGridGeometry::kIndicatorWidth, bottom), marked,
                               row == CurrentRow(), headerStyle_ == hsOldStyle);
  ResetClip(canvas);
}

// --- Focus frame ---------------------------------------------------------------------

TRect TCustomGridViewControl::FocusRect(const TGridGeometry& geometry) const {
  if (CurrentCol() < 0 || CurrentCol() >= columns_->Count() || CurrentRow() < 0 || CurrentRow() >= RowCount() ||
      CurrentRow() < geometry.TopRow()) {
    return {};
  }
  if (!(options_ & goSelectFullRow)) return geometry.CellRect(ColumnSpan(CurrentCol()), CurrentRow());
  const TRect data = geometry.DataArea();
  const int top = geometry.RowTop(CurrentRow());
  const int right = geometry.IndicatorWidth() + columns_->TotalWidth() - geometry.HorzPosition() -
                    geometry.GridLine();
  return Rect(data.Left, top, right, top + geometry.RowHeight(CurrentRow()));
}

// A solid highlight frame with aoAlphaBlendedSelection, else the dotted one.
void TCustomGridViewControl::DrawCurrentFocus(Canvas& canvas) {
  const TGridGeometry& geometry = paint_->Geometry;
  const TRect r = FocusRect(geometry);
  if (r.IsEmpty() || inputRowActive_ || !Focused() || (appearanceOptions_ & aoHideFocus)) return;
  if (!TCalcProvider::RectsIntersect(r, geometry.DataArea())) return;
  TGraphicsProvider::DrawFocus(canvas, r, (appearanceOptions_ & aoAlphaBlendedSelection) != 0);
}

// The frame's pixels moved with the contents by dx; where they lay before
// in the moved picture and where the frame belongs now both repaint.
void TCustomGridViewControl::InvalidateFocusFrame(int dx) {
  TGridMetrics before = Metrics();
  before.HorzPosition += dx;
  Invalidate(OffsetRect(FocusRect(TGridGeometry(before, *this)), dx, 0));
  if (dx != 0) Invalidate(FocusRect(Geometry()));
}

// --- Headers, input row and footer ----------------------------------------------------

void TCustomGridViewControl::PaintHeaders(Canvas& canvas) {
  const TGridGeometry& geometry = paint_->Geometry;
  TStyleDisplay& display = *currentDisplay_;
  const int hpos = HorzScrollBar().Position();
  const int width = viewport()->width();
  const TRect input = geometry.InputRect();
  const TRect footer = geometry.FooterRect();
  int x = geometry.IndicatorWidth();
  for (int place = 0; place < columns_->Count() && x - hpos < width; ++place) {
    const TCustomColumn& column = columns_->ByPosition(place);
    if (!column.Visible()) continue;
    const int left = x - hpos;
    x += column.Width();
    const int right = left + column.Width();
    if (right < 0) continue;
    if (options_ & goHeader) display.DrawHeader(column, Rect(left, 0, right, headerSize_));
    if (options_ & goInput) {
      // In the input row, the keyboard is in one column: only its cell is
      // highlighted.
      const bool current = inputRowActive_ && column.Index() == CurrentCol();
      display.DrawInputCell(column, Rect(left, input.Top, right, input.Bottom), current, Focused());
    }
    if (options_ & goFooter) {
      display.DrawFooterContent(column, Rect(left, footer.Top, right, footer.Bottom), (options_ & goGrid) != 0);
    }
  }
  const bool oldStyle = headerStyle_ == hsOldStyle;
  const int rest = std::max(x - hpos, geometry.IndicatorWidth());
  if (options_ & goInput) TGraphicsProvider::DrawButtonFace(canvas, Rect(rest, input.Top, width, input.Bottom), oldStyle);
  if (options_ & goFooter) {
    TGraphicsProvider::DrawButtonFace(canvas, Rect(rest, footer.Top, width, footer.Bottom), oldStyle);
  }
  if (!(options_ & goIndicator)) return;
  const int indicator = TGridGeometry::kIndicatorWidth;
  if (options_ & goInput) canvas.FillRect(Rect(0, input.Top, indicator, input.Bottom), Color());
  if (options_ & goFooter) display.DrawCornerCell(Rect(0, footer.Top, indicator, footer.Bottom));
  if (options_ & goHeader) display.DrawCornerCell(Rect(0, 0, indicator, headerSize_));
}

// --- Slides --------------------------------------------------------------------------

// Each row a block across the client, its cells at their columns' slide
// rectangles; the current row's block framed twice in the highlight.
void TCustomGridViewControl::PaintSlides(Canvas& canvas) {
  const int line = paint_->Geometry.GridLine();
  const int width = viewport()->width();
  const int height = viewport()->height();
  int y = 0;
  for (int row = TopRow(); row < RowCount();) {
    const TRect slide = Rect(0, y, width, y + slideSize_);
    ClipTo(canvas, Rect(0, y, width, y + slideSize_ + line));
    canvas.Font = TFont(font());
    canvas.FillRect(slide, Color());
    for (int place = 0; place < columns_->Count(); ++place) {
      const TCustomColumn& column = columns_->ByPosition(place);
      if (column.Visible()) PaintCell(canvas, column.Index(), row);
    }
    if (row == CurrentRow()) {
      canvas.Brush.Color = clHighlight;
      canvas.FrameRect(InflateRect(slide, -1, -1));
      canvas.FrameRect(InflateRect(slide, -2, -2));
    }
    y += slideSize_ + line;
    ++row;
    if (options_ & goGrid) {
      canvas.Pen = TPen{clBtnFace};
      canvas.MoveTo(0, y - 1);
      canvas.LineTo(width, y - 1);
    }
    if (y > height) break;
  }
  canvas.FillRect(Rect(0, y, width, height), Color());
}

// --- Border --------------------------------------------------------------------------

bool TCustomGridViewControl::ThemedBorder() const {
  return borderStyle_ == bsSingle && enableVisualStyles_ && ThemesAvailable();
}

// The theme's list frame over the two-pixel frame the widget drew.
void TCustomGridViewControl::PaintThemedBorder() {
  QPainter painter(this);
  painter.setClipRegion(QRegion(rect()) - QRegion(rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth,
                                                                  -kBorderWidth)));
  Canvas canvas(painter);
  ThemeServices::DrawThemedBackground(canvas, Rect(0, 0, width(), height()), "listview", 1, 0);
}

bool TCustomGridViewControl::event(QEvent* event) {
  const bool handled = TScrollView::event(event);
  if (event->type() == QEvent::Paint && ThemedBorder()) PaintThemedBorder();
  return handled;
}
