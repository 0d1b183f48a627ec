/*
 * Holds the grid's settings, layout and repainting on top of TScrollView. Each setter returns on
 * an unchanged value and otherwise invalidates what it touches; those that move parts go through
 * LayoutChanged, which repaints the client, places the editor and updates both bars. Geometry is
 * rebuilt on each call from Metrics, a snapshot of settings, viewport size and scroll state, and
 * from ColumnSpans in display order. Hit tests and cell rectangles come from it. All repainting
 * goes through Invalidate, and the column collection reports its changes back through
 * ColumnChanged, ColumnsChanged and ColumnsRealigned.
 */
#include "gridview/grid/CustomGridViewControl.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

#include "gridview/core/ColorMixing.h"
#include "gridview/core/SelectionLook.h"
#include "gridview/editors/CellEditor.h"
#include "platform/QtGeometry.h"

namespace {

// bsSingle draws a sunken panel frame, and every other style draws none.
int FrameStyleOf(TBorderStyle style) { return style == bsSingle ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame; }

}  // namespace

TCustomGridViewControl::TCustomGridViewControl(QWidget* parent)
    : TScrollView(parent),
      columns_(std::make_unique<TColumns>(*this)),
      defaultDisplay_(*this),
      flatDisplay_(*this),
      oldDisplay_(*this),
      currentDisplay_(&defaultDisplay_) {
  setFrameStyle(FrameStyleOf(borderStyle_));
  // Every focus change in the application reaches FocusMoved, whichever widgets it involves.
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
}

// The focus still moves while the window's parts are taken down, after the
// grid is gone.
TCustomGridViewControl::~TCustomGridViewControl() { disconnect(focusWatch_); }

// --- Settings ---------------------------------------------------------------

// The border's look follows these two as well as the cells'.
void TCustomGridViewControl::SetAppearanceOptions(TAppearanceOptions options) {
  if (options == appearanceOptions_) return;
  appearanceOptions_ = options;
  // update() repaints the frame around the viewport and InvalidateClient repaints the cells.
  update();
  InvalidateClient();
}

void TCustomGridViewControl::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  setFrameStyle(FrameStyleOf(style));
}

void TCustomGridViewControl::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // The repaint covers the data area's band, widened to the viewport's right edge so the empty
  // strip right of the columns is included.
  TRect band = Geometry().DataArea();
  band.Right = viewport()->width();
  Invalidate(band);
}

void TCustomGridViewControl::SetEnableVisualStyles(bool enable) {
  if (enable == enableVisualStyles_) return;
  enableVisualStyles_ = enable;
  update();
  InvalidateClient();
}

void TCustomGridViewControl::SetGridStyle(TGridStyle style) {
  if (style == gridStyle_) return;
  gridStyle_ = style;
  // In slides mode no editor stays open and the input row goes inactive before the layout changes.
  if (style == gsSlides) {
    CloseEditor();
    SetInputRowActive(false);
  }
  LayoutChanged();
}

void TCustomGridViewControl::SetGridLinesColor(TColor color) {
  if (color == gridLinesColor_) return;
  gridLinesColor_ = color;
  InvalidateClient();
}

void TCustomGridViewControl::SetGridLinesStyle(TGridLinesStyle style) {
  if (style == gridLinesStyle_) return;
  gridLinesStyle_ = style;
  InvalidateClient();
}

void TCustomGridViewControl::SetHeaderSize(int size) {
  if (size == headerSize_) return;
  headerSize_ = size;
  LayoutChanged();
}

void TCustomGridViewControl::SetHeaderStyle(THeaderStyle style) {
  if (style == headerStyle_) return;
  headerStyle_ = style;
  switch (style) {
    case hsAuto: currentDisplay_ = &defaultDisplay_; break;
    case hsFlatBorders: currentDisplay_ = &flatDisplay_; break;
    case hsOldStyle: currentDisplay_ = &oldDisplay_; break;
  }
  InvalidateClient();
}

