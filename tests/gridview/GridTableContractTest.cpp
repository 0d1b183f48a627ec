// The table contract the model relies on, run step by step against the
// model's fake table and against a real grid view through its table
// adapter: both must give the same texts, errors, current rows and repaints.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gridview/view/GridViewTable.h"
#include "tests/gridview/RecordingGrid.h"
#include "tests/support/FakeTable.h"

namespace {

using Kind = ColumnKind;
using Texts = std::vector<std::vector<std::string>>;

const std::vector<Kind> kKinds{Kind::RunningNumber, Kind::CheckBox, Kind::Text, Kind::Text};
const std::vector<std::string> kDefaults{"", "", "?", ""};

TCellKind CellKindOf(Kind kind) {
  switch (kind) {
    case Kind::RunningNumber: return TCellKind::Increment;
    case Kind::CheckBox: return TCellKind::Boolean;
    case Kind::Text: break;
  }
  return TCellKind::Text;
}

// One step: what it does and what it gives back ("" for nothing, else a
// text read or the error raised).
struct Step {
  const char* what;
  std::function<std::string(ITable&)> action;
  std::string result;
  int currentRow;
  int repaints;
};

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
  const std::string error = Run(action);
  return error + read();
}

std::string Text(const ITable& t, int col, int row) { return t.CellText(col, row); }

// Every cell of a row, joined by "|".
std::string RowText(const ITable& t, int row) {
  std::string text;
  for (int c = 0; c < t.ColumnCount(); ++c) text += (c > 0 ? "|" : "") + t.CellText(c, row);
  return text;
}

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
       const std::string_view texts[] = {"9", "true", "b", "c"};
       return After([&] { t.SetRowTexts(1, 0, texts); }, [&] { return RowText(t, 1); });
     },
     "2|True|b|c", 0, 0},
    {"row of texts past the last column",
     [](ITable& t) {
       const std::string_view texts[] = {"x", "y", "z"};
       return After([&] { t.SetRowTexts(0, 2, texts); }, [&] { return RowText(t, 0); });
     },
     "Cell out of bounds (4, 0)1|True|x|y", 0, 0},
    {"row of texts past the rows",
     [](ITable& t) {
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
       return After([&] { t.SetRowSelected(9, true); t.SetRowSelected(1, true); },
                    [&] { return std::string(t.RowSelected(9) ? "9 " : "") + (t.RowSelected(1) ? "1" : ""); });
     },
     "1", 2, 0},
    {"delete past the rows", [](ITable& t) { return Run([&] { t.DeleteRow(3); }); }, "Row out of bounds (3)", 2, 0},
    {"delete negative", [](ITable& t) { return Run([&] { t.DeleteRow(-1); }); }, "Row out of bounds (-1)", 2, 0},
    {"delete the first row",
     [](ITable& t) {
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

// Every step on a table, with its repaint count read after it; the log
// says where a step went wrong.
void RunContract(ITable& table, const std::function<int()>& repaints, const Texts& expectedTexts,
                 std::vector<Texts>& texts) {
  for (const Step& step : kSteps) {
    EXPECT_EQ(step.action(table), step.result) << step.what;
    EXPECT_EQ(table.CurrentRow(), step.currentRow) << step.what;
    EXPECT_EQ(repaints(), step.repaints) << step.what;
    QApplication::processEvents();
    Texts now;
    for (int r = 0; r < table.RowCount(); ++r) {
      auto& row = now.emplace_back();
      for (int c = 0; c < table.ColumnCount(); ++c) row.push_back(table.CellText(c, r));
    }
    texts.push_back(now);
  }
  EXPECT_EQ(texts.back(), expectedTexts);
}

TEST(GridTableContract, TheGridThroughItsAdapterMeetsTheFakeTable) {
  const Texts finalTexts{{"1", "False", "?", ""}, {"2", "False", "?", ""}};

  FakeTable fake(kKinds, kDefaults);
  std::vector<Texts> fakeTexts;
  RunContract(fake, [&] { return fake.Repaints(); }, finalTexts, fakeTexts);

  RecordingGrid grid;
  for (std::size_t c = 0; c < kKinds.size(); ++c) AddColumn(grid, CellKindOf(kKinds[c]), QString::fromStdString(kDefaults[c]));
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  TGridViewTable table(grid);
  QApplication::processEvents();
  grid.invalidated.clear();
  std::vector<Texts> gridTexts;
  RunContract(table, [&] { return grid.WholeRepaints(); }, finalTexts, gridTexts);

  ASSERT_EQ(fakeTexts.size(), gridTexts.size());
  for (std::size_t i = 0; i < fakeTexts.size(); ++i) EXPECT_EQ(gridTexts[i], fakeTexts[i]) << kSteps[i].what;
}

}  // namespace
