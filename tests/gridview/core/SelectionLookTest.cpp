/*
 * Checks DrawnAsSelected, which decides from the flags in a TSelectionLook whether a cell is
 * painted as selected. One table covers full-row mode and a short test covers single-cell mode.
 */
#include <gtest/gtest.h>

#include "gridview/core/SelectionLook.h"

namespace {

// The base case, a focused full-row grid on a selected row, from which each case changes only one
// or two flags.
TSelectionLook FocusedFullRow() {
  TSelectionLook look;
  look.Focused = true;
  look.FullRow = true;
  look.RowSelected = true;
  return look;
}

TEST(DrawnAsSelected, FullRowModeShowsSelectedRowsExceptWhereTheRulesSayNot) {
  struct Case {
    const char* what;
    void (*change)(TSelectionLook&);
    bool selected;
  };
  // Setting the current cell apart, an active input row, a column that never highlights and an
  // edited cell each turn the highlight off. Losing focus matters only together with
  // HideSelection.
  const Case cases[] = {
      {"a selected row", [](TSelectionLook&) {}, true},
      {"an unselected row", [](TSelectionLook& l) { l.RowSelected = false; }, false},
      {"the current cell of a selected row", [](TSelectionLook& l) { l.Current = true; }, true},
      {"the current cell set apart", [](TSelectionLook& l) { l.Current = l.IndicateSelectedCell = true; }, false},
      {"another cell with the current one set apart", [](TSelectionLook& l) { l.IndicateSelectedCell = true; },
       true},
      {"while the input row is active", [](TSelectionLook& l) { l.InputRowActive = true; }, false},
      {"a column that never highlights", [](TSelectionLook& l) { l.DontHighlight = true; }, false},
      {"the edited cell", [](TSelectionLook& l) { l.Edited = true; }, false},
      {"unfocused", [](TSelectionLook& l) { l.Focused = false; }, true},
      {"unfocused, hiding the selection", [](TSelectionLook& l) { l.Focused = false, l.HideSelection = true; }, false},
      {"focused, hiding the selection", [](TSelectionLook& l) { l.HideSelection = true; }, true},
  };
  // Each case starts from a fresh look, so the changes never pile up.
  for (const Case& c : cases) {
    TSelectionLook look = FocusedFullRow();
    c.change(look);
    EXPECT_EQ(DrawnAsSelected(look), c.selected) << c.what;
  }
}

// Without FullRow, a selected row shows the highlight only on its current cell, and an edited cell
// loses it even there.
TEST(DrawnAsSelected, SingleCellModeShowsOnlyTheCurrentCell) {
  TSelectionLook look;
  look.Focused = true;
  look.RowSelected = true;
  EXPECT_FALSE(DrawnAsSelected(look));
  look.Current = true;
  EXPECT_TRUE(DrawnAsSelected(look));
  look.Edited = true;
  EXPECT_FALSE(DrawnAsSelected(look));
}

}  // namespace