void TCustomGridViewControl::SetHideScrollBar(bool hide) {
  if (hide == hideScrollBar_) return;
  hideScrollBar_ = hide;
  InvalidateClient();
  UpdateVertScrollBar();
}

void TCustomGridViewControl::SetHighlightedTextColor(TColor color) {
  if (color == highlightedTextColor_) return;
  highlightedTextColor_ = color;
  RepaintSelection();
}

void TCustomGridViewControl::SetInputSize(int size) {
  if (size == inputSize_) return;
  inputSize_ = size;
  LayoutChanged();
}

void TCustomGridViewControl::SetOptions(TGridOptions options) {
  if (options == options_) return;
  // The XOR finds the changed bits. Only a change of goIndicator moves the columns' lefts, because
  // the indicator takes room at the left (see DataAreaLeft).
  const bool indicatorChanged = ((options ^ options_) & goIndicator) != 0;
  options_ = options;
  if (indicatorChanged) columns_->UpdateLefts(false);
  LayoutChanged();
}

void TCustomGridViewControl::SetRowSize(int size) {
  // Sizes below 1 are ignored. Only the row-bearing parts repaint, and the editor moves with its
  // cell.
  if (size < 1 || size == rowSize_) return;
  rowSize_ = size;
  InvalidatePart(gpData);
  InvalidatePart(gpInput);
  InvalidatePart(gpIndicator);
  PlaceEditor();
}

void TCustomGridViewControl::SetSlideSize(int size) {
  if (size == slideSize_) return;
  slideSize_ = size;
  LayoutChanged();
}

// Every part may have moved: the client repaints, and the bars follow the
// data area's new size.
void TCustomGridViewControl::LayoutChanged() {
  InvalidateClient();
  PlaceEditor();
  UpdateBars(true, true);
}

// --- Rows and cells ---------------------------------------------------------

int TCustomGridViewControl::RowHeight(int) const { return rowSize_; }

TColor TCustomGridViewControl::GetCellBackground(int col, int row) const {
  // Unselected cells use their own colour. Selected cells use button face without focus and
  // highlight with focus, or, with aoAlphaBlendedSelection, the grid colour mixed with highlight
  // at 0.25.
  if (!CellDrawnSelected(col, row)) return GetCellColor(col, row);
  if (!Focused()) return clBtnFace;
  if (!(appearanceOptions_ & aoAlphaBlendedSelection)) return clHighlight;
  return MixColors(Color(), clHighlight, 0.25);
}

TColor TCustomGridViewControl::GetCellTextColor(int col, int row) const {
  // Selected text takes the highlighted colour only while focused; otherwise it takes the column's
  // font colour, even on the button-face selection.
  if (CellDrawnSelected(col, row) && Focused()) return highlightedTextColor_;
  return columns_->Items(col).Font().Color;
}

bool TCustomGridViewControl::CellDrawnSelected(int col, int row) const {
  // Every input of the decision is gathered into TSelectionLook, and DrawnAsSelected makes the
  // call.
  TSelectionLook look;
  look.InputRowActive = inputRowActive_;
  look.DontHighlight = (columns_->Items(col).Options() & coDontHighlight) != 0;
  look.Edited = editCell_ == TGridCoord{col, row};
  look.Focused = Focused();
  look.HideSelection = (appearanceOptions_ & aoHideSelection) != 0;
  look.IndicateSelectedCell = (appearanceOptions_ & aoIndicateSelectedCell) != 0;
  look.FullRow = (options_ & goSelectFullRow) != 0;
  look.RowSelected = RowSelected(row);
  look.Current = col == CurrentCol() && row == CurrentRow();
  return DrawnAsSelected(look);
}

void TCustomGridViewControl::FormatCell(int, int, TCellState, TFont&) {}

int TCustomGridViewControl::SelectedRowCount() const {
  int count = 0;
  // Visits every row, so the cost grows with RowCount.
  for (int row = 0; row < RowCount(); ++row) count += RowSelected(row) ? 1 : 0;
  return count;
}

