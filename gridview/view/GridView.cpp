/*
 * Shows rows whose cells come either from cell objects in cells_ or from a row-source callback.
 * With no source, each getter and setter goes to the TCell at the given column and row. With a
 * source, the callback fills one row of TSourceCell values, overrides_ lays edited values over
 * them, and setters store overrides instead. While Paint runs, ShownRow caches the last row it
 * built, so the cells of one row call the source once. Row edits keep cells_ or overrides_, rows_
 * and the repaint in step, and CellChanged repaints a cell and fires OnChange unless updating.
 */
#include "gridview/view/GridView.h"

#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

#include "gridview/columns/ColumnElements.h"
#include "gridview/popups/HintWindow.h"
#include "platform/QtFontStyles.h"
#include "platform/QtGeometry.h"
#include "platform/core/BooleanText.h"
#include "platform/core/NumberText.h"

namespace {

// The widest a cell's hint grows before its text breaks into lines.
constexpr int kCellHintWidth = 250;

}  // namespace

TGridView::TGridView(QWidget* parent)
    : TCustomGridView(parent), cells_(*this, Columns()), cellHint_(new THintWindow(this)) {
  // Edits made through cell objects repaint and notify like any other cell change.
  cells_.OnChange = [this](TCells&, int col, int row) { CellChanged(col, row); };
  cellHint_->setObjectName("CellHint");
}

TGridView::~TGridView() = default;

void TGridView::CheckCell(int col, int row) const {
  // Throws std::out_of_range for a column or row outside the grid.
  if (col < 0 || col >= Columns().Count() || row < 0 || row >= RowCount()) {
    throw std::out_of_range("Cell out of bounds (" + std::to_string(col) + ", " + std::to_string(row) + ")");
  }
}

void TGridView::CheckCellObjects() const {
  // Throws std::logic_error while a row source is set.
  if (source_) throw std::logic_error("The rows of this grid come from a row source: it has no cell objects");
}

TCell& TGridView::CellObject(int col, int row) {
  CheckCell(col, row);
  CheckCellObjects();
  return cells_.GetCell(col, row);
}

// --- Rows from a row source ------------------------------------------------------

void TGridView::SetRowSource(int rows, TRowSource source) {
  // Clear repaints the data area the new rows fill.
  Clear();
  // Set after Clear, which resets source_ to nullptr.
  source_ = std::move(source);
  // A count below 1 keeps the source with no rows.
  if (rows < 1) return;
  // Only row entries are added; no cell objects exist for source rows.
  rows_.Add(rows, RowSize());
  UpdateVertScrollBar();
}

const std::vector<TSourceCell>& TGridView::SourceRow(int row) const {
  // rowCells_ is about to be overwritten, so it no longer holds the painted row with its
  // overrides.
  paintedRow_ = -1;
  rowCells_.resize(static_cast<std::size_t>(Columns().Count()));
  // Each cell starts empty with clNone, so fields the source leaves untouched read as unset.
  for (TSourceCell& cell : rowCells_) {
    cell.Text.clear();
    cell.Color = clNone;
    cell.FontStyle = 0;
    cell.Boolean = false;
  }
  // A paint must never end in an exception.
  try {
    source_(row, rowCells_);
  } catch (...) {
    // A throwing source leaves the whole row at default values.
    for (TSourceCell& cell : rowCells_) cell = {};
  }
  return rowCells_;
}

const std::vector<TSourceCell>& TGridView::ShownRow(int row) const {
  // The cache is used only while painting.
  if (painting_ && paintedRow_ == row) return rowCells_;
  SourceRow(row);
  // Edited values are laid over what the source gave.
  overrides_.Apply(row, rowCells_);
  if (painting_) paintedRow_ = row;
  return rowCells_;
}

const TSourceCell& TGridView::ShownCell(int col, int row) const {
  return ShownRow(row)[static_cast<std::size_t>(col)];
}

template <class T>
void TGridView::Override(int col, int row, std::optional<T> TCellOverrides::Cell::*part, T value,
                         T TSourceCell::*shown) {
  // The source's own value, without overrides, goes to Set along with the new one.
  const T given = SourceRow(row)[static_cast<std::size_t>(col)].*shown;
  overrides_.Set(col, row, part, std::move(value), given);
  CellChanged(col, row);
}

