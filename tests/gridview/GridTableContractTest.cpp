// The table contract the model relies on, run step by step against the
// model's fake table and against a real grid view through its table
// adapter: both must give the same texts, errors, current rows and repaints.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/FakeTable.h"
#include "gridview/view/GridViewTable.h"
#include "tests/gridview/RecordingGrid.h"

namespace {

using Kind = ColumnKind;
using Texts = std::vector<std::vector<std::string>>;

// Column 0 numbers the rows, column 1 is a check box and columns 2 and 3 hold text; the same four
// kinds feed both the fake table and the real grid, so their snapshots can be compared cell by
// cell.
const std::vector<Kind> kKinds{Kind::RunningNumber, Kind::CheckBox, Kind::Text, Kind::Text};
// Only column 2 has a non-empty default, so "?" in a snapshot shows a cell that was added but
// never written.
const std::vector<std::string> kDefaults{"", "", "?", ""};

// Maps the contract's column kinds onto the grid's cell kinds, so the grid gets the same columns
// as the fake table.
TCellKind CellKindOf(Kind kind) {
  switch (kind) {
    case Kind::RunningNumber: return TCellKind::Increment;
    case Kind::CheckBox: return TCellKind::Boolean;
    case Kind::Text: break;
  }
  // Text cells break out of the switch and land here; the switch has no default, so a new
  // ColumnKind left unhandled can be flagged by the compiler.
  return TCellKind::Text;
}

// One step: what it does and what it gives back ("" for nothing, else a
// text read or the error raised).
struct Step {
  // Printed with each failed expectation so the log names the step.
  const char* what;
  std::function<std::string(ITable&)> action;
  std::string result;
  // Current row expected after the step; out-of-range requests must leave it unchanged.
  int currentRow;
  // Whole-table repaints counted since the run began, not per step: each step lists the running
  // total.
  int repaints;
};

// Only std::out_of_range is turned into a result text; any other exception escapes the step and
// stops the test.
std::string Run(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "";
}

// The action's error, then what is read after it.
std::string After(const std::function<void()>& action, const std::function<std::string()>& read) {
  // The read runs even when the action threw, so a result like "Cell out of bounds (4,
  // 0)1|True|x|y" shows both the error and what was left written before it.
  const std::string error = Run(action);
  return error + read();
}

std::string Text(const ITable& t, int col, int row) { return t.CellText(col, row); }

// Every cell of a row, joined by "|".
std::string RowText(const ITable& t, int row) {
  std::string text;
  // Reads every column through the table, so each cell is shown by its kind: a running number
  // reads as row + 1 and a check box as "True" or "False".
  for (int c = 0; c < t.ColumnCount(); ++c) text += (c > 0 ? "|" : "") + t.CellText(c, row);
  return text;
}

// Steps run in order on one table and each relies on the state the previous ones left: three rows
// are added, then cells at rows 0 to 2 are written, and later deletions and clears shift what the
// next steps see.
const Step kSteps[] = {
    {"no rows to add",
     [](ITable& t) { return After([&] { t.AddRows(0); t.AddRows(-2); }, [&] { return std::to_string(t.RowCount()); }); },
     "0", 0, 0},
    {"three rows with defaults", [](ITable& t) { return Run([&] { t.AddRows(3); }); }, "", 0, 0},
    {"text written", [](ITable& t) { return After([&] { t.SetCellText(2, 0, "a"); }, [&] { return Text(t, 2, 0); }); },
     "a", 0, 0},
    {"row past the last", [](ITable& t) { return Run([&] { t.SetCellText(0, 3, "x"); }); },
     "Cell out of bounds (0, 3)", 0, 0},
    {"column past the last", [](ITable& t) { return Run([&] { t.SetCellText(4, 0, "x"); }); },
     "Cell out of bounds (4, 0)", 0, 0},
    {"negative column read", [](ITable& t) { return Run([&] { (void)t.CellText(-1, 2); }); },
     "Cell out of bounds (-1, 2)", 0, 0},
    {"colour outside", [](ITable& t) { return Run([&] { t.SetCellColor(2, 7, clRed); }); },
     "Cell out of bounds (2, 7)", 0, 0},
    {"bold outside", [](ITable& t) { return Run([&] { t.SetCellBold(0, -1); }); }, "Cell out of bounds (0, -1)", 0, 0},
    {"check outside", [](ITable& t) { return Run([&] { t.SetCellChecked(9, 9, true); }); },
     "Cell out of bounds (9, 9)", 0, 0},
    {"check box takes TRUE",
     [](ITable& t) { return After([&] { t.SetCellText(1, 0, "TRUE"); }, [&] { return Text(t, 1, 0); }); }, "True", 0,
     0},
    {"check box takes yes as false",
     [](ITable& t) { return After([&] { t.SetCellText(1, 1, "yes"); }, [&] { return Text(t, 1, 1); }); }, "False", 0,
     0},
    {"check box takes 'true ' as false",
     [](ITable& t) { return After([&] { t.SetCellText(1, 2, "true "); }, [&] { return Text(t, 1, 2); }); }, "False",
     0, 0},
    {"running number ignores a text",
     [](ITable& t) { return After([&] { t.SetCellText(0, 1, "99"); }, [&] { return Text(t, 0, 1); }); }, "2", 0, 0},
    {"running number ignores a check",
     [](ITable& t) { return After([&] { t.SetCellChecked(0, 2, true); }, [&] { return Text(t, 0, 2); }); }, "3", 0, 0},
    {"text cell checked",
     [](ITable& t) { return After([&] { t.SetCellChecked(3, 2, true); }, [&] { return Text(t, 3, 2); }); }, "True", 0,
     0},
    {"check box checked",
     [](ITable& t) { return After([&] { t.SetCellChecked(1, 2, true); }, [&] { return Text(t, 1, 2); }); }, "True", 0,
     0},
    {"row of texts, each cell by its kind",
     [](ITable& t) {
       // Written from column 0 of row 1: "9" is ignored by the running number, which stays "2",
       // and "true" matches the check box without regard to case.
       const std::string_view texts[] = {"9", "true", "b", "c"};
       return After([&] { t.SetRowTexts(1, 0, texts); }, [&] { return RowText(t, 1); });
     },
     "2|True|b|c", 0, 0},
    {"row of texts past the last column",
     [](ITable& t) {
       // Starting at column 2, "x" and "y" land in columns 2 and 3, then "z" at column 4 raises;
       // the two cells already written stay written.
       const std::string_view texts[] = {"x", "y", "z"};
       return After([&] { t.SetRowTexts(0, 2, texts); }, [&] { return RowText(t, 0); });
     },
     "Cell out of bounds (4, 0)1|True|x|y", 0, 0},
    {"row of texts past the rows",
     [](ITable& t) {
       // Row 3 is one past the last of the three rows, so this raises at the first cell, column 1,
       // and writes nothing.
       const std::string_view texts[] = {"a"};
       return Run([&] { t.SetRowTexts(3, 1, texts); });
     },
     "Cell out of bounds (1, 3)", 0, 0},
    {"bold and colour", [](ITable& t) { return Run([&] { t.SetCellBold(2, 1); t.SetCellColor(2, 1, clRed); }); }, "",
     0, 0},
    {"current row set", [](ITable& t) { return Run([&] { t.SetCurrentRow(2); }); }, "", 2, 0},
    {"current row past the rows", [](ITable& t) { return Run([&] { t.SetCurrentRow(3); }); }, "", 2, 0},
    {"current row negative", [](ITable& t) { return Run([&] { t.SetCurrentRow(-1); }); }, "", 2, 0},
    {"selection outside ignored",
     [](ITable& t) {
       // An out-of-range row is ignored when selected and reads back as unselected instead of
       // raising.
       return After([&] { t.SetRowSelected(9, true); t.SetRowSelected(1, true); },
                    [&] { return std::string(t.RowSelected(9) ? "9 " : "") + (t.RowSelected(1) ? "1" : ""); });
     },
     "1", 2, 0},
    {"delete past the rows", [](ITable& t) { return Run([&] { t.DeleteRow(3); }); }, "Row out of bounds (3)", 2, 0},
    {"delete negative", [](ITable& t) { return Run([&] { t.DeleteRow(-1); }); }, "Row out of bounds (-1)", 2, 0},
    {"delete the first row",
     [](ITable& t) {
       // Row 1 was selected in the step before; deleting row 0 must move that flag up to row 0,
       // while the current row stays 2 even though only two rows remain.
       return After([&] { t.DeleteRow(0); }, [&] { return std::string(t.RowSelected(0) ? "selection moved up" : ""); });
     },
     "selection moved up", 2, 0},
    {"clear keeps the current row",
     [](ITable& t) { return After([&] { t.Clear(); }, [&] { return std::to_string(t.RowCount()); }); }, "0", 2, 1},
    {"columns survive clear",
     [](ITable& t) { return After([&] { t.AddRows(1); }, [&] { return std::to_string(t.ColumnCount()); }); }, "4", 2,
     1},
    {"current row back in range", [](ITable& t) { return Run([&] { t.AddRows(2); t.SetCurrentRow(2); }); }, "", 2, 1},
    {"refill in nested brackets",
     [](ITable& t) {
       // Two Begins and one End leave the table still inside the outer bracket, so the Clear and
       // the writes inside it add no repaint and the count stays 1.
       return Run([&] {
         t.BeginUpdate();
         t.BeginUpdate();
         t.Clear();
         t.AddRows(4);
         for (int r = 0; r < 4; ++r) t.SetCellText(3, r, "row " + std::to_string(r));
         t.SetCellBold(3, 0);
         t.DeleteRow(3);
         t.SetCurrentRow(1);
         t.EndUpdate();
       });
     },
     "", 1, 1},
    {"outermost end repaints once", [](ITable& t) { return Run([&] { t.EndUpdate(); }); }, "", 1, 2},
    {"one end too many", [](ITable& t) { return Run([&] { t.EndUpdate(); }); }, "", 1, 2},
    {"the next bracket is whole",
     [](ITable& t) { return Run([&] { t.BeginUpdate(); t.Clear(); t.AddRows(2); t.EndUpdate(); }); }, "", 1, 3},
};

// The model behind the row source: one element per name. A row shows its
// element's name in column 2 (bold) and "#name" in column 3 (red), and is
// ticked for a, c, e...; the row after the elements is empty.
std::vector<std::string> gElements;

// Fills a row's cells from gElements; rows outside the elements are left untouched, which is why a
// row past them reads "5|False||" and not the column defaults.
void ElementRows(int row, std::span<TableCell> cells) {
  if (row < 0 || row >= static_cast<int>(gElements.size())) return;
  const std::string& name = gElements[static_cast<std::size_t>(row)];
  // Even offsets from 'a' tick the box: "a" gives 0 and "e" gives 4, while "b" and "d" stay
  // unticked; an empty name here would index past its end.
  cells[1].Checked = (name[0] - 'a') % 2 == 0;
  cells[2].Text = name;
  cells[2].Bold = true;
  cells[3].Text = "#" + name;
  cells[3].Color = clRed;
}

// Resets the elements before handing the table the source, so the second test sees the same five
// names as the first step expects, whatever earlier steps left in gElements.
std::string Fill(ITable& t) {
  gElements = {"a", "b", "c", "d", "e"};
  t.SetRowSource(5, ElementRows);
  return std::to_string(t.RowCount());
}

// Row flags as "<row>s" for each selected row.
std::string Selected(const ITable& t) {
  std::string text;
  // Scans from -1 through RowCount so that the rows just outside the table are checked as well and
  // must read as unselected.
  for (int r = -1; r <= t.RowCount(); ++r) text += t.RowSelected(r) ? std::to_string(r) + "s " : "";
  return text;
}

// These steps start from three rows with current row 2 and no repaints counted; each SetRowSource
// and Clear adds one repaint, while cell writes add none.
const Step kSourceSteps[] = {
    {"a source fills the rows",
     [](ITable& t) { return After([&] { Fill(t); }, [&] { return RowText(t, 0) + " " + RowText(t, 1); }); },
     "1|True|a|#a 2|False|b|#b", 2, 1},
    {"no source below one row",
     [](ITable& t) {
       // A row count below one leaves the table with no rows and is still counted as a repaint
       // (2), while the current row stays 2.
       return After([&] { t.SetRowSource(-3, ElementRows); }, [&] { return std::to_string(t.RowCount()); });
     },
     "0", 2, 2},
    {"the source again", [](ITable& t) { return Fill(t); }, "5", 2, 3},
    {"a text written over the source",
     [](ITable& t) { return After([&] { t.SetCellText(2, 1, "written"); }, [&] { return RowText(t, 1); }); },
     "2|False|written|#b", 2, 3},
    {"a check written over the source",
     [](ITable& t) { return After([&] { t.SetCellChecked(1, 3, true); }, [&] { return RowText(t, 3); }); },
     "4|True|d|#d", 2, 3},
    {"a text written into a check box and a running number",
     [](ITable& t) {
       // Row 4 is "e", so its box is ticked by the source: "no" must turn it off, and "9" must
       // leave the running number at 5.
       return After([&] { t.SetCellText(1, 4, "no"); t.SetCellText(0, 4, "9"); }, [&] { return RowText(t, 4); });
     },
     "5|False|e|#e", 2, 3},
    {"a row of texts over the source",
     [](ITable& t) {
       const std::string_view texts[] = {"x", "y"};
       return After([&] { t.SetRowTexts(0, 2, texts); }, [&] { return RowText(t, 0); });
     },
     "1|True|x|y", 2, 3},
    {"outside the rows of a source",
     [](ITable& t) {
       // With five rows from the source, row 5 and column 4 are both past the last index, so all
       // four calls raise.
       return Run([&] { t.SetCellText(0, 5, "x"); }) + " " + Run([&] { (void)t.CellText(4, 0); }) + " " +
              Run([&] { t.SetCellBold(2, -1); }) + " " + Run([&] { t.DeleteRow(5); });
     },
     "Cell out of bounds (0, 5) Cell out of bounds (4, 0) Cell out of bounds (2, -1) Row out of bounds (5)", 2, 3},
    {"rows selected",
     [](ITable& t) {
       const auto select = [&] {
         t.SetRowSelected(3, true);
         t.SetRowSelected(4, true);
       };
       return After(select, [&] { return Selected(t); });
     },
     "3s 4s ", 2, 3},
    {"deleting an element's row keeps the rows below with what was written",
     [](ITable& t) {
       // After erasing "b", the source gives "c" for row 1; the check written on the old row 3
       // moves up with it to row 2, and the selections on rows 3 and 4 shift up to 2 and 3.
       return After([&] { gElements.erase(gElements.begin() + 1); t.DeleteRow(1); },
                    [&] { return RowText(t, 0) + " " + RowText(t, 1) + " " + RowText(t, 2) + " " + Selected(t); });
     },
     "1|True|x|y 2|True|c|#c 3|True|d|#d 2s 3s ", 2, 3},
    {"a row added to a source is the source's",
     [](ITable& t) {
       // The new row 4 comes from the source as "f", which is an odd offset from 'a' and so
       // unticked; the row count goes back to 5.
       const auto added = [&] {
         gElements.push_back("f");
         t.AddRows(1);
       };
       return After(added, [&] { return RowText(t, 4) + " " + std::to_string(t.RowCount()); });
     },
     "5|False|f|#f 5", 2, 3},
    {"the source again drops what was written and the selection",
     [](ITable& t) {
       // Setting the source again drops the written "x|y" on row 0 and all the selection flags,
       // and counts a repaint (4).
       return After([&] { t.SetRowSource(5, ElementRows); },
                    [&] { return RowText(t, 0) + " " + RowText(t, 3) + " " + Selected(t); });
     },
     "1|True|a|#a 4|True|e|#e ", 2, 4},
    {"a row past the elements is empty",
     [](ITable& t) { return After([&] { gElements.pop_back(); }, [&] { return RowText(t, 4); }); }, "5|False||", 2, 4},
    {"clear drops the source",
     [](ITable& t) {
       // Clear drops the source, so the added row shows the column defaults and not element "a";
       // the Clear is the fifth repaint.
       const auto clear = [&] {
         t.Clear();
         t.AddRows(1);
       };
       return After(clear, [&] { return RowText(t, 0); });
     },
     "1|False|?|", 2, 5},
};

// Every step on a table, with its repaint count read after it; the log
// says where a step went wrong.
void RunSteps(std::span<const Step> steps, ITable& table, const std::function<int()>& repaints,
              std::vector<Texts>& texts) {
  // The repaint count is checked before events are processed, so each step must count its repaints
  // at the moment it asks for them.
  for (const Step& step : steps) {
    EXPECT_EQ(step.action(table), step.result) << step.what;
    EXPECT_EQ(table.CurrentRow(), step.currentRow) << step.what;
    EXPECT_EQ(repaints(), step.repaints) << step.what;
    // Lets the grid handle its pending events before the snapshot, so the texts read are the ones
    // the grid holds after the step.
    QApplication::processEvents();
    // One snapshot of every cell per step, kept so the fake and the grid can later be compared
    // step by step.
    Texts now;
    for (int r = 0; r < table.RowCount(); ++r) {
      auto& row = now.emplace_back();
      for (int c = 0; c < table.ColumnCount(); ++c) row.push_back(table.CellText(c, r));
    }
    texts.push_back(now);
  }
}

void RunContract(ITable& table, const std::function<int()>& repaints, const Texts& expectedTexts,
                 std::vector<Texts>& texts) {
  // Only the final snapshot is checked against the expected texts here; the per-step snapshots are
  // compared by the caller.
  RunSteps(kSteps, table, repaints, texts);
  EXPECT_EQ(texts.back(), expectedTexts);
}

TEST(GridTableContract, TheGridThroughItsAdapterMeetsTheFakeTable) {
  // Two rows left by the last bracket's AddRows(2), both showing defaults: the running number, an
  // unticked box, "?" and an empty cell.
  const Texts finalTexts{{"1", "False", "?", ""}, {"2", "False", "?", ""}};

  FakeTable fake(kKinds, kDefaults);
  std::vector<Texts> fakeTexts;
  RunContract(fake, [&] { return fake.Repaints(); }, finalTexts, fakeTexts);

  RecordingGrid grid;
  // The grid gets the same column kinds and defaults as the fake table.
  for (std::size_t c = 0; c < kKinds.size(); ++c) AddColumn(grid, CellKindOf(kKinds[c]), QString::fromStdString(kDefaults[c]));
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  TGridViewTable table(grid);
  QApplication::processEvents();
  // Drops the invalidations caused by showing the grid and creating the adapter, so repaint
  // counting starts at zero as it does for the fake.
  grid.invalidated.clear();
  std::vector<Texts> gridTexts;
  RunContract(table, [&] { return grid.WholeRepaints(); }, finalTexts, gridTexts);

  ASSERT_EQ(fakeTexts.size(), gridTexts.size());
  for (std::size_t i = 0; i < fakeTexts.size(); ++i) EXPECT_EQ(gridTexts[i], fakeTexts[i]) << kSteps[i].what;
}

TEST(GridTableContract, RowsFromASourceMeetTheFakeTable) {
  FakeTable fake(kKinds, kDefaults);
  // Both tables start with three rows and current row 2, set on the fake directly and on the grid
  // itself rather than through the adapter.
  fake.AddRows(3);
  fake.SetCurrentRow(2);
  std::vector<Texts> fakeTexts;
  RunSteps(kSourceSteps, fake, [&] { return fake.Repaints(); }, fakeTexts);

  RecordingGrid grid;
  for (std::size_t c = 0; c < kKinds.size(); ++c)
    AddColumn(grid, CellKindOf(kKinds[c]), QString::fromStdString(kDefaults[c]));
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  TGridViewTable table(grid);
  grid.AddRows(3);
  grid.SetCurrentRow(2);
  QApplication::processEvents();
  // Counting starts here, after the grid's own setup calls, so the first source step counts as
  // repaint 1.
  grid.invalidated.clear();
  std::vector<Texts> gridTexts;
  RunSteps(kSourceSteps, table, [&] { return grid.WholeRepaints(); }, gridTexts);

  // Asserting equal sizes first keeps the index loop within both vectors.
  ASSERT_EQ(fakeTexts.size(), gridTexts.size());
  for (std::size_t i = 0; i < fakeTexts.size(); ++i) EXPECT_EQ(gridTexts[i], fakeTexts[i]) << kSourceSteps[i].what;
}

// Refilled as after a deletion, the table shows the row the model makes
// current again; a row already in view leaves the view as it is.
TEST(GridTableContract, TheRowMadeCurrentComesIntoView) {
  RecordingGrid grid;
  AddColumn(grid, TCellKind::Text);
  grid.resize(300, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  TGridViewTable table(grid);
  // Each cell shows its zero-based row index; the assertions below look only at scroll positions
  // and current rows.
  const auto numbers = [](int row, std::span<TableCell> cells) { cells[0].Text = std::to_string(row); };
  table.SetRowSource(1000, numbers);
  // Scrolled to 985 with row 990 already in view, setting the current row must leave the top row
  // where it is.
  grid.VertScrollBar().SetPosition(985);
  table.SetCurrentRow(990);
  ASSERT_EQ(grid.TopRow(), 985);

  // The refill drops the rows and their scroll state, so row 990 must be brought back into view:
  // the top row must be at most 990 and 990 must fall before the top plus the visible row count.
  table.Clear();
  table.SetRowSource(999, numbers);
  table.SetCurrentRow(990);
  EXPECT_LE(grid.TopRow(), 990);
  EXPECT_GT(grid.TopRow() + grid.VisibleRowCount(), 990);

  grid.VertScrollBar().SetPosition(500);
  table.SetCurrentRow(502);
  EXPECT_EQ(grid.TopRow(), 500);
  // Row 5000 is past the 999 rows, so the current row stays 502 and the view does not scroll.
  table.SetCurrentRow(5000);
  EXPECT_EQ(grid.CurrentRow(), 502) << "outside the rows: nothing";
  EXPECT_EQ(grid.TopRow(), 500);
}

}  // namespace
