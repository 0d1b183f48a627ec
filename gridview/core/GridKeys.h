#pragma once
#include "platform/core/VirtualKeys.h"

// The keys a grid moves its current cell with: Home, End, Page Up, Page
// Down, Up, Down, Left and Right.

// What the keys read of the grid and do to it.
class IKeyNavigationGrid {
 public:
  virtual ~IKeyNavigationGrid() = default;
  virtual int RowCount() const = 0;
  // Rows from the top row that fit whole into the data area.
  virtual int VisibleRowCount() const = 0;
  // The vertical position: the first row shown.
  virtual int TopRow() const = 0;
  virtual int MaxTopRow() const = 0;
  virtual int CurrentRow() const = 0;
  virtual bool InputRowActive() const = 0;
  // The grid shows an input row the keyboard can move into.
  virtual bool HasInputRow() const = 0;
  // The row's rectangle reaches below the data area.
  virtual bool RowReachesBelow(int row) const = 0;
  // Sets the vertical position (kept within its range); no scroll event.
  virtual void SetTopRow(int row) = 0;
  // One line, as the scroll bar's arrows scroll.
  virtual void LineUp() = 0;
  virtual void LineDown() = 0;
  // Makes the row current in the current column.
  virtual void SelectRow(int row, TShiftState shift) = 0;
  virtual void SetInputRowActive(bool active) = 0;
  virtual void MoveToPrevColumn() = 0;
  virtual void MoveToNextColumn() = 0;
};

// Moves the grid for one of the keys above, the key's Shift and Ctrl
// reaching the selection (Shift+Down extends a range, Ctrl+Down toggles the
// next row). False for any other key and for a grid without rows: then
// nothing moves.
bool NavigateByKey(int key, TShiftState shift, IKeyNavigationGrid& grid);
