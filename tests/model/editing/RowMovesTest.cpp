/*
 * Checks two functions. MoveButtonsFor decides whether an element table's up and down buttons are
 * enabled. MoveSelectedRows moves the selected vertex, edge or face rows one place, keeps the same
 * records selected, moves the current row with them and sets Modositott. Moving vertices also
 * renumbers every edge end, face boundary and triangle that refers to them. A refused move returns
 * false and leaves the state and the selection as they were.
 */
#include "model/editing/RowMoves.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class RowMovesTest : public EditingTest {
 protected:
  void Fill() {
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
  }
  // Every row's selection is set from rows, so any row not listed ends up unselected.
  void Select(const TableLayout& layout, std::set<int> rows, int current) {
    FakeTable& table = Table(layout);
    table.SetCurrentRow(current);
    for (int r = 0; r < table.RowCount(); ++r) table.SetRowSelected(r, rows.count(r) > 0);
  }
  std::set<int> Selected(const TableLayout& layout) {
    std::set<int> rows;
    FakeTable& table = Table(layout);
    for (int r = 0; r < table.RowCount(); ++r)
      if (table.RowSelected(r)) rows.insert(r);
    return rows;
  }
  // Five edges told apart by their colours 0..4.
  void FiveEdges() {
    // Six vertices on the x axis, numbered 1..6.
    for (int i = 0; i < 6; ++i) Solid().Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
    for (int i = 0; i < 5; ++i) {
      // Edge n joins vertices n and n + 1 and has colour n - 1.
      Solid().Elek.push_back(Edge(i + 1, i + 2));
      Solid().Elek.back().Szin = static_cast<TColor>(i);
    }
    Fill();
  }
  std::vector<TColor> EdgeColors() {
    std::vector<TColor> colors;
    for (const tEl& e : Solid().Elek) colors.push_back(e.Szin);
    return colors;
  }
};

TEST_F(RowMovesTest, ButtonsFollowTheRowTheSelectionAndTheCount) {
  struct Case {
    int faces;
    std::set<int> selected;
    int row;
    bool up, down;
  } cases[] = {
      {1, {0}, 0, false, false},       // a single element moves nowhere
      {4, {}, 4, false, false},        // the new row
      {4, {0}, 0, false, true},        // the first row
      {4, {2}, 2, true, true},         //
      {4, {3}, 3, true, false},        // the last element row
      {4, {0, 2}, 2, false, true},     // the first row among the selected
      {4, {1, 3}, 1, true, false},     // the last element row among them
      {4, {1, 4}, 1, true, true},      // a selected new row does not count
      {0, {}, 0, false, false},        // no element
  };
  MakeCube();
  for (const Case& c : cases) {
    // Shrinking drops faces of the cube, and growing pads with Face({1, 2, 3}). Row c.faces is
    // then the '?' row of a new face.
    Solid().Lapok.resize(static_cast<std::size_t>(c.faces), Face({1, 2, 3}));
    Fill();
    // c.row is also passed to MoveButtonsFor as the current row.
    Select(FacesTable, c.selected, c.row);
    const MoveButtonStates b = MoveButtonsFor(state, Table(FacesTable), ElementKind::Face, c.row);
    EXPECT_EQ(b.Up, c.up) << c.faces << " faces, row " << c.row;
    EXPECT_EQ(b.Down, c.down) << c.faces << " faces, row " << c.row;
  }
  // With no solid in the project, nothing can move.
  state.AlakzatSzam = 0;
  EXPECT_FALSE(MoveButtonsFor(state, Table(FacesTable), ElementKind::Face, 1).Up);
}