void TGridView::Paint(Canvas& canvas) {
  painting_ = true;
  paintedRow_ = -1;
  // Resets the flags even when the base Paint throws.
  struct PaintEnd {
    TGridView& grid;
    ~PaintEnd() {
      grid.painting_ = false;
      grid.paintedRow_ = -1;
    }
  } end{*this};
  TCustomGridView::Paint(canvas);
}

// --- Cells ---------------------------------------------------------------------------

std::string TGridView::GetCellText(int col, int row) const {
  CheckCell(col, row);
  if (!source_) return cells_.GetCell(col, row).GetAsText();
  switch (Columns().Items(col).CellKind()) {
    // Row numbers count from 1: row 0 shows "1".
    case TCellKind::Increment: return std::to_string(row + 1);
    case TCellKind::Boolean: return BoolToText(ShownCell(col, row).Boolean);
    default: return ShownCell(col, row).Text;
  }
}

void TGridView::SetCellText(int col, int row, const std::string& text) {
  CheckCell(col, row);
  if (!source_) {
    cells_.GetCell(col, row).SetAsText(text);
    return;
  }
  switch (Columns().Items(col).CellKind()) {
    // Increment cells cannot be set; the cell is only repainted and OnChange fires.
    case TCellKind::Increment: CellChanged(col, row); break;
    case TCellKind::Boolean:
      Override(col, row, &TCellOverrides::Cell::Boolean, IsTrueText(text), &TSourceCell::Boolean);
      break;
    default: Override(col, row, &TCellOverrides::Cell::Text, text, &TSourceCell::Text); break;
  }
}

TColor TGridView::GetCellColor(int col, int row) const {
  CheckCell(col, row);
  if (!source_) return cells_.GetCell(col, row).Color();
  const TColor color = ShownCell(col, row).Color;
  // clNone falls back to the column's color.
  return color == clNone ? Columns().Items(col).Color() : color;
}

void TGridView::SetCellColor(int col, int row, TColor color) {
  CheckCell(col, row);
  if (!source_) {
    cells_.GetCell(col, row).SetColor(color);
    return;
  }
  Override(col, row, &TCellOverrides::Cell::Color, color, &TSourceCell::Color);
}

TFontStyles TGridView::CellFontStyle(int col, int row) const {
  CheckCell(col, row);
  return source_ ? ShownCell(col, row).FontStyle : cells_.GetCell(col, row).FontStyle();
}

void TGridView::SetCellFontStyle(int col, int row, TFontStyles style) {
  CheckCell(col, row);
  if (!source_) {
    cells_.GetCell(col, row).SetFontStyle(style);
    return;
  }
  Override(col, row, &TCellOverrides::Cell::FontStyle, style, &TSourceCell::FontStyle);
}

bool TGridView::CellBoolean(int col, int row) const {
  CheckCell(col, row);
  if (!source_) return cells_.GetCell(col, row).GetAsBoolean();
  if (Columns().Items(col).CellKind() == TCellKind::Boolean) return ShownCell(col, row).Boolean;
  // Outside Boolean columns, truth is read from the cell's text.
  return IsTrueText(GetCellText(col, row));
}

// A Boolean column's cell takes the value; any other cell with a row source
// shows it as its text, as a text cell would.
void TGridView::SetCellBoolean(int col, int row, bool value) {
  CheckCell(col, row);
  if (!source_) {
    cells_.GetCell(col, row).SetAsBoolean(value);
    return;
  }
  switch (Columns().Items(col).CellKind()) {
    case TCellKind::Increment: CellChanged(col, row); break;
    case TCellKind::Boolean: Override(col, row, &TCellOverrides::Cell::Boolean, value, &TSourceCell::Boolean); break;
    default: Override(col, row, &TCellOverrides::Cell::Text, BoolToText(value), &TSourceCell::Text); break;
  }
}

void TGridView::CellChanged(int col, int row) {
  // Nothing happens while the grid is updating.
  if (IsUpdating()) return;
  InvalidateCell(col, row);
  if (OnChange) OnChange(*this, col, row);
}