// On the grid, its client, or the cell editor open inside it; a paint asks
// once, as it begins.
bool TCustomGridViewControl::Focused() const {
  // During a paint the value taken as the paint began is reused, so all cells of one paint are
  // coloured alike.
  if (paint_) return paint_->Focused;
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  if (focus == this || focus == viewport()) return true;
  // A focused descendant counts only when it is a TCellEditor; any other child widget leaves the
  // grid unfocused.
  return isAncestorOf(focus) && dynamic_cast<const TCellEditor*>(focus) != nullptr;
}

void TCustomGridViewControl::EndUpdate() {
  // An EndUpdate with no update open does nothing. Only the call that brings the count to zero
  // repaints, so two nested updates repaint the data area and the vertical bar once.
  if (updateCount_ == 0) return;
  if (--updateCount_ > 0) return;
  InvalidatePart(gpData);
  UpdateVertScrollBar();
}

void TCustomGridViewControl::SortColumn(TCustomColumn& column, bool) {
  // Only a sortable column closes the editor.
  if (column.Options() & coCanSort) CloseEditor();
}

// --- Layout -----------------------------------------------------------------

TGridGeometry TCustomGridViewControl::Geometry() const { return TGridGeometry(Metrics(), *this); }

// Nothing is cached here: Geometry builds a fresh TGridGeometry over this snapshot for each query,
// so the values always reflect the current scroll position and sizes.
TGridMetrics TCustomGridViewControl::Metrics() const {
  TGridMetrics m;
  m.ClientWidth = viewport()->width();
  m.ClientHeight = viewport()->height();
  m.Options = options_;
  m.Style = gridStyle_;
  m.LinesStyle = gridLinesStyle_;
  m.HeaderSize = headerSize_;
  m.InputSize = inputSize_;
  m.RowSize = rowSize_;
  m.SlideSize = slideSize_;
  m.ColumnCount = columns_->Count();
  m.ColumnsWidth = columns_->TotalWidth();
  m.HorzPosition = HorzScrollBar().Position();
  m.TopRow = TopRow();
  return m;
}

std::vector<TColumnSpan> TCustomGridViewControl::ColumnSpans() const {
  std::vector<TColumnSpan> spans;
  spans.reserve(static_cast<std::size_t>(columns_->Count()));
  // Spans go in display order, and each carries its column's creation index, so geometry lookups
  // return indexes into Items.
  for (int place = 0; place < columns_->Count(); ++place) {
    spans.push_back(ColumnSpan(columns_->ByPosition(place).Index()));
  }
  return spans;
}

TColumnSpan TCustomGridViewControl::ColumnSpan(int col) const {
  const TCustomColumn& column = columns_->Items(col);
  return {column.Index(), column.ColumnLeft(), column.Width(), column.Visible(),
          (column.Options() & coFixedSize) != 0, column.SlideBounds()};
}

TGridCoord TCustomGridViewControl::CellAtPoint(TPoint p) const { return Geometry().CellAtPoint(p, ColumnSpans()); }

TCustomColumn* TCustomGridViewControl::ColumnAtX(int x) const {
  // A negative index means no column and maps to nullptr.
  const int index = Geometry().ColumnAtX(x, ColumnSpans());
  return index < 0 ? nullptr : &columns_->Items(index);
}

TCustomColumn* TCustomGridViewControl::SizingColumnAt(TPoint p) const {
  const int index = Geometry().SizingColumnAt(p, ColumnSpans());
  return index < 0 ? nullptr : &columns_->Items(index);
}

TRect TCustomGridViewControl::CellRect(int col, int row, TGridPart part) const {
  // An out-of-range column gives an empty rectangle.
  if (col < 0 || col >= columns_->Count()) return {};
  return Geometry().CellRect(ColumnSpan(col), row, part);
}

int TCustomGridViewControl::DataAreaLeft() const {
  // With goIndicator the indicator takes kIndicatorWidth at the left; without it, data starts at x
  // 0.
  return (options_ & goIndicator) ? TGridGeometry::kIndicatorWidth : 0;
}