TEST_F(RowMovesTest, ABlockMovesOnePlaceKeepsItsSelectionAndTheCurrentRowFollows) {
  FiveEdges();
  // Selects edges 3 and 4, in rows 2 and 3, with row 3 current.
  Select(EdgesTable, {2, 3}, 3);
  ASSERT_TRUE(MoveSelectedRows(state, host, ElementKind::Edge, MoveDirection::Up));
  // The block passes edge 2 above it, so colours 0,1,2,3,4 become 0,2,3,1,4.
  EXPECT_EQ(EdgeColors(), (std::vector<TColor>{0, 2, 3, 1, 4}));
  EXPECT_EQ(Selected(EdgesTable), (std::set<int>{1, 2}));
  EXPECT_EQ(Table(EdgesTable).CurrentRow(), 2);
  EXPECT_TRUE(state.Modositott);
  // Rows 0 and 4 are both unselected, so both buttons stay on.
  EXPECT_TRUE(host.Enabled("tb_ElFel"));
  EXPECT_TRUE(host.Enabled("tb_ElLe"));

  ASSERT_TRUE(MoveSelectedRows(state, host, ElementKind::Edge, MoveDirection::Up));
  EXPECT_EQ(EdgeColors(), (std::vector<TColor>{2, 3, 0, 1, 4}));
  EXPECT_EQ(Selected(EdgesTable), (std::set<int>{0, 1}));
  EXPECT_EQ(Table(EdgesTable).CurrentRow(), 1);
  EXPECT_FALSE(host.Enabled("tb_ElFel")) << "the first row is selected now";

  ASSERT_TRUE(MoveSelectedRows(state, host, ElementKind::Edge, MoveDirection::Down));
  EXPECT_EQ(EdgeColors(), (std::vector<TColor>{0, 2, 3, 1, 4}));
  EXPECT_EQ(Selected(EdgesTable), (std::set<int>{1, 2}));
  EXPECT_EQ(Table(EdgesTable).CurrentRow(), 2);
  // The rows show the moved records, own numbers in the label column.
  EXPECT_EQ(Table(EdgesTable).CellText(0, 1), "2");
  // Row 1 now holds old edge 3, whose vertices are 3 and 4, and its label column shows the row's
  // own number, 2.
  EXPECT_EQ(Table(EdgesTable).CellText(1, 1), "3");
  EXPECT_EQ(Table(EdgesTable).CellText(2, 1), "4");
}

TEST_F(RowMovesTest, TheFirstRowUpTheLastDownOrAPendingEditIsRefusedAndChangesNothing) {
  FiveEdges();
  const struct {
    std::set<int> selected;
    MoveDirection direction;
    bool pending = false;
  } cases[] = {{{0, 2}, MoveDirection::Up}, {{1, 4}, MoveDirection::Down}, {{}, MoveDirection::Up},
               {{5}, MoveDirection::Down}, {{2}, MoveDirection::Up, true}};
  // Refused cases: row 0 up, row 4 (the last edge) down, nothing selected, the '?' row 5 down, and
  // any move while edge 3 is being modified.
  for (const auto& c : cases) {
    // A pending modify names its element by number: nothing moves under it.
    state.ElSzerkesztes = c.pending;
    // Cases without a pending modify set SzerkEl back to -1.
    state.SzerkEl = c.pending ? 3 : -1;
    Select(EdgesTable, c.selected, 1);
    const ProjectState before = state;
    EXPECT_FALSE(MoveSelectedRows(state, host, ElementKind::Edge, c.direction));
    EXPECT_TRUE(state == before);
    EXPECT_EQ(Selected(EdgesTable), c.selected);
  }
}

TEST_F(RowMovesTest, MovingVertexThreeOverTwoRenumbersEdgesFacesAndTriangles) {
  // Vertices 1..4 sit at x = 0..3 with y = x², so vertex n has X = n - 1.
  for (int i = 0; i < 4; ++i) Solid().Csucsok.push_back(Vertex(static_cast<float>(i), static_cast<float>(i * i), 0));
  // Vertex 2 carries label 1, "B".
  Solid().Csucsok[1].Cimke = 1;
  Solid().CsucsCimkek = {"B"};
  Solid().Elek = {Edge(2, 3), Edge(1, 4)};
  Solid().Lapok = {Face({1, 2, 3}), Face({1, 3, 4})};
  Solid().Lapok[1].Haromszogek = {{1, 2, 3, 0, 0, 0}, {3, 2, 4, 0, 0, 0}};
  Fill();
  Select(VerticesTable, {2}, 2);
  // Moving row 2 up exchanges vertex numbers 2 and 3 wherever they appear.
  ASSERT_TRUE(MoveSelectedRows(state, host, ElementKind::Vertex, MoveDirection::Up));

  EXPECT_EQ(Solid().Csucsok[1].X, 2.0f);
  EXPECT_EQ(Solid().Csucsok[2].Cimke, 1) << "the label moves with its vertex";
  // Edge 2-3 becomes 3-2, while edge 1-4 refers to neither vertex and stays as it was.
  EXPECT_EQ(Solid().Elek[0].Csucs1, 3);
  EXPECT_EQ(Solid().Elek[0].Csucs2, 2);
  EXPECT_EQ(Solid().Elek[1], Edge(1, 4));
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(Solid().Lapok[1].Csucsok, (std::vector<std::int32_t>{1, 2, 4}));
  // Triangle 1-2-3 becomes 1-3-2, and triangle 3-2-4 becomes 2-3-4.
  EXPECT_EQ(Solid().Lapok[1].Haromszogek[0].Csucs2, 3);
  EXPECT_EQ(Solid().Lapok[1].Haromszogek[0].Csucs3, 2);
  EXPECT_EQ(Solid().Lapok[1].Haromszogek[1].Csucs1, 2);
  EXPECT_EQ(Solid().Lapok[1].Haromszogek[1].Csucs2, 3);

  // Changed references show numbers, the labelled vertex too; the moved
  // vertex rows name their own records.
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "3");
  EXPECT_EQ(Table(EdgesTable).CellText(2, 0), "2");
  EXPECT_EQ(Table(FacesTable).CellText(1, 0), "1;3;2");
  EXPECT_EQ(Table(FacesTable).CellText(1, 1), "1;2;4");
  // Row 1 is the moved vertex, with X = 2, labelled by its own number. Row 2 holds the labelled
  // vertex, with X = 1.
  EXPECT_EQ(Table(VerticesTable).CellText(0, 1), "2");
  EXPECT_EQ(Table(VerticesTable).CellText(1, 1), "2.000000");
  EXPECT_EQ(Table(VerticesTable).CellText(0, 2), "B");
  EXPECT_EQ(Table(VerticesTable).CellText(1, 2), "1.000000");
}

