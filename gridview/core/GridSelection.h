#pragma once
#include "platform/core/VirtualKeys.h"

// The current cell of a grid and how a click or a key selects rows. The
// rows' selected flags are the grid's; the selection keeps the current
// cell, the row a Shift range starts from, and whether a selection of
// several rows (made with Ctrl or Shift) is in progress.

// What the selection reads of its grid and what it tells it.
class ISelectionGrid {
 public:
  virtual ~ISelectionGrid() = default;
  virtual int RowCount() const = 0;
  virtual bool RowSelected(int row) const = 0;
  // Ignored for a row outside the grid; a row that changes repaints.
  virtual void SetRowSelected(int row, bool selected) = 0;
  // The keyboard is in the input row.
  virtual bool InputRowActive() const = 0;
  // Asked only with AutoScroll.
  virtual void ScrollIntoView(int row) = 0;
  virtual void RepaintCell(int col, int row) = 0;
  virtual void RepaintRow(int row) = 0;
  // The indicator column beside the row.
  virtual void RepaintIndicator(int row) = 0;
  // The column's cell of the input row.
  virtual void RepaintInputCell(int col) = 0;
  // The current cell left (col, row).
  virtual void CellDeselected(int col, int row) = 0;
  // The current cell was stored, whether or not it moved.
  virtual void CellSelected(int col, int row) = 0;
};

// The grid's settings the selection follows.
struct TSelectionRules {
  bool FullRow = false;      // whole rows are selected
  bool MultiSelect = false;  // Ctrl and Shift select several rows
  bool IndicateSelectedCell = false;
  bool AutoScroll = false;
};

class TGridSelection {
 public:
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Where a Shift range starts; -1 until a row was selected.
  int Anchor() const { return anchor_; }
  // A selection made with Ctrl or Shift: it lasts until the current cell
  // moves without either key.
  bool MultiSelecting() const { return multiSelecting_; }

  // The one place the current cell changes. In full-row mode with
  // MultiSelect, Ctrl toggles the row and makes it the anchor, Shift
  // selects the rows from the anchor to it and no others; otherwise the row
  // is selected alone (a multi-selection is cleared first) and becomes the
  // anchor. While the input row is active only the cell is stored.
  void SelectCell(int col, int row, TShiftState shift, const TSelectionRules& rules, ISelectionGrid& grid);
  // Every row unselected; the multi-selection ends.
  void ClearSelection(ISelectionGrid& grid);

 private:
  void SelectFullRow(int oldCol, int oldRow, TShiftState shift, const TSelectionRules& rules, ISelectionGrid& grid);

  int col_ = 0;
  int row_ = 0;
  int anchor_ = -1;
  bool multiSelecting_ = false;
};