bool TCustomGridViewControl::RowInView(int row) const { return row >= TopRow() && row <= TopRow() + VisibleRowCount(); }

// --- Repainting ---------------------------------------------------------------

void TCustomGridViewControl::InvalidateRegion(const QRegion& region) { viewport()->update(region); }

// While updating, the rows' band (the data area and the empty strip right of
// the columns) is left out: the outermost EndUpdate repaints the data area,
// and nothing right of the columns depends on the rows.
void TCustomGridViewControl::Invalidate(const TRect& rect) {
  // Subtracting the band can leave nothing, for example for a cell wholly inside the data area,
  // and then no update is queued.
  QRegion region(ToQRect(rect));
  if (IsUpdating()) {
    TRect band = Geometry().DataArea();
    band.Right = viewport()->width();
    region -= ToQRect(band);
  }
  if (!region.isEmpty()) InvalidateRegion(region);
}

void TCustomGridViewControl::InvalidateClient() { Invalidate(Rect(0, 0, viewport()->width(), viewport()->height())); }

void TCustomGridViewControl::InvalidatePart(TGridPart part) {
  // Parts that the options switch off are not repainted; the data part and any part not listed
  // count as shown.
  const bool shown = part == gpHeader    ? (options_ & goHeader) != 0
                     : part == gpInput   ? (options_ & goInput) != 0
                     : part == gpFooter  ? (options_ & goFooter) != 0
                     : part == gpIndicator ? (options_ & goIndicator) != 0
                                           : true;
  if (shown) Invalidate(Geometry().PartRect(part));
}

void TCustomGridViewControl::InvalidateCell(int col, int row) {
  if (col < 0 || col >= columns_->Count() || !RowInView(row)) return;
  const TRect r = CellRect(col, row);
  const int line = Geometry().GridLine();
  // The rectangle grows by the grid line's width to the right and below, so the cell's own lines
  // repaint too.
  Invalidate(Rect(r.Left, r.Top, r.Right + line, r.Bottom + line));
}

void TCustomGridViewControl::InvalidateColumnPart(const TCustomColumn& column, TGridPart part) {
  // Column lefts are in content coordinates; subtracting the scroll position gives the viewport x.
  const int left = column.ColumnLeft() - HorzScrollBar().Position();
  const bool ownPart = part == gpData || part == gpHeader || part == gpInput || part == gpFooter;
  // Parts other than data, header, input and footer take their vertical span from gpNone's
  // rectangle.
  const TRect strip = Geometry().PartRect(ownPart ? part : gpNone);
  Invalidate(Rect(left, strip.Top, left + column.Width(), strip.Bottom));
}

void TCustomGridViewControl::InvalidateRow(int row) {
  if (row < 0 || RowCount() == 0 || row > RowCount() || !RowInView(row)) return;
  Invalidate(Geometry().RowRect(row));
}

void TCustomGridViewControl::InvalidateRowRange(int first, int last) {
  const TGridGeometry geometry = Geometry();
  const int top = TopRow();
  // A range wholly above the top row or past the last visible one queues nothing.
  if (last < top || first > top + geometry.VisibleRowCount()) return;
  const TRect data = geometry.DataArea();
  const int from = std::max(first, top);
  const int y = geometry.RowTop(from);
  int bottom = y;
  // Adds row height plus grid line per row until last or the data area's bottom. Three rows 18
  // high with a 1-pixel line, starting at y 40, reach 97.
  for (int row = from; row <= last && bottom < data.Bottom; ++row) bottom += geometry.RowHeight(row) + geometry.GridLine();
  // The rectangle runs from x 0 to the data area's right edge, so the indicator at the left
  // repaints with the rows.
  Invalidate(Rect(0, y, data.Right, std::min(bottom, data.Bottom)));
}

