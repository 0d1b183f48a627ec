// How the grid core moves its current cell and selects rows, and the input
// row the keyboard can move into.
#include "gridview/grid/CustomGridViewControl.h"

// The grid as its selection model sees it.
class TCustomGridViewControl::SelectionGrid : public ISelectionGrid {
 public:
  explicit SelectionGrid(TCustomGridViewControl& grid) : grid_(grid) {}

  int RowCount() const override { return grid_.RowCount(); }
  bool RowSelected(int row) const override { return grid_.RowSelected(row); }
  void SetRowSelected(int row, bool selected) override { grid_.SetRowSelected(row, selected); }
  bool InputRowActive() const override { return grid_.InputRowActive(); }
  void ScrollIntoView(int row) override { grid_.ScrollIntoView(row); }
  void RepaintCell(int col, int row) override { grid_.InvalidateCell(col, row); }
  void RepaintRow(int row) override { grid_.InvalidateRow(row); }
  // Only the indicator strip beside the row is repainted, from the left edge to the indicator's
  // width; nothing is repainted when the indicator is off or the row is out of view.
  void RepaintIndicator(int row) override {
    if (!(grid_.Options() & goIndicator) || !grid_.RowInView(row)) return;
    const TGridGeometry geometry = grid_.Geometry();
    const TRect r = geometry.RowRect(row);
    grid_.Invalidate(Rect(0, r.Top, geometry.IndicatorWidth(), r.Bottom));
  }
  void RepaintInputCell(int col) override {
    if (col >= 0 && col < grid_.Columns().Count()) grid_.InvalidateColumnPart(grid_.Columns().Items(col), gpInput);
  }
  void CellDeselected(int col, int row) override {
    if (grid_.OnDeselectCell) grid_.OnDeselectCell(grid_, col, row);
  }
  void CellSelected(int col, int row) override {
    if (grid_.OnSelectCell) grid_.OnSelectCell(grid_, col, row);
  }

 private:
  TCustomGridViewControl& grid_;
};

// The rules are read from the options anew at each call, so a changed option takes effect on the
// next selection.
TSelectionRules TCustomGridViewControl::SelectionRules() const {
  TSelectionRules rules;
  rules.FullRow = (options_ & goSelectFullRow) != 0;
  rules.MultiSelect = (options_ & goMultiSelect) != 0;
  rules.IndicateSelectedCell = (appearanceOptions_ & aoIndicateSelectedCell) != 0;
  rules.AutoScroll = autoScroll_;
  return rules;
}

void TCustomGridViewControl::SelectCell(int col, int row, TShiftState shift) {
  SelectionGrid grid(*this);
  selection_.SelectCell(col, row, shift, SelectionRules(), grid);
}

// Rows out of range are ignored, so moving up from row 0 (row -1) does nothing. A valid row also
// takes the keyboard out of the input row.
void TCustomGridViewControl::SetCurrentRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  SelectCell(CurrentCol(), row, 0);
  if (!inputRowActive_) return;
  inputRowActive_ = false;
  InvalidatePart(gpInput);
}

void TCustomGridViewControl::ClearSelection() {
  SelectionGrid grid(*this);
  selection_.ClearSelection(grid);
}

void TCustomGridViewControl::ScrollIntoView(int row) {
  // A row outside the view becomes the top row. With top row 10 and 5 rows visible, row 15 scrolls
  // to 15, while row 12 leaves the view as it is.
  if (row < TopRow() || row >= TopRow() + VisibleRowCount()) VertScrollBar().SetPosition(row);
}

void TCustomGridViewControl::MoveToPrevColumn() { MoveToVisibleColumn(-1); }

void TCustomGridViewControl::MoveToNextColumn() { MoveToVisibleColumn(1); }

// The search walks display places rather than column indexes and skips hidden columns. With no
// visible column left in that direction, the current cell stays where it is.
void TCustomGridViewControl::MoveToVisibleColumn(int step) {
  if (CurrentCol() < 0 || CurrentCol() >= columns_->Count()) return;
  for (int place = columns_->PlaceOf(columns_->Items(CurrentCol())) + step; place >= 0 && place < columns_->Count();
       place += step) {
    const TCustomColumn& column = columns_->ByPosition(place);
    if (column.Visible()) {
      SelectCell(column.Index(), CurrentRow(), 0);
      return;
    }
  }
}

void TCustomGridViewControl::MoveBySelectionDirection() {
  switch (selectionMoveDirection_) {
    case mdUp: SetCurrentRow(CurrentRow() - 1); break;
    case mdDown: SetCurrentRow(CurrentRow() + 1); break;
    case mdLeft: MoveToPrevColumn(); break;
    case mdRight: MoveToNextColumn(); break;
    case mdNone: break;
  }
}

// The current row is deselected whichever way the flag turns. The input row, the indicator and the
// selection are all repainted, since each shows which row is active.
void TCustomGridViewControl::SetInputRowActive(bool active) {
  if (active == inputRowActive_) return;
  inputRowActive_ = active;
  SetRowSelected(CurrentRow(), false);
  InvalidatePart(gpInput);
  InvalidatePart(gpIndicator);
  RepaintSelection();
}
