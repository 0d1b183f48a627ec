/*
 * Checks moving the selected rows of the layers table up or down one place. A move reorders Foliak
 * and renumbers the layer of every vertex, edge and face. It also rewrites their layer cells,
 * carries the selection and current row along with the moved rows, and counts as one repaint. A
 * refused move returns false and leaves the state, the selection and the repaint count untouched.
 */
#include "model/editing/LayerMoves.h"

#include "model/tables/TableFilling.h"
#include "tests/model/editing/LayerFixture.h"

namespace {

using namespace editing_test;

class LayerMovesTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    AddLayeredElements();
    // All tables are loaded so that cell checks see what the move rewrites.
    LoadCurrentSolidViews(state, host);
  }
  // Sets the current row first, then replaces the whole selection with rows.
  void Select(std::vector<int> rows, int current) {
    FakeTable& table = Table(LayersTable);
    table.SetCurrentRow(current);
    for (int row = 0; row < table.RowCount(); ++row) table.SetRowSelected(row, false);
    for (int row : rows) table.SetRowSelected(row, true);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const tFolia& layer : Solid().Foliak) out.push_back(layer.Nev);
    return out;
  }
  std::vector<int> SelectedRows() {
    std::vector<int> out;
    for (int row = 0; row < Table(LayersTable).RowCount(); ++row)
      if (Table(LayersTable).RowSelected(row)) out.push_back(row);
    return out;
  }
};

TEST_F(LayerMovesTest, MovingLayers2And3UpRenumbersEveryElementAndItsLayerCells) {
  // A cell written earlier shows the element's new number afterwards too.
  Table(VerticesTable).SetCellText(VertexLayerColumn, 1, "stale");
  // Selects rows 1 and 2, which hold layers 2 and 3, with row 2 current.
  Select({1, 2}, 2);
  EXPECT_TRUE(MoveLayerRowsUp(state, host));
  EXPECT_EQ(Names(), (std::vector<std::string>{"two", "three", "one", "four"}));
  // Old layer 1 is now 3, 2 is 1, 3 is 2; the base layer and layer 4 stay.
  const std::vector<int> expected{0, 3, 1, 2, 4};
  std::vector<int> all;
  for (int i = 0; i < 3; ++i) all.insert(all.end(), expected.begin(), expected.end());
  EXPECT_EQ(Layers(), all);
  std::vector<std::string> cells;
  for (int n : all) cells.push_back(std::to_string(n));
  EXPECT_EQ(LayerCells(), cells);
  EXPECT_EQ(Table(LayersTable).CellText(LayerNameColumn, 0), "two");
  EXPECT_EQ(Table(LayersTable).CellText(LayerNameColumn, 2), "one");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1}));
  // The current row moves up with its layer, from 2 to 1.
  EXPECT_EQ(Table(LayersTable).CurrentRow(), 1);
  // Row 0 is selected now, so the up button is off.
  EXPECT_FALSE(host.Enabled("tb_FoliaFel"));
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
}

TEST_F(LayerMovesTest, MovingLayers1And2DownMirrorsItAndMovingBackRestoresEverything) {
  const tAlakzat original = Solid();
  Select({0, 1}, 1);
  EXPECT_TRUE(MoveLayerRowsDown(state, host));
  EXPECT_EQ(Names(), (std::vector<std::string>{"three", "one", "two", "four"}));
  // Moving down, layer 1 becomes 2, layer 2 becomes 3 and layer 3 becomes 1.
  EXPECT_EQ(Solid().Csucsok[1].Folia, 2);
  EXPECT_EQ(Solid().Elek[2].Folia, 3);
  EXPECT_EQ(Solid().Lapok[3].Folia, 1);
  EXPECT_EQ(Table(FacesTable).CellText(FaceLayerColumn, 3), "1");
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Table(LayersTable).CurrentRow(), 2);
  // Moving rows 1 and 2 back up undoes the move exactly.
  EXPECT_TRUE(MoveLayerRowsUp(state, host));
  EXPECT_TRUE(Solid() == original);
}

TEST_F(LayerMovesTest, NothingMovesPastTheEndsOrWhileALayerNumberIsBeingEdited) {
  struct Refusal {
    const char* Name;
    std::vector<int> Rows;
    bool Up;
    void (*Prepare)(ProjectState&);
  };
  const Refusal cases[] = {
      {"first row up", {0, 2}, true, [](ProjectState&) {}},
      {"last row down", {1, 3}, false, [](ProjectState&) {}},
      {"layer rename pending", {1}, true, [](ProjectState& s) { s.FoliaSzerkesztes = true; }},
      {"face add pending", {1}, false, [](ProjectState& s) { s.LapFelvetel = true; }},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Prepare(state);
    // The first listed row is made current.
    Select(c.Rows, c.Rows.front());
    const ProjectState before = state;
    EXPECT_FALSE(c.Up ? MoveLayerRowsUp(state, host) : MoveLayerRowsDown(state, host));
    EXPECT_TRUE(state == before);
    EXPECT_EQ(SelectedRows(), c.Rows);
    EXPECT_EQ(host.CountCalls("Repaint"), 0);
    // Both flags are reset so that the next case starts without a pending edit.
    state.FoliaSzerkesztes = state.LapFelvetel = false;
  }
}

TEST_F(LayerMovesTest, ASingleLayerNeverMoves) {
  Solid().Foliak.resize(1);
  for (tCsucs& v : Solid().Csucsok) v.Folia = 1;
  // The layers table is reloaded so that it shows the one remaining layer.
  FoliaAdatokBetoltese(state, host);
  Select({0}, 0);
  EXPECT_FALSE(MoveLayerRowsUp(state, host));
  EXPECT_FALSE(MoveLayerRowsDown(state, host));
  EXPECT_EQ(Solid().Foliak[0].Nev, "one");
}

}  // namespace