void TCustomGridViewControl::RepaintSelection() {
  // While the input row is active, only the input part repaints.
  if (inputRowActive_) {
    InvalidatePart(gpInput);
    return;
  }
  if (columns_->Count() == 0 || RowCount() == 0) return;
  if (!(options_ & goSelectFullRow)) {
    // Without full-row selection, only the current cell is repainted.
    InvalidateCell(CurrentCol(), CurrentRow());
    return;
  }
  // Only visible rows are visited, and never past the last row.
  const int last = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
  for (int row = TopRow(); row <= last; ++row) {
    if (RowSelected(row)) InvalidateRow(row);
  }
}

// --- Column collection's notifications -----------------------------------------

void TCustomGridViewControl::ColumnChanged(TCustomColumn& column, TColumnChange kind) {
  // Changes that move or resize columns also move an open editor over its cell.
  if (kind == ccPosition || kind == ccSortedOn || kind == ccVisibility || kind == ccWidth) PlaceEditor();
  switch (kind) {
    case ccInputText:
      InvalidateColumnPart(column, gpInput);
      break;
    case ccPosition:
      InvalidateClient();
      break;
    case ccSortedOn:
    case ccSortOrder:
      // A sort change on a column that is not sorted repaints nothing and fires no sort.
      if (!column.Sorted()) break;
      // The header shows the sort arrow of the new order.
      InvalidateColumnPart(column, gpHeader);
      // SortColumn runs before OnSortColumn, so any editor on a sortable column has closed before
      // handlers see the sort.
      SortColumn(column, column.SortKind() == skAscending);
      if (OnSortColumn) OnSortColumn(*this, column.Index(), column.SortKind() == skAscending);
      break;
    case ccLook:
      InvalidateColumnPart(column, gpData);
      break;
    case ccVisibility:
      UpdateHorzScrollBar();
      InvalidateClient();
      break;
    case ccSortedOff:
      InvalidateColumnPart(column, gpHeader);
      break;
    case ccWidth:
      // Everything from the column's left edge rightwards repaints, because every column to its
      // right shifts.
      Invalidate(Rect(column.ColumnLeft() - HorzScrollBar().Position(), 0, viewport()->width(), viewport()->height()));
      UpdateHorzScrollBar();
      if (OnColumnResize) OnColumnResize(*this, column.Index());
      break;
  }
}

void TCustomGridViewControl::ColumnsChanged(int action, int, int) {
  // Any other action leaves the editor open.
  if (action == caAllColumnsDeleted) CloseEditor();
}

void TCustomGridViewControl::ColumnsRealigned() {
  PlaceEditor();
  InvalidateClient();
  UpdateBars(true, true);
}

// --- Window -----------------------------------------------------------------------

void TCustomGridViewControl::ColorChanged() { InvalidateClient(); }

void TCustomGridViewControl::changeEvent(QEvent* event) {
  TScrollView::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // The columns hear of the new font first, then the client repaints.
  columns_->ParentFontChanged();
  InvalidateClient();
}

// The selection's colours and the focus frame follow the focus.
void TCustomGridViewControl::focusInEvent(QFocusEvent* event) {
  TScrollView::focusInEvent(event);
  RepaintSelection();
  InvalidateFocusFrame();
}

void TCustomGridViewControl::focusOutEvent(QFocusEvent* event) {
  TScrollView::focusOutEvent(event);
  RepaintSelection();
  InvalidateFocusFrame();
}

// Qt repaints a resized client whole; what the grid adds: auto-sized
// columns follow the width, the bars follow the size. A cell editor is
// written back and closed; the input row's stays open, so that a row added
// by Enter can bring up the vertical bar while the next one is typed.
void TCustomGridViewControl::resizeEvent(QResizeEvent* event) {
  TScrollView::resizeEvent(event);
  if (cellEditing_) EndEditing();
  // Auto-sizing runs only when the width changed; a height-only resize leaves column widths as
  // they are.
  if (event->size().width() != event->oldSize().width()) columns_->AutoSize(nullptr, false);
  // The bars update after auto-sizing, so the horizontal range sees the new widths. The editor is
  // placed last, over the final layout.
  UpdateBars(true, true);
  PlaceEditor();
}
