#include "gridview/core/GridKeys.h"

#include <algorithm>

namespace {

void PageUp(TShiftState shift, IKeyNavigationGrid& grid) {
  const int r = grid.CurrentRow();
  const int top = grid.TopRow();
  if (r > top) {
    grid.SelectRow(top, shift);
    return;
  }
  const int target = std::max(0, r - grid.VisibleRowCount());
  grid.SelectRow(target, shift);
  grid.SetTopRow(target);
}

// A grid that is not full goes to its last row; otherwise first to the
// last row in view, then a page further, the view following.
void PageDown(TShiftState shift, IKeyNavigationGrid& grid) {
  const int n = grid.RowCount();
  const int r = grid.CurrentRow();
  const int top = grid.TopRow();
  const int visible = grid.VisibleRowCount();
  if (n < visible) {
    grid.SelectRow(n - 1, shift);
  } else if (r < top + visible - 1) {
    grid.SelectRow(top + visible - 1, shift);
  } else {
    grid.SelectRow(std::min(r + visible, n - 1), shift);
    grid.SetTopRow(grid.VisibleRowCount() + grid.TopRow());
  }
}

// From the first row the keyboard goes into the input row when there is one.
void Up(TShiftState shift, IKeyNavigationGrid& grid) {
  const int r = grid.CurrentRow();
  if (r >= 1 && !grid.InputRowActive()) {
    if (r < grid.TopRow() + 1) grid.LineUp();
    grid.SelectRow(r - 1, shift);
  } else if (r == 0 && grid.HasInputRow()) {
    grid.SetInputRowActive(true);
  }
}

// From the input row the keyboard comes down to the first row.
void Down(TShiftState shift, IKeyNavigationGrid& grid) {
  const int r = grid.CurrentRow();
  if (r + 1 >= grid.RowCount()) return;
  if (r > grid.TopRow() + grid.VisibleRowCount() - 1) grid.LineDown();
  if (grid.RowReachesBelow(r + 1)) grid.LineDown();
  if (grid.InputRowActive()) {
    grid.SetInputRowActive(false);
    grid.SelectRow(0, 0);
  } else {
    grid.SelectRow(r + 1, shift);
  }
}

}  // namespace

bool NavigateByKey(int key, TShiftState shift, IKeyNavigationGrid& grid) {
  if (grid.RowCount() == 0) return false;
  switch (key) {
    case VK_HOME:
      grid.SetTopRow(0);
      grid.SelectRow(0, shift);
      return true;
    case VK_END:
      grid.SetTopRow(grid.MaxTopRow());
      grid.SelectRow(grid.RowCount() - 1, shift);
      return true;
    case VK_PRIOR:
      PageUp(shift, grid);
      return true;
    case VK_NEXT:
      PageDown(shift, grid);
      return true;
    case VK_UP:
      Up(shift, grid);
      return true;
    case VK_DOWN:
      Down(shift, grid);
      return true;
    case VK_LEFT:
      grid.MoveToPrevColumn();
      return true;
    case VK_RIGHT:
      grid.MoveToNextColumn();
      return true;
    default:
      return false;
  }
}