int TGridView::RowHeight(int row) const {
  int height = rows_[row].Height;
  // The handler may change the height; it takes a non-const grid, hence the cast.
  if (OnMeasuringRowHeight) OnMeasuringRowHeight(const_cast<TGridView&>(*this), row, height);
  return height;
}

bool TGridView::RowSelected(int row) const { return row >= 0 && row < RowCount() && rows_[row].Selected; }

void TGridView::SetRowSelected(int row, bool selected) {
  // Rows out of range and unchanged states cause no repaint.
  if (row < 0 || row >= RowCount() || rows_[row].Selected == selected) return;
  rows_[row].Selected = selected;
  InvalidateRow(row);
}

void TGridView::AddRows(int count) {
  if (count < 1) return;
  const int first = RowCount();
  if (!source_) cells_.AddRows(count);
  rows_.Add(count, RowSize());
  // Default values go only into cell objects, and an empty default is skipped.
  if (!source_ && (Options() & goUseDefaultValues)) {
    for (int col = 0; col < Columns().Count(); ++col) {
      const std::string value = Columns().Items(col).DefaultValue().toStdString();
      if (value.empty()) continue;
      for (int row = first; row < RowCount(); ++row) SetCellText(col, row, value);
    }
  }
  // Only the new rows are repainted.
  if (!IsUpdating()) InvalidateRowRange(first, RowCount() - 1);
  // The row above the new ones gets its bottom grid line.
  if (Options() & goGrid) InvalidateRow(first - 1);
  UpdateVertScrollBar();
}

void TGridView::AddCells(int count) {
  if (count < 1) return;
  // Unlike AddRows, this repaints the whole client and places the editor again.
  if (!source_) cells_.AddRows(count);
  rows_.Add(count, RowSize());
  InvalidateClient();
  PlaceEditor();
  UpdateVertScrollBar();
}

void TGridView::Clear() {
  // The editor is closed before its cell's row goes.
  CloseEditor();
  cells_.Clear();
  rows_.Clear();
  // Only ends a multiple selection once the rows are gone: unselecting each
  // row first would repaint row by row what the data area's repaint covers.
  ClearSelection();
  source_ = nullptr;
  // Overrides belong to source rows, so they go with them.
  overrides_.Clear();
  InvalidatePart(gpData);
  InvalidatePart(gpIndicator);
  UpdateHorzScrollBar();
  UpdateVertScrollBar();
}

void TGridView::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) throw std::out_of_range("Row out of bounds (" + std::to_string(row) + ")");
  CloseEditor();
  // The row's height and top are taken before rows_.Delete removes them.
  const TGridGeometry geometry = Geometry();
  const TRect data = geometry.DataArea();
  const int shift = RowHeight(row) + geometry.GridLine();
  const bool shown = RowInView(row);
  const int top = shown ? geometry.RowTop(row) : 0;
  if (source_) {
    overrides_.DeleteRow(row);
  } else {
    cells_.DeleteRow(row);
  }
  rows_.Delete(row);
  // A row above the view shifts every row shown, so the whole data area is repainted.
  if (row < TopRow()) {
    // Every row in view moved up.
    InvalidatePart(gpData);
  } else if (shown) {
    // Rows below move up by the row's height plus one grid line: a row 20 high with a 1-pixel line
    // moves them by -21.
    ScrollDataArea(Rect(0, top, viewport()->width(), data.Bottom), -shift);
  }
  RepaintSelection();
  UpdateVertScrollBar();
}

void TGridView::InsertRow(int row) {
  // Throws while a row source is set.
  CheckCellObjects();
  CloseEditor();
  cells_.InsertRow(row);
  rows_.Insert(row, RowSize());
  if (row < TopRow()) {
    InvalidatePart(gpData);
  } else if (RowInView(row)) {
    const TGridGeometry geometry = Geometry();
    // Rows from the inserted one down move down by its height plus one grid line.
    ScrollDataArea(Rect(0, geometry.RowTop(row), viewport()->width(), geometry.DataArea().Bottom),
                   RowHeight(row) + geometry.GridLine());
  }
  SetCurrentRow(CurrentRow() + 1);
  UpdateVertScrollBar();
}

