#pragma once

// Whether a cell is drawn as selected, from what the grid knows about it.
struct TSelectionLook {
  bool InputRowActive = false;      // the keyboard is in the input row
  bool DontHighlight = false;       // the column never shows selection
  bool Edited = false;              // the cell's editor is open
  bool Focused = false;             // the grid or its editor has the focus
  bool HideSelection = false;       // an unfocused grid hides its selection
  bool IndicateSelectedCell = false;
  bool FullRow = false;             // whole rows are selected
  bool RowSelected = false;
  bool Current = false;             // the current cell
};

// Never while the input row is active, in a column that never highlights,
// for the edited cell, or unfocused with HideSelection. Full-row: every
// cell of a selected row, but the current cell itself when
// IndicateSelectedCell sets it apart. Single cell: the current cell.
bool DrawnAsSelected(const TSelectionLook& look);
