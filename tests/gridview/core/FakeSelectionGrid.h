/*
 * A test double implementing both ISelectionGrid and IKeyNavigationGrid over one vector of row
 * flags, so a TGridSelection and key navigation can drive it while tests read back the effects.
 * Click forwards to selection.SelectCell with the current rules and this grid, SelectRow comes
 * back through Click, and CurrentRow reads the selection's row, which ties the selection and grid
 * state together. Scrolling goes through SetTopRow, which clamps the top row to 0..MaxTopRow.
 */
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gridview/core/GridKeys.h"
#include "gridview/core/GridSelection.h"

// A grid of uniform rows for the selection and the keys: it keeps the rows'
// selected flags, its top row and input row, and logs the events and scroll
// lines in order and the rows, cells and input cells asked to repaint.
class FakeSelectionGrid : public ISelectionGrid, public IKeyNavigationGrid {
 public:
  // Every row starts unselected, and the row count is fixed for the fake's life because selected
  // is never resized.
  FakeSelectionGrid(int rows, int visibleRows) : selected(static_cast<std::size_t>(rows)), visible(visibleRows) {}

  TGridSelection selection;
  TSelectionRules rules{true, true, false, false};
  std::vector<bool> selected;
  int visible;
  int top = 0;
  bool inputRow = false;
  bool hasInputRow = false;
  std::vector<std::string> log;
  std::set<int> repaintedRows;
  std::set<std::string> repaints;  // "cell 1,3", "indicator 3", "input 1"

  void Click(int col, int row, TShiftState shift = 0) { selection.SelectCell(col, row, shift, rules, *this); }
  // The selected rows, "2 3 4".
  std::string Selected() const {
    std::string rows;
    for (int r = 0; r < RowCount(); ++r) {
      // The separator goes only before rows after the first, so the string has no leading space.
      if (selected[static_cast<std::size_t>(r)]) rows += (rows.empty() ? "" : " ") + std::to_string(r);
    }
    return rows;
  }

  int RowCount() const override { return static_cast<int>(selected.size()); }
  // Out-of-range rows read as unselected instead of failing.
  bool RowSelected(int row) const override { return row >= 0 && row < RowCount() && selected[Index(row)]; }
  void SetRowSelected(int row, bool value) override {
    // Out-of-range rows and writes of the current value are ignored, so repaintedRows records only
    // rows whose flag really changed.
    if (row < 0 || row >= RowCount() || selected[Index(row)] == value) return;
    selected[Index(row)] = value;
    repaintedRows.insert(row);
  }
  bool InputRowActive() const override { return inputRow; }
  void ScrollIntoView(int row) override {
    // Scrolls only when the row lies outside top..top + visible - 1, then puts it at the top,
    // clamped: with 10 rows and 4 visible, row 8 sets top to 6.
    if (row < top || row >= top + visible) SetTopRow(row);
  }
  void RepaintCell(int col, int row) override { repaints.insert("cell " + Coord(col, row)); }
  void RepaintRow(int row) override { repaintedRows.insert(row); }
  void RepaintIndicator(int row) override { repaints.insert("indicator " + std::to_string(row)); }
  void RepaintInputCell(int col) override { repaints.insert("input " + std::to_string(col)); }
  void CellDeselected(int col, int row) override { log.push_back("deselect " + Coord(col, row)); }
  void CellSelected(int col, int row) override { log.push_back("select " + Coord(col, row)); }

  int VisibleRowCount() const override { return visible; }
  int TopRow() const override { return top; }
  // With fewer rows than visible lines the grid cannot scroll, so the maximum is 0.
  int MaxTopRow() const override { return std::max(RowCount() - visible, 0); }
  int CurrentRow() const override { return selection.Row(); }
  bool HasInputRow() const override { return hasInputRow; }
  // True for any row at or past the first row below the visible lines.
  bool RowReachesBelow(int row) const override { return row >= top + visible; }
  void SetTopRow(int row) override { top = std::clamp(row, 0, MaxTopRow()); }
  void LineUp() override {
    log.push_back("line up");
    // At top 0 the line is still logged, but the clamp keeps top at 0.
    SetTopRow(top - 1);
  }
  void LineDown() override {
    log.push_back("line down");
    SetTopRow(top + 1);
  }
  // Keeps the selection's current column and goes through the same SelectCell path as a click.
  void SelectRow(int row, TShiftState shift) override { Click(selection.Col(), row, shift); }
  void SetInputRowActive(bool active) override { inputRow = active; }
  void MoveToPrevColumn() override { log.push_back("previous column"); }
  void MoveToNextColumn() override { log.push_back("next column"); }

 private:
  // Callers check the range first; this only converts the type.
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
  static std::string Coord(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
};
