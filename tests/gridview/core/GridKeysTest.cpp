/*
 * Tests NavigateByKey, which moves the current row of a FakeSelectionGrid and scrolls its view for
 * Home, End, Page Up, Page Down, the arrow keys and the input row. Each case clicks a current row,
 * forces the top row and the input row flags, presses one key, and compares the resulting row, top
 * row and input row flag, along with the logged scroll and column moves. Keys outside this set,
 * and any key on a grid with no rows, are rejected and log nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/gridview/core/FakeSelectionGrid.h"

namespace {

// Keeps only the scroll and column moves, joined with ", "; rfind(prefix, 0) == 0 tests whether an
// entry starts with "select" or "deselect", and those selection entries are dropped.
std::string Lines(const std::vector<std::string>& log) {
  std::string text;
  for (const std::string& entry : log) {
    if (entry.rfind("select", 0) != 0 && entry.rfind("deselect", 0) != 0) text += (text.empty() ? "" : ", ") + entry;
  }
  return text;
}

// Each key on N rows of which V fit, the view at top row T and the current
// row R: the current row, top row and input row after it, and the scroll
// lines and column moves it made.
TEST(GridKeys, TheKeyTableOverRowCountVisibleRowsTopRowAndCurrentRow) {
  struct Case {
    const char* what;
    int key;
    int n, v, t, r;
    bool inInputRow, hasInputRow;
    int row, top;
    bool inputRowAfter;
    std::string moves;
  };
  // End on 20 rows with 5 in view goes to row 19 and puts the top at 20 - 5 = 15. Page Down moves
  // a page only when the current row is already the last one in view: from row 4 with top 0 it
  // goes to 9 with top 5.
  const Case cases[] = {
      {"Home", VK_HOME, 20, 5, 10, 12, false, false, 0, 0, false, ""},
      {"End", VK_END, 20, 5, 0, 2, false, false, 19, 15, false, ""},
      {"Page Up below the top row goes to the top row", VK_PRIOR, 20, 5, 10, 12, false, false, 10, 10, false, ""},
      {"Page Up at the top row goes a page up", VK_PRIOR, 20, 5, 10, 10, false, false, 5, 5, false, ""},
      {"Page Up never above the first row", VK_PRIOR, 20, 5, 2, 2, false, false, 0, 0, false, ""},
      {"Page Down with fewer rows than fit goes to the last row", VK_NEXT, 3, 5, 0, 0, false, false, 2, 0, false, ""},
      {"Page Down goes to the last row in view", VK_NEXT, 20, 5, 0, 1, false, false, 4, 0, false, ""},
      {"Page Down from the last row in view goes a page down", VK_NEXT, 20, 5, 0, 4, false, false, 9, 5, false, ""},
      {"Page Down near the end stops at the last row", VK_NEXT, 20, 5, 15, 19, false, false, 19, 15, false, ""},
      {"Up inside the view", VK_UP, 20, 5, 0, 3, false, false, 2, 0, false, ""},
      {"Up from the top row scrolls a line", VK_UP, 20, 5, 5, 5, false, false, 4, 4, false, "line up"},
      {"Up at the first row stays", VK_UP, 20, 5, 0, 0, false, false, 0, 0, false, ""},
      {"Up at the first row enters the input row", VK_UP, 20, 5, 0, 0, false, true, 0, 0, true, ""},
      {"Up in the input row stays", VK_UP, 20, 5, 0, 3, true, true, 3, 0, true, ""},
      {"Down inside the view", VK_DOWN, 20, 5, 0, 3, false, false, 4, 0, false, ""},
      {"Down from the last row in view scrolls a line", VK_DOWN, 20, 5, 0, 4, false, false, 5, 1, false,
       "line down"},
      {"Down from below the view scrolls two lines", VK_DOWN, 20, 5, 0, 8, false, false, 9, 2, false,
       "line down, line down"},
      {"Down at the last row stays", VK_DOWN, 20, 5, 15, 19, false, false, 19, 15, false, ""},
      {"Down in the input row leaves it for the first row", VK_DOWN, 20, 5, 0, 3, true, true, 0, 0, false, ""},
      {"Left", VK_LEFT, 20, 5, 0, 3, false, false, 3, 0, false, "previous column"},
      {"Right", VK_RIGHT, 20, 5, 0, 3, false, false, 3, 0, false, "next column"},
  };
  for (const Case& c : cases) {
    FakeSelectionGrid grid(c.n, c.v);
    // The click picks the current row first; the top row is forced afterwards, so the case's T
    // holds whatever the click itself did to the view.
    grid.Click(0, c.r);
    grid.top = c.t;
    grid.inputRow = c.inInputRow;
    grid.hasInputRow = c.hasInputRow;
    // The click's own entries are dropped, so only what the key logged is compared.
    grid.log.clear();
    // Every key in the table counts as handled, including ones that change nothing, such as Up at
    // the first row.
    EXPECT_TRUE(NavigateByKey(c.key, 0, grid)) << c.what;
    EXPECT_EQ(grid.selection.Row(), c.row) << c.what;
    EXPECT_EQ(grid.top, c.top) << c.what;
    EXPECT_EQ(grid.inputRow, c.inputRowAfter) << c.what;
    EXPECT_EQ(Lines(grid.log), c.moves) << c.what;
  }
}

TEST(GridKeys, OtherKeysAndGridsWithoutRowsMoveNothing) {
  FakeSelectionGrid grid(20, 5);
  grid.Click(0, 3);
  grid.log.clear();
  // The grid has rows, so these keys are rejected only because they are not navigation keys.
  for (int key : {VK_RETURN, VK_TAB, VK_SPACE, int{'A'}, VK_F1}) EXPECT_FALSE(NavigateByKey(key, 0, grid)) << key;
  FakeSelectionGrid empty(0, 5);
  // Keys that move on a grid with rows are rejected when the row count is 0.
  for (int key : {VK_HOME, VK_END, VK_DOWN, VK_LEFT}) EXPECT_FALSE(NavigateByKey(key, 0, empty)) << key;
  // Rejected keys neither select nor scroll anything.
  EXPECT_TRUE(grid.log.empty());
  EXPECT_TRUE(empty.log.empty());
}

}  // namespace