void TGridView::MoveRow(int from, int to) {
  CheckCellObjects();
  // Repainting is requested before the rows change.
  InvalidatePart(gpData);
  CloseEditor();
  cells_.MoveRow(from, to);
  rows_.Move(from, to);
}

void TGridView::ExchangeRows(int a, int b) {
  CheckCellObjects();
  cells_.ExchangeRows(a, b);
  InvalidateRow(a);
  InvalidateRow(b);
}

void TGridView::SortColumn(TCustomColumn& column, bool ascending) {
  TCustomGridView::SortColumn(column, ascending);
  // The base sort runs first; cell objects are reordered only for sortable columns and only with
  // no row source.
  if (!(column.Options() & coCanSort) || source_) return;
  cells_.Sort(column.Index(), column.SortType(), !ascending);
  InvalidatePart(gpData);
}

void TGridView::LoadPlayValue(TColumnPlay& play) {
  // Only Boolean columns load a value here.
  if (play.Column().CellKind() == TCellKind::Boolean) play.Value = CellBoolean(play.Col, play.Row);
}

void TGridView::AcceptPlayValue(TColumnPlay& play) {
  const std::string text = play.Text.toStdString();
  bool accept = true;
  // The handler can refuse the edit by clearing accept.
  if (OnEditAccept) OnEditAccept(*this, play.Col, play.Row, text, accept);
  // The handler may have taken the row away.
  if (!accept || play.Row >= RowCount()) return;
  if (play.Column().CellKind() == TCellKind::Boolean) SetCellBoolean(play.Col, play.Row, play.Value);
  if (OnAfterEdit) OnAfterEdit(*this, play.Col, play.Row, text);
}

void TGridView::UpdateFooters() {
  for (int col = 0; col < Columns().Count(); ++col) {
    TColumnFooter& footer = Columns().Items(col).Footer();
    const TFormulaKind kind = footer.FormulaKind();
    if (kind == fkNone) continue;
    // With no rows, every formula shows 0.
    if (RowCount() == 0) {
      footer.SetValue(0);
      footer.SetCaption(QStringLiteral("0"));
      continue;
    }
    const auto valueAt = [&](int row) {
      // With a row source, the value is parsed from the shown text; otherwise it is read from the
      // cell as a float.
      return source_ ? ParseNumber(GetCellText(col, row)) : cells_.GetCell(col, row).GetAsFloat();
    };
    double sum = 0;
    // Seeding with row 0 keeps the maximum and minimum right for columns holding only negative
    // values.
    double largest = valueAt(0);
    double smallest = largest;
    for (int row = 0; row < RowCount(); ++row) {
      const double value = valueAt(row);
      sum += value;
      largest = std::max(largest, value);
      smallest = std::min(smallest, value);
    }
    // For 2, 4 and 9 this gives sum 15, average 5, count 3, maximum 9 and minimum 2. Any other
    // kind takes the minimum.
    const double value = kind == fkSum       ? sum
                         : kind == fkAverage ? sum / RowCount()
                         : kind == fkCount   ? RowCount()
                         : kind == fkMaximum ? largest
                                             : smallest;
    footer.SetValue(value);
    // The column formats the caption.
    footer.SetCaption(Columns().Items(col).FormatText(QString::fromStdString(FormatGeneralLocal(value))));
  }
}

void TGridView::FormatCell(int col, int row, TCellState state, TFont& font) {
  TFontStyles style = CellFontStyle(col, row);
  TColor color = font.Color;
  // The handler may change both the color and the style.
  if (OnCellFormating) OnCellFormating(*this, col, row, color, style, state);
  SetFontStyles(font, style);
  font.Color = color;
}

