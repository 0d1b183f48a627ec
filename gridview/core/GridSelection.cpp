/*
 * Keeps the current cell, the Shift anchor and the multi-selection flag, while the rows' selected
 * flags stay in the grid. SelectCell stores the cell first, then drives the repaints and the
 * selection changes through the grid, and reports the cell to the grid last.
 */
#include "gridview/core/GridSelection.h"

#include <algorithm>

void TGridSelection::SelectCell(int col, int row, TShiftState shift, const TSelectionRules& rules,
                                ISelectionGrid& grid) {
  // A move without Shift or Ctrl ends a multi-selection, unselecting every row first.
  if (multiSelecting_ && !(shift & (ssShift | ssCtrl))) ClearSelection(grid);
  const int oldCol = col_;
  const int oldRow = row_;
  col_ = col;
  row_ = row;
  if (col != oldCol || row != oldRow) grid.CellDeselected(oldCol, oldRow);
  if (rules.AutoScroll) grid.ScrollIntoView(row);
  // While the input row is active only the input cells repaint; row flags stay as they are and
  // CellSelected is not sent.
  if (grid.InputRowActive()) {
    if (col != oldCol) {
      grid.RepaintInputCell(oldCol);
      grid.RepaintInputCell(col);
    }
    return;
  }
  if (grid.RowCount() == 0) return;
  if (rules.FullRow) {
    SelectFullRow(oldCol, oldRow, shift, rules, grid);
  } else {
    if (col != oldCol || row != oldRow) {
      grid.RepaintCell(col, row);
      grid.RepaintCell(oldCol, oldRow);
    }
    if (row != oldRow) {
      grid.RepaintIndicator(row);
      grid.RepaintIndicator(oldRow);
    }
  }
  grid.CellSelected(col, row);
}

void TGridSelection::SelectFullRow(int oldCol, int oldRow, TShiftState shift, const TSelectionRules& rules,
                                   ISelectionGrid& grid) {
  const bool ctrl = (shift & ssCtrl) != 0;
  const bool shiftHeld = (shift & ssShift) != 0;
  if (rules.MultiSelect && ctrl) {
    anchor_ = row_;
    multiSelecting_ = true;
    // Ctrl toggles the current row and makes it the anchor for a later Shift.
    grid.SetRowSelected(row_, !grid.RowSelected(row_));
  } else if (rules.MultiSelect && shiftHeld) {
    multiSelecting_ = true;
    const int first = std::min(anchor_, row_);
    const int last = std::max(anchor_, row_);
    // Every row is set, so rows outside the range are cleared: anchor 2 and row 5 leave exactly
    // rows 2 to 5 selected.
    for (int r = 0; r < grid.RowCount(); ++r) grid.SetRowSelected(r, r >= first && r <= last);
  } else {
    // The old row is unselected only while no multi-selection is kept.
    if (row_ != oldRow && !multiSelecting_) grid.SetRowSelected(oldRow, false);
    if (row_ == oldRow && col_ != oldCol && rules.IndicateSelectedCell) {
      grid.RepaintCell(oldCol, oldRow);
      grid.RepaintCell(col_, row_);
    }
    grid.SetRowSelected(row_, true);
    anchor_ = row_;
  }
  // The focus frame moves with the row, also where no selected flag
  // changed (a row already selected, or one Ctrl left unselected).
  if (row_ != oldRow) {
    grid.RepaintRow(row_);
    grid.RepaintRow(oldRow);
  }
}

void TGridSelection::ClearSelection(ISelectionGrid& grid) {
  for (int r = 0; r < grid.RowCount(); ++r) grid.SetRowSelected(r, false);
  multiSelecting_ = false;
}
