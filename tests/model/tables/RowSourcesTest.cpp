// The tables filled through row sources show, cell for cell, what the fills
// that wrote every cell showed: every column, colour and bold cell, labels
// and numbers, hidden layers, the new-entry rows and the vertex lists; and
// they store nothing per cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "fixtures/FakeHost.h"
#include "model/editing/DeleteCommands.h"
#include "model/tables/CellTexts.h"
#include "model/tables/RowSources.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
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
    LoadCurrentSolidViews(state, host);
    ASSERT_TRUE(host.Messages.empty());
    for (const TableLayout* layout : DataTables) {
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
    std::vector<TableCell> cells(FacesTable.Columns.size());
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
  ASSERT_TRUE(DeleteFacesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(table.RowCount(), rows - 1);
  EXPECT_EQ(table.CellText(FaceVerticesColumn, row), below);
  EXPECT_EQ(table.CellText(0, row), std::to_string(row + 1));
  EXPECT_EQ(table.CellText(0, rows - 2), std::to_string(rows - 1)) << "the new-entry row is last";
  EXPECT_EQ(table.CellText(FaceVerticesColumn, rows - 2), "?");
}

// Each element table shows its rows up to the first element that cannot be
// shown, wherever it lies: in a short table, and in a long one searched in
// stretches. Vertex k + 1 is named first by face k - 2 and edge k - 1.
TEST(RowSources, TheFirstElementThatCannotBeShownEndsItsTable) {
  for (const int n : {40, 300'000}) {
    tAlakzat solid;
    solid.CsucsCimkek = {"A"};
    for (int i = 0; i < n; ++i) {
      tCsucs& v = solid.Csucsok.emplace_back();
      v.Cimke = i % 2;
      const auto number = [&](int step) { return (i + step) % n + 1; };
      solid.Elek.push_back({number(0), number(1), 0, 0, 0});
      solid.Lapok.emplace_back().Csucsok = {number(0), number(1), number(2)};
    }
    const int k = n * 3 / 4, j = n / 2;
    struct Case {
      const char* Name;
      std::function<void(tAlakzat&)> Damage;
      int Vertices, Edges, Faces;
    };
    const Case cases[] = {
        {"none", [](tAlakzat&) {}, n, n, n},
        {"negative vertex label", [&](tAlakzat& s) { s.Csucsok[k].Cimke = -1; }, k, k - 1, k - 2},
        {"vertex label past its list", [&](tAlakzat& s) { s.Csucsok[k].Cimke = 2; }, k, k - 1, k - 2},
        {"face naming vertex 0", [&](tAlakzat& s) { s.Lapok[j].Csucsok[1] = 0; }, n, n, j},
        {"face naming the lowest number", [&](tAlakzat& s) { s.Lapok[j].Csucsok[2] = INT32_MIN; }, n, n, j},
        {"face naming a vertex past the last", [&](tAlakzat& s) { s.Lapok[j].Csucsok[0] = n + 1; }, n, n, j},
        {"face label past its list", [&](tAlakzat& s) { s.Lapok[j].Cimke = 1; }, n, n, j},
        {"two broken faces",
         [&](tAlakzat& s) {
           s.Lapok[k].Csucsok[0] = 0;
           s.Lapok[j + 1].Cimke = 5;
         },
         n, n, j + 1},
        {"last face", [&](tAlakzat& s) { s.Lapok[n - 1].Csucsok[2] = n + 7; }, n, n, n - 1},
        {"edge naming no vertex", [&](tAlakzat& s) { s.Elek[j].Csucs2 = -5; }, n, j, n},
        {"edge label past its list", [&](tAlakzat& s) { s.Elek[k].Cimke = 3; }, n, k, n},
    };
    for (const Case& c : cases) {
      tAlakzat damaged = solid;
      c.Damage(damaged);
      const int vertices = ShowableVertexRows(damaged);
      EXPECT_EQ(vertices, c.Vertices) << c.Name << ", " << n;
      EXPECT_EQ(ShowableEdgeRows(damaged, vertices), c.Edges) << c.Name << ", " << n;
      EXPECT_EQ(ShowableFaceRows(damaged, vertices), c.Faces) << c.Name << ", " << n;
    }
  }
}

}  // namespace
