// The behaviour the core relies on from the main window's tables and check
// lists, checked on the fakes; the real grid and lists meet the same.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>
#include <stdexcept>

#include "fixtures/FakeHost.h"
#include "platform/core/NumberText.h"

namespace {

using Kind = FakeTable::ColumnKind;

// Runs the action and returns the message of any std::out_of_range it throws, or "no error" when
// it returns. Other exceptions pass through to the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

// Six columns and three rows, so the valid cells are columns 0..5 and rows 0..2. The message gives
// the column first, then the row.
TEST(TableContract, CellOutsideTheGridRaisesItsPosition) {
  FakeTable table(6);
  table.AddRows(3);
  EXPECT_EQ(ErrorOf([&] { table.SetCellText(0, 3, "x"); }), "Cell out of bounds (0, 3)");
  EXPECT_EQ(ErrorOf([&] { table.SetCellText(6, 0, "x"); }), "Cell out of bounds (6, 0)");
  EXPECT_EQ(ErrorOf([&] { (void)table.CellText(-1, 2); }), "Cell out of bounds (-1, 2)");
  EXPECT_EQ(ErrorOf([&] { table.SetCellColor(2, 7, 0); }), "Cell out of bounds (2, 7)");
  EXPECT_EQ(ErrorOf([&] { table.SetCellBold(0, -1); }), "Cell out of bounds (0, -1)");
  EXPECT_EQ(ErrorOf([&] { table.SetCellChecked(9, 9, true); }), "Cell out of bounds (9, 9)");
  // (5, 2) is the last valid cell: the bound checks accept it, and the text reads back.
  EXPECT_EQ(ErrorOf([&] { table.SetCellText(5, 2, "last cell"); }), "no error");
  EXPECT_EQ(table.CellText(5, 2), "last cell");
}

TEST(TableContract, AddRowsAppendsWithColumnDefaultsAndZeroAddsNone) {
  // The second argument gives each column's text for new rows, so every added row starts with "?"
  // in column 1.
  FakeTable table(3, {"", "?", ""});
  table.AddRows(0);
  EXPECT_EQ(table.RowCount(), 0);
  table.AddRows(2);
  table.SetCellText(0, 0, "first");
  // Adding rows appends: the text written in row 0 survives, and the new row takes the column
  // defaults.
  table.AddRows(1);
  EXPECT_EQ(table.Texts(), (std::vector<std::vector<std::string>>{
                               {"first", "?", ""}, {"", "?", ""}, {"", "?", ""}}));
  // A negative count is treated like zero: no rows are added and nothing is thrown.
  table.AddRows(-2);
  EXPECT_EQ(table.RowCount(), 3);
}

TEST(TableContract, ClearRemovesRowsKeepsColumnsAndCurrentRow) {
  FakeTable table({Kind::RunningNumber, Kind::CheckBox, Kind::Text});
  table.AddRows(4);
  table.SetCurrentRow(3);
  table.Clear();
  EXPECT_EQ(table.RowCount(), 0);
  EXPECT_EQ(table.ColumnCount(), 3);
  EXPECT_EQ(table.CurrentRow(), 3);  // out of range now: no current row for the application
  table.AddRows(1);
  // The running-number column restarts at "1" after the clear, and a new check-box cell reads
  // "False".
  EXPECT_EQ(table.Texts(), (std::vector<std::vector<std::string>>{{"1", "False", ""}}));
}

TEST(TableContract, SetCurrentRowIgnoresRowsOutsideTheGrid) {
  FakeTable table(2);
  table.AddRows(3);
  struct Case {
    int row;
    int expected;
  };
  // The cases run in order on one table, and each expectation depends on the previous case. Rows 3
  // and 10 leave the current row at 2; -1 leaves it at the 0 set just before.
  for (const Case c : {Case{2, 2}, Case{3, 2}, Case{10, 2}, Case{0, 0}, Case{-1, 0}}) {
    table.SetCurrentRow(c.row);
    EXPECT_EQ(table.CurrentRow(), c.expected) << "row " << c.row;
  }
}

TEST(TableContract, CheckBoxCellTakesOnlyTrueInAnyCase) {
  struct Case {
    const char* text;
    bool checked;
  };
  FakeTable table({Kind::RunningNumber, Kind::CheckBox, Kind::Text});
  table.AddRows(1);
  // Only "true" in any letter case checks the box. "1", "yes" and "true " with a trailing space
  // all uncheck it, and the text always reads back as "True" or "False".
  for (const Case c : {Case{"true", true}, Case{"TRUE", true}, Case{"True", true}, Case{"?", false},
                       Case{"yes", false}, Case{"1", false}, Case{"", false}, Case{"true ", false}}) {
    // The box is first set to the opposite state, so each case proves that writing the text
    // changed it.
    table.SetCellChecked(1, 0, !c.checked);
    table.SetCellText(1, 0, c.text);
    EXPECT_EQ(table.At(1, 0).Checked, c.checked) << c.text;
    EXPECT_EQ(table.CellText(1, 0), c.checked ? "True" : "False") << c.text;
  }
}

TEST(TableContract, BooleanValueOfTextAndRunningNumberCells) {
  FakeTable table({Kind::RunningNumber, Kind::Text});
  table.AddRows(5);
  // A checked value written to a text column shows as "False". A running-number column keeps
  // showing its row number ("5" for row 4), even after a text and a checked write.
  table.SetCellChecked(1, 4, false);
  EXPECT_EQ(table.CellText(1, 4), "False");
  table.SetCellText(0, 4, "written");
  table.SetCellChecked(0, 4, true);
  EXPECT_EQ(table.CellText(0, 4), "5");
}

TEST(TableContract, DeleteRowMovesRowsAndSelectionUpAndKeepsCurrentRow) {
  FakeTable table(1);
  table.AddRows(4);
  for (int r = 0; r < 4; ++r) table.SetCellText(0, r, std::to_string(r));
  table.SetRowSelected(2, true);
  table.SetRowSelected(9, true);   // ignored
  table.SetRowSelected(-1, true);  // ignored
  table.SetCurrentRow(3);
  // Deleting row 1 shifts rows 2 and 3 up, and the selection of row 2 moves with its row to 1. The
  // out-of-range selections were never stored, and the current row stays 3 even though only three
  // rows remain.
  table.DeleteRow(1);
  EXPECT_EQ(table.Texts(), (std::vector<std::vector<std::string>>{{"0"}, {"2"}, {"3"}}));
  EXPECT_TRUE(table.RowSelected(1));
  EXPECT_FALSE(table.RowSelected(2));
  EXPECT_FALSE(table.RowSelected(5));
  EXPECT_EQ(table.CurrentRow(), 3);
}

// A write that gives a cell what its source shows stores nothing and takes
// back an earlier write; so the cell follows the model again.
TEST(TableContract, AWriteOfWhatTheSourceShowsStoresNothing) {
  std::vector<std::string> model{"a", "b"};
  FakeTable table(2);
  // The source fills only column 1, with the model text of its row; rows past the model are left
  // as the source gets them.
  table.SetRowSource(2, [&](int row, std::span<TableCell> cells) {
    if (row < static_cast<int>(model.size())) cells[1].Text = model[static_cast<std::size_t>(row)];
  });
  // "a" is what the source already shows for this cell, so nothing is stored. The bold cell
  // written next is the only override counted.
  table.SetCellText(1, 0, "a");
  table.SetCellBold(0, 1);
  EXPECT_EQ(table.OverrideCount(), 1) << "only the bold cell";
  table.SetCellText(1, 1, "written");
  // Writing the source's own "b" drops the earlier "written" override. That is why the cell shows
  // the model's later "changed".
  table.SetCellText(1, 1, "b");
  model[1] = "changed";
  EXPECT_EQ(table.CellText(1, 1), "changed");
  EXPECT_TRUE(table.At(0, 1).Bold);
  table.SetCellText(1, 0, "kept");
  model[0] = "moved on";
  EXPECT_EQ(table.CellText(1, 0), "kept") << "a written text stays over the model";
}

// Updates nest by count: only the outermost EndUpdate repaints. An extra EndUpdate keeps the count
// at 0 and causes no further repaint.
TEST(TableContract, UpdateBracketNestsAndRepaintsOnceAtTheOutermostEnd) {
  FakeTable table(1);
  table.BeginUpdate();
  table.BeginUpdate();
  table.Clear();
  table.EndUpdate();
  EXPECT_EQ(table.Repaints(), 0);
  table.EndUpdate();
  EXPECT_EQ(table.Repaints(), 1);
  table.EndUpdate();  // unbalanced: nothing happens
  EXPECT_EQ(table.UpdateCount(), 0);
  EXPECT_EQ(table.Repaints(), 1);
}

// Item errors name the offending index. Deleting the selected last item moves the selection to the
// new last item, and Clear leaves no selection (-1).
TEST(ItemListContract, ItemsOutsideTheListRaiseTheirIndex) {
  FakeItemList list;
  list.Add("1");
  list.Add("2");
  EXPECT_EQ(ErrorOf([&] { list.SetChecked(2, true); }), "List index out of bounds (2)");
  EXPECT_EQ(ErrorOf([&] { (void)list.Text(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(ErrorOf([&] { list.Delete(5); }), "List index out of bounds (5)");
  list.SetItemIndex(1);
  list.Delete(1);
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"1"});
  EXPECT_EQ(list.ItemIndex(), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(FakeHostTables, MainWindowTablesHaveTheirColumns) {
  FakeHost host;
  struct Case {
    const char* name;
    std::vector<std::string> newRow;
  };
  // The expected row is what a freshly added row holds in each main-window table. Layers and
  // constants start with the running number "1", and the layer check box reads "False".
  for (const Case& c : {Case{"sg_Csucsok", {"", "", "", "", "", ""}}, Case{"sg_Elek", {"", "", "", "", ""}},
                        Case{"sg_Lapok", {"", "", "", "", ""}}, Case{"sg_Foliak", {"1", "False", ""}},
                        Case{"sg_Konstansok", {"1", "", ""}}}) {
    host.Table(c.name).AddRows(1);
    EXPECT_EQ(host.FakeTableNamed(c.name).Texts(), std::vector<std::vector<std::string>>{c.newRow}) << c.name;
  }
  host.Table("sg_Foliak").Clear();
  // Calls on host tables are logged in Trace as "control.Method".
  EXPECT_EQ(host.Trace.back(), "sg_Foliak.Clear");
}

TEST(FakeHostControls, SpinEditReadsWholeNumbersOnly) {
  FakeHost host;
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // Only whole numbers within int range are read, with an optional sign, and empty text reads 0.
  // Decimals in either separator, exponents, a bare sign, letters and anything past int range
  // throw ConvertError. The lowest value is spelled -2147483647 - 1 to keep it an int expression.
  for (const Case c : {Case{"", true, 0}, Case{"7", true, 7}, Case{"-3", true, -3}, Case{"+12", true, 12},
                       Case{"2147483647", true, 2147483647}, Case{"-2147483648", true, -2147483647 - 1},
                       Case{"2147483648", false, 0}, Case{"99999999999999999999", false, 0},
                       Case{"2.5", false, 0}, Case{"2,0", false, 0}, Case{"1e2", false, 0}, Case{"-", false, 0},
                       Case{"x", false, 0}}) {
    host.SetText("se_CsucsFolia", c.text);
    if (c.ok) {
      EXPECT_EQ(host.IntValue("se_CsucsFolia"), c.value) << c.text;
    } else {
      EXPECT_THROW((void)host.IntValue("se_CsucsFolia"), ConvertError) << c.text;
    }
  }
}

TEST(FakeHostControls, EditorResetEndsTheGuidesOfTheBoundProject) {
  ProjectState state;
  state.SegedCsucsMutat = state.SegedElMutat = state.SegedLapMutat = true;
  state.UjLapCsucsok = {1, 2, 3};
  FakeHost host;
  // With no project bound, the reset is only counted; the state keeps its guide flags.
  host.SzerkesztoMezokTorlese();
  EXPECT_TRUE(state.SegedCsucsMutat);  // not bound: only recorded
  host.Project = &state;
  host.SzerkesztoMezokTorlese();
  // Once the project is bound, the reset turns off all three guide flags and empties the vertex
  // list of the new face.
  EXPECT_FALSE(state.SegedCsucsMutat || state.SegedElMutat || state.SegedLapMutat);
  EXPECT_TRUE(state.UjLapCsucsok.empty());
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 2);
}

}  // namespace