// The one-pass block move against exchanging the rows one after another,
// each exchange renumbering the two vertices everywhere.
TEST_F(RowMovesTest, ABlockVertexMoveEqualsOneExchangeAfterAnother) {
  MakeCube();
  // Each face gets one triangle from its first three vertices, so triangle numbers are compared
  // too. Vertex colours equal their index, so any wrong swap shows.
  for (tLap& f : Solid().Lapok) f.Haromszogek = {{f.Csucsok[0], f.Csucsok[1], f.Csucsok[2], 0, 0, 0}};
  for (std::size_t v = 0; v < Solid().Csucsok.size(); ++v) Solid().Csucsok[v].Szin = static_cast<TColor>(v);
  const struct {
    std::set<int> selected;
    MoveDirection direction;
  } cases[] = {{{1, 2, 5}, MoveDirection::Up}, {{3, 4, 7}, MoveDirection::Up}, {{0, 1, 4, 6}, MoveDirection::Down},
               {{2}, MoveDirection::Down}};
  for (const auto& c : cases) {
    // expected starts from the solid that the previous case left.
    tAlakzat expected = Solid();
    // Exchanges a and b in n and leaves any other number alone.
    const auto swapNumbers = [](std::int32_t& n, std::int32_t a, std::int32_t b) { n = n == a ? b : n == b ? a : n; };
    const auto exchange = [&](int i, int j) {  // rows i and j = i - 1 or i + 1
      // Rows are 0-based and vertex numbers 1-based, hence i + 1 and j + 1.
      std::swap(expected.Csucsok[static_cast<std::size_t>(i)], expected.Csucsok[static_cast<std::size_t>(j)]);
      for (tEl& e : expected.Elek) {
        swapNumbers(e.Csucs1, i + 1, j + 1);
        swapNumbers(e.Csucs2, i + 1, j + 1);
      }
      for (tLap& f : expected.Lapok) {
        for (std::int32_t& v : f.Csucsok) swapNumbers(v, i + 1, j + 1);
        for (tHaromszog& t : f.Haromszogek) {
          swapNumbers(t.Csucs1, i + 1, j + 1);
          swapNumbers(t.Csucs2, i + 1, j + 1);
          swapNumbers(t.Csucs3, i + 1, j + 1);
        }
      }
    };
    // Moving up, the exchanges run from the top selected row down; moving down, they run from the
    // bottom one up. Adjacent rows therefore stay together: {1, 2} up is 1↔0 and then 2↔1.
    if (c.direction == MoveDirection::Up) {
      for (int i : c.selected) exchange(i, i - 1);
    } else {
      for (auto i = c.selected.rbegin(); i != c.selected.rend(); ++i) exchange(*i, *i + 1);
    }
    Fill();
    // The first selected row is made current.
    Select(VerticesTable, c.selected, *c.selected.begin());
    ASSERT_TRUE(MoveSelectedRows(state, host, ElementKind::Vertex, c.direction));
    EXPECT_TRUE(Solid() == expected);
    std::set<int> moved;
    // Each selected row ends one place up or down.
    for (int i : c.selected) moved.insert(c.direction == MoveDirection::Up ? i - 1 : i + 1);
    EXPECT_EQ(Selected(VerticesTable), moved);
  }
}

}  // namespace