bool TGridView::PrepareCellFont(Canvas& canvas, int col, int row, TCellState state) {
  TCustomGridView::PrepareCellFont(canvas, col, row, state);
  TCustomColumn& column = Columns().Items(col);
  TColumnDisplay* display = column.Display();
  // Without a display there is nothing to fill, and the result is still true.
  if (!display) return true;
  if (source_) {
    ShowSourceValue(*display, column.CellKind(), col, row);
    return true;
  }
  const TCell& cell = cells_.GetCell(col, row);
  switch (column.CellKind()) {
    case TCellKind::Increment:
    case TCellKind::Integer: display->IntegerValue = cell.GetAsInteger(); break;
    case TCellKind::Graphic: display->DataValue = cell.Data(); break;
    case TCellKind::Boolean: display->BooleanValue = cell.GetAsBoolean(); break;
    case TCellKind::DateTime: display->DateTimeValue = cell.GetAsDateTime(); break;
    case TCellKind::Float: display->FloatValue = cell.GetAsFloat(); break;
    case TCellKind::Text: display->TextValue = QString::fromStdString(cell.GetAsText()); break;
    case TCellKind::Virtual: break;
  }
  // A hint mark is drawn only for a cell with a hint and only with aoHintMarks set.
  if (!cell.Hint().empty() && (AppearanceOptions() & aoHintMarks)) display->DrawHintMark();
  return true;
}

void TGridView::ShowSourceValue(TColumnDisplay& display, TCellKind kind, int col, int row) const {
  const TSourceCell& cell = ShownCell(col, row);
  // Text that is not a number reads as 0, so "abc" shows 0 in an Integer column.
  const double number = TryParseNumber(cell.Text).value_or(0);
  switch (kind) {
    case TCellKind::Increment: display.IntegerValue = row + 1; break;
    case TCellKind::Integer: display.IntegerValue = static_cast<std::int32_t>(number); break;
    // A source gives no graphic data.
    case TCellKind::Graphic: display.DataValue = nullptr; break;
    case TCellKind::Boolean: display.BooleanValue = cell.Boolean; break;
    case TCellKind::DateTime: display.DateTimeValue = number; break;
    case TCellKind::Float: display.FloatValue = number; break;
    case TCellKind::Text: display.TextValue = QString::fromStdString(cell.Text); break;
    case TCellKind::Virtual: break;
  }
}

void TGridView::ColumnsChanged(int action, int a, int b) {
  TCustomGridView::ColumnsChanged(action, a, b);
  cells_.ColumnsChanged(action, a, b);
  // The last column going takes the rows with it.
  if (Columns().Count() == 0 || (!source_ && cells_.RowCount() == 0)) {
    rows_.Clear();
    source_ = nullptr;
    overrides_.Clear();
  }
}

void TGridView::mouseMoveEvent(QMouseEvent* event) {
  TCustomGridView::mouseMoveEvent(event);
  // No hint is shown while rolling.
  if (Rolling()) return;
  const TPoint p = ToTPoint(event->position().toPoint());
  const TGridCoord cell = HitTest(p) == gpData ? CellAtPoint(p) : TGridCoord{};
  // Hints exist only on cell objects, so source rows and points outside the rows show none.
  const bool real = !source_ && cell.Col >= 0 && cell.Row >= 0 && cell.Row < RowCount();
  if (real && !cells_.GetCell(cell.Col, cell.Row).Hint().empty()) {
    ShowCellHint(cell.Col, cell.Row);
  } else {
    HideCellHint();
  }
}

void TGridView::leaveEvent(QEvent* event) {
  TCustomGridView::leaveEvent(event);
  HideCellHint();
}

void TGridView::ShowCellHint(int col, int row) {
  // A hint already showing for this cell is left alone, so it does not flicker on each move.
  if (cellHint_->isVisible() && hintCell_ == TGridCoord{col, row}) return;
  hintCell_ = {col, row};
  const TRect cell = CellRect(col, row);
  // Placed at the cell's right edge, 20 pixels above its top.
  const QPoint at = viewport()->mapToGlobal(QPoint(cell.Left + Columns().Items(col).Width(), cell.Top - 20));
  cellHint_->ActivateHint(at, QString::fromStdString(cells_.GetCell(col, row).Hint()), kCellHintWidth);
}

void TGridView::HideCellHint() {
  cellHint_->hide();
  // Reset so that the next hint for the same cell is shown again.
  hintCell_ = {};
}
