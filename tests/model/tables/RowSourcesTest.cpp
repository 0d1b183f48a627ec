// The tables filled through row sources show, cell for cell, what the fills
// that wrote every cell showed: every column, colour and bold cell, labels
// and numbers, hidden layers, the new-entry rows and the vertex lists; and
// they store nothing per cell.
#include <gtest/gtest.h>

#include "model/editing/DeleteCommands.h"
#include "model/tables/CellTexts.h"
#include "model/tables/RowSources.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TableGoldens.h"

namespace {

using namespace table_goldens;

FakeTable MakeTable(const TableLayout& layout) {
  std::vector<ColumnKind> kinds;
  for (const ColumnLayout& column : layout.Columns) kinds.push_back(column.Kind);
  return FakeTable(kinds);
}

std::vector<std::string> CellsOf(const FakeTable& table) {
  return Cells(table.RowCount(), table.ColumnCount(), [&](int c, int r) { return table.At(c, r); });
}

TEST(RowSources, TheFiveTablesShowWhatTheEagerFillWrote) {
  const char before = DecimalSeparator();
  for (const char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    ProjectState state = Project();
    FakeHost host;
    AktAlakzatNezeteinekBetoltese(state, host);
    ASSERT_TRUE(host.Messages.empty());
    for (const TableLayout* layout : AdatTablak) {
      FakeTable eager = MakeTable(*layout);
      FillEagerly(state, *layout, eager);
      const FakeTable& filled = host.FakeTableNamed(std::string(layout->Control));
      EXPECT_TRUE(filled.HasRowSource()) << layout->Control;
      EXPECT_EQ(filled.OverrideCount(), 0) << layout->Control;
      EXPECT_EQ(CellsOf(filled), CellsOf(eager)) << layout->Control << " with '" << separator << "'";
    }
    for (const char* list : {"clb_ElCsucsok", "clb_LapCsucsok"}) {
      EXPECT_EQ(host.FakeListNamed(list).Texts(), VertexNamesEagerly(state)) << list;
      EXPECT_EQ(host.FakeListNamed(list).OwnTextCount(), 0) << list;
    }
  }
  SetDecimalSeparator(before);
}

// The sources read the model when asked: an element changed after the fill
// shows changed, the entry row follows the element count, rows past it and
// rows of a solid that is gone are empty.
TEST(RowSources, RowsAreReadFromTheModelWhenAsked) {
  ProjectState state = Project();
  const RowSource faces = FaceRows(state, 0);
  const auto row = [&](int r) {
    std::vector<TableCell> cells(LapTabla.Columns.size());
    faces(r, cells);
    std::string text;
    for (const TableCell& cell : cells) text += (cell.Bold ? "*" : "") + cell.Text + "|";
    return text;
  };
  tAlakzat& solid = state.Alakzatok[0];
  solid.Lapok.resize(2);
  solid.Lapok[1].Csucsok = {1, 2, 3};
  solid.Lapok[1].Elojel = '-';
  solid.Lapok[1].Folia = 3;
  solid.Lapok[1].Cimke = 0;
  EXPECT_EQ(row(1), "*2|P;2;3|-||3|");
  EXPECT_EQ(row(2), "*3|?|?|?|?|");
  EXPECT_EQ(row(3), "|||||");
  EXPECT_EQ(row(-1), "|||||");
  solid.Lapok[1].Csucsok = {1, 99999};  // names no vertex: shown empty, not thrown
  EXPECT_EQ(row(1), "|||||");
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  EXPECT_EQ(row(0), "|||||");
}

// The face deleted from a filled table: the table is filled again, so each
// row below shows the face now in its place, numbered by its new position.
TEST(RowSources, ADeletedFaceLeavesTheRowBelowInItsPlace) {
  ProjectState state = Project();
  FakeHost host;
  LapAdatokBetoltese(state, host);
  FakeTable& table = host.FakeTableNamed("sg_Lapok");
  const tAlakzat& solid = state.Alakzatok[0];
  const int rows = table.RowCount();
  const int row = rows - 11;  // ten faces below it
  const std::string below = FaceVerticesText(solid, solid.Lapok[static_cast<std::size_t>(row + 1)]);
  table.SetCurrentRow(row);
  ASSERT_TRUE(LapTorlesParancs(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(table.RowCount(), rows - 1);
  EXPECT_EQ(table.CellText(LapCsucsokOszlop, row), below);
  EXPECT_EQ(table.CellText(0, row), std::to_string(row + 1));
  EXPECT_EQ(table.CellText(0, rows - 2), std::to_string(rows - 1)) << "the new-entry row is last";
  EXPECT_EQ(table.CellText(LapCsucsokOszlop, rows - 2), "?");
}

}  // namespace
