/*
 * Tests how clicks and navigation keys with Shift and Ctrl change the selection of a
 * FakeSelectionGrid: which rows end up selected, the anchor, the current row, the logged deselect
 * and select of the current cell, and the rows, cells and indicators that repaint. Each case
 * replays its steps on a fresh grid of 10 rows with 5 in view. Flags in grid.rules (MultiSelect,
 * FullRow, IndicateSelectedCell, AutoScroll) switch the behaviour tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gridview/core/FakeSelectionGrid.h"

namespace {

// A click on a row (key 0) or a key, with its Shift and Ctrl.
struct Step {
  // A key of 0 marks a click; otherwise the step is a key press and row is unused.
  int key;
  int row;
  TShiftState shift;
};
Step Click(int row, TShiftState shift = 0) { return {0, row, shift}; }
Step Key(int key, TShiftState shift = 0) { return {key, 0, shift}; }

// Joins log entries with " | ", so each case's expected log reads in order.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " | ") + part;
  return text;
}

// A table of ten rows, five in view, whole rows selected, several at a
// time, as the vertex table selects them; clicks fall into column 1.
TEST(GridSelection, ClicksAndKeysWithShiftAndCtrlInAMultiSelectTable) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string selected;
    int anchor;
    int current;
    std::string log;
  };
  // Each move logs a deselect of the old current cell and then a select of the new one; the first
  // deselect is the grid's starting cell 0,0. Clicking the same cell again logs only the select.
  // Ctrl moves the anchor, so a later Shift selects from that row and drops the earlier rows.
  // Shift+End from row 7 selects 7..9.
  const Case cases[] = {
      {"a click", {Click(3)}, "3", 3, 3, "deselect 0,0 | select 1,3"},
      {"the same cell again is selected again", {Click(3), Click(3)}, "3", 3, 3,
       "deselect 0,0 | select 1,3 | select 1,3"},
      {"Ctrl adds a row and moves the anchor", {Click(3), Click(5, ssCtrl)}, "3 5", 5, 5,
       "deselect 0,0 | select 1,3 | deselect 1,3 | select 1,5"},
      {"Ctrl on a selected row unselects it, and it stays current", {Click(3), Click(5, ssCtrl), Click(3, ssCtrl)},
       "5", 3, 3, "deselect 0,0 | select 1,3 | deselect 1,3 | select 1,5 | deselect 1,5 | select 1,3"},
      {"Shift after Ctrl selects from the Ctrl row and nothing else", {Click(2), Click(5, ssCtrl), Click(8, ssShift)},
       "5 6 7 8", 5, 8, "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,5 | deselect 1,5 | select 1,8"},
      {"Shift back past the anchor", {Click(2), Click(5, ssShift), Click(0, ssShift)}, "0 1 2", 2, 0,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,5 | deselect 1,5 | select 1,0"},
      {"a plain click ends a multi-selection", {Click(2), Click(5, ssCtrl), Click(7)}, "7", 7, 7,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,5 | deselect 1,5 | select 1,7"},
      {"Ctrl after Shift keeps the range", {Click(2), Click(4, ssShift), Click(8, ssCtrl)}, "2 3 4 8", 8, 8,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,4 | deselect 1,4 | select 1,8"},
      {"Shift and Ctrl together toggle as Ctrl", {Click(2), Click(6, ssShift | ssCtrl)}, "2 6", 6, 6,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,6"},
      {"Shift+Down extends the range", {Click(2), Key(VK_DOWN, ssShift), Key(VK_DOWN, ssShift)}, "2 3 4", 2, 4,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,3 | deselect 1,3 | select 1,4"},
      {"Ctrl+Down toggles the next row", {Click(2), Key(VK_DOWN, ssCtrl), Key(VK_DOWN, ssCtrl)}, "2 3 4", 4, 4,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,3 | deselect 1,3 | select 1,4"},
      {"Ctrl+Up unselects the row above", {Click(4), Click(5, ssCtrl), Key(VK_UP, ssCtrl)}, "5", 4, 4,
       "deselect 0,0 | select 1,4 | deselect 1,4 | select 1,5 | deselect 1,5 | select 1,4"},
      {"a key without Shift or Ctrl keeps only its row", {Click(2), Key(VK_DOWN, ssShift), Key(VK_DOWN)}, "4", 4, 4,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,3 | deselect 1,3 | select 1,4"},
      {"Shift+End to the last row", {Click(7), Key(VK_END, ssShift)}, "7 8 9", 7, 9,
       "deselect 0,0 | select 1,7 | deselect 1,7 | select 1,9"},
      {"Shift+Home to the first row", {Click(2), Key(VK_HOME, ssShift)}, "0 1 2", 2, 0,
       "deselect 0,0 | select 1,2 | deselect 1,2 | select 1,0"},
  };
  for (const Case& c : cases) {
    FakeSelectionGrid grid(10, 5);
    for (const Step& step : c.steps) {
      // Clicks always fall into column 1, which is why every logged cell is 1,row.
      if (step.key == 0) {
        grid.Click(1, step.row, step.shift);
      } else {
        NavigateByKey(step.key, step.shift, grid);
      }
    }
    EXPECT_EQ(grid.Selected(), c.selected) << c.what;
    EXPECT_EQ(grid.selection.Anchor(), c.anchor) << c.what;
    EXPECT_EQ(grid.selection.Row(), c.current) << c.what;
    EXPECT_EQ(Joined(grid.log), c.log) << c.what;
  }
}

// Without multi-select, Ctrl and Shift act like a plain click: one row is selected, and the anchor
// follows it.
TEST(GridSelection, WithoutMultiSelectCtrlAndShiftSelectOneRow) {
  FakeSelectionGrid grid(10, 5);
  grid.rules.MultiSelect = false;
  grid.Click(1, 2);
  grid.Click(1, 5, ssCtrl);
  EXPECT_EQ(grid.Selected(), "5");
  grid.Click(1, 7, ssShift);
  EXPECT_EQ(grid.Selected(), "7");
  EXPECT_EQ(grid.selection.Anchor(), 7);
  EXPECT_FALSE(grid.selection.MultiSelecting());
}

// The focus frame moves with the current row even where no selected flag
// changes, so the row it leaves repaints.
TEST(GridSelection, TheRowsTheCurrentRowLeavesAndEntersRepaint) {
  FakeSelectionGrid grid(10, 5);
  grid.Click(1, 3);
  // This leaves row 3 current but not selected, so the next click changes no selected flag on row
  // 3.
  grid.Click(1, 3, ssCtrl);  // row 3 unselected, still current
  grid.repaintedRows.clear();
  grid.Click(1, 7);
  // Row 3 repaints only because the current row leaves it.
  EXPECT_EQ(grid.repaintedRows, (std::set<int>{3, 7}));

  // Another cell of the current row: only with the current cell set apart.
  grid.repaintedRows.clear();
  // Another column of the current row changes neither the selection nor the current row, so
  // nothing repaints.
  grid.Click(2, 7);
  EXPECT_TRUE(grid.repaintedRows.empty());
  EXPECT_TRUE(grid.repaints.empty());
  grid.rules.IndicateSelectedCell = true;
  grid.Click(0, 7);
  // With the current cell set apart, both the old cell (2,7) and the new one (0,7) repaint.
  EXPECT_EQ(grid.repaints, (std::set<std::string>{"cell 0,7", "cell 2,7"}));
}

// With FullRow off, clicks select no rows. A move to another row repaints the old and new cells
// and the indicators of both rows; a move within row 3 repaints only the two cells, because the
// indicator's row did not change.
TEST(GridSelection, SingleCellModeRepaintsCellsAndTheIndicatorOfAChangedRow) {
  FakeSelectionGrid grid(10, 5);
  grid.rules.FullRow = false;
  grid.Click(1, 3);
  EXPECT_EQ(grid.Selected(), "");
  EXPECT_EQ(grid.repaints, (std::set<std::string>{"cell 1,3", "cell 0,0", "indicator 3", "indicator 0"}));
  grid.repaints.clear();
  grid.Click(2, 3);
  EXPECT_EQ(grid.repaints, (std::set<std::string>{"cell 2,3", "cell 1,3"}));
  EXPECT_EQ(Joined(grid.log), "deselect 0,0 | select 1,3 | deselect 1,3 | select 2,3");
}

// With no rows, the old cell is still deselected, but nothing is selected; the current row is
// stored as 2, even though that row does not exist.
TEST(GridSelection, WithoutRowsOrInTheInputRowOnlyTheCellIsStored) {
  FakeSelectionGrid empty(0, 5);
  empty.Click(1, 2);
  EXPECT_EQ(Joined(empty.log), "deselect 0,0");
  EXPECT_EQ(empty.selection.Row(), 2);

  FakeSelectionGrid input(10, 5);
  input.inputRow = true;
  input.Click(2, 4);
  EXPECT_EQ(Joined(input.log), "deselect 0,0");
  // In the input row, only the input cells of the old and new columns repaint.
  EXPECT_EQ(input.repaints, (std::set<std::string>{"input 0", "input 2"}));
  EXPECT_EQ(input.Selected(), "");
  EXPECT_EQ(input.selection.Row(), 4);
}

// With 20 rows and 5 in view, a row below the view becomes the top row, up to the last page (top
// 15). Row 13 is already in view at top 12, so the view stays, and row 2 above the view becomes
// the top.
TEST(GridSelection, AutoScrollBringsTheNewRowIntoView) {
  FakeSelectionGrid grid(20, 5);
  grid.rules.AutoScroll = true;
  const int steps[][2] = {{12, 12}, {13, 12}, {19, 15}, {2, 2}};  // row clicked, top row after it
  for (const auto& step : steps) {
    grid.Click(1, step[0]);
    EXPECT_EQ(grid.top, step[1]) << step[0];
  }
}

}  // namespace
