// The tables and check lists the core fills, step by step through the
// recording fake and through the real window's Host: both must give the
// same texts and the same errors.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// One check run against a host. Action reads through the host or changes it, and returns a string
// that is compared with Result. The steps share one table and one list, so each step depends on
// the ones before it.
struct Step {
  const char* What;
  std::function<std::string(Host&)> Action;
  std::string Result;  // a text read, or the error raised ("" for none)
};

// Turns a std::out_of_range thrown by the action into its message, so a refusal compares as text
// with Result. Any other exception is not caught here.
std::string Guarded(const std::function<std::string()>& action) {
  try {
    return action();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
}

ITable& Layers(Host& host) { return host.Table("sg_Foliak"); }
IItemList& Vertices(Host& host) { return host.ItemList("clb_ElCsucsok"); }

// Joins the text of every cell in a row with "|". Row 2 of the three-column layer table, with an
// empty name, reads "3|False|".
std::string RowTexts(ITable& table, int row) {
  std::string texts;
  for (int c = 0; c < table.ColumnCount(); ++c) texts += (c ? "|" : "") + table.CellText(c, row);
  return texts;
}

// Joins each item's text with "|", adding "+" when the item is checked and "x" when it is
// disabled. Ticking item 0 and disabling item 2 of "1|2|3" gives "1+|2|3x".
std::string Items(IItemList& list) {
  std::string texts;
  for (int i = 0; i < list.Count(); ++i) {
    texts += (i ? "|" : "") + list.Text(i) + (list.Checked(i) ? "+" : "") + (list.ItemEnabled(i) ? "" : "x");
  }
  return texts;
}

// The order matters. Three rows are added, and deleting row 0 moves the old row 1 up, renumbered,
// as "1|False|". The list goes from "1|2|3" to "1+|B|3x" and, after item 0 is deleted, to "B|3x".
// Index 2 is then out of range.
const std::vector<Step> kSteps{
    {"the layer table has its three columns", [](Host& h) { return std::to_string(Layers(h).ColumnCount()); },
     "3"},
    {"rows are appended", [](Host& h) { Layers(h).AddRows(3); return std::to_string(Layers(h).RowCount()); }, "3"},
    {"the running number counts rows", [](Host& h) { return RowTexts(Layers(h), 2); }, "3|False|"},
    {"a check cell takes its value",
     [](Host& h) {
       Layers(h).SetCellChecked(1, 0, true);
       Layers(h).SetCellText(2, 0, "Base");
       return RowTexts(Layers(h), 0);
     },
     "1|True|Base"},
    {"a running number ignores writes", [](Host& h) { Layers(h).SetCellText(0, 1, "9"); return RowTexts(Layers(h), 1); },
     "2|False|"},
    {"a cell outside the grid is refused",
     [](Host& h) { return Guarded([&] { Layers(h).SetCellText(3, 0, "x"); return std::string(); }); },
     "Cell out of bounds (3, 0)"},
    {"a row outside the grid is refused too",
     [](Host& h) { return Guarded([&] { return Layers(h).CellText(0, 3); }); }, "Cell out of bounds (0, 3)"},
    {"selection outside the grid is ignored",
     [](Host& h) {
       Layers(h).SetRowSelected(7, true);
       Layers(h).SetRowSelected(1, true);
       // Row 7 lies outside the three rows, so selecting it is ignored and reading it back gives
       // false. The result "1" shows only row 1 selected.
       return std::string(Layers(h).RowSelected(1) ? "1" : "") + (Layers(h).RowSelected(7) ? "7" : "");
     },
     "1"},
    {"deleting a row moves the rows below up",
     [](Host& h) {
       Layers(h).DeleteRow(0);
       return std::to_string(Layers(h).RowCount()) + " " + RowTexts(Layers(h), 0);
     },
     "2 1|False|"},
    {"clear keeps the columns",
     [](Host& h) {
       Layers(h).Clear();
       return std::to_string(Layers(h).RowCount()) + " " + std::to_string(Layers(h).ColumnCount());
     },
     "0 3"},
    {"items are appended", [](Host& h) {
       // The list is cleared first so the appended items start at index 0, whatever the window had
       // put there.
       Vertices(h).Clear();
       for (const char* text : {"1", "2", "3"}) Vertices(h).Add(text);
       return Items(Vertices(h));
     },
     "1|2|3"},
    {"items are ticked and disabled",
     [](Host& h) {
       Vertices(h).SetChecked(0, true);
       Vertices(h).SetItemEnabled(2, false);
       Vertices(h).SetText(1, "B");
       return Items(Vertices(h));
     },
     "1+|B|3x"},
    {"an item outside the list is refused",
     [](Host& h) { return Guarded([&] { Vertices(h).SetChecked(3, true); return std::string(); }); },
     "List index out of bounds (3)"},
    {"reading outside the list is refused",
     [](Host& h) { return Guarded([&] { return Vertices(h).Text(-1); }); }, "List index out of bounds (-1)"},
    {"deleting an item", [](Host& h) { Vertices(h).Delete(0); return Items(Vertices(h)); }, "B|3x"},
    {"deleting outside the list is refused",
     [](Host& h) { return Guarded([&] { Vertices(h).Delete(2); return std::string(); }); },
     "List index out of bounds (2)"},
    {"the current item", [](Host& h) { Vertices(h).SetItemIndex(1); return std::to_string(Vertices(h).ItemIndex()); },
     "1"},
};

// Runs every step in table order on one host. A failing step names both the host and the step.
void RunSteps(Host& host, const char* which) {
  for (const Step& step : kSteps) EXPECT_EQ(step.Action(host), step.Result) << which << ": " << step.What;
}

// The same sequence runs first on FakeHost and then on the window's Host, so any step where the
// two differ fails under that host's name.
TEST_F(MainWindowTest, TablesAndItemListsBehaveAsTheFakeHostsDo) {
  FakeHost fake;
  RunSteps(fake, "fake host");
  RunSteps(window->GetHost(), "window host");
}

}  // namespace
