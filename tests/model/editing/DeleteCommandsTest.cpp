/*
 * Tests the delete commands for vertices, edges, faces, layers and constants. Each command must
 * ask for confirmation with a text chosen by command and scope. It must refuse while any edit is
 * pending, on the new-entry row, or with no solid. When allowed, it must change the model and
 * refill the tables. The fixture builds a cube with four layers, loads all five tables with one
 * constant A, and answers mrOk to every question unless a test changes it.
 */
#include "model/editing/DeleteCommands.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class DeleteCommandsTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    MakeCube();
    Solid().Foliak = {{1, "a"}, {1, "b"}, {1, "c"}, {1, "d"}};
    // j % 5 puts the eight vertices on layers 0, 1, 2, 3, 4, 0, 1, 2, so every layer has a vertex.
    for (std::uint8_t j = 0; j < 8; ++j) Solid().Csucsok[j].Folia = j % 5;
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    FoliaAdatokBetoltese(state, host);
    state.KonstansBetuk = {'A'};
    state.KonstansErtekek = {1};
    KonstansAdatokBetoltese(state, host);
    host.DefaultAnswer = mrOk;
  }
  // Marks the given rows selected and makes the first of them current; rows must not be empty,
  // since its first element is read.
  void Select(const TableLayout& layout, std::initializer_list<int> rows) {
    for (int row : rows) Table(layout).SetRowSelected(row, true);
    Table(layout).SetCurrentRow(*rows.begin());
  }
};

// Every command, answered with Cancel, must return false after exactly one confirmation box with
// OK and Cancel buttons captioned "&Yes" and "&No". The state must stay unchanged.
TEST_F(DeleteCommandsTest, AsksWithTheTextOfEachCommand) {
  struct Case {
    bool (*command)(ProjectState&, Host&, DeleteScope);
    DeleteScope scope;
    const char* text;
    const char* caption;
  } cases[] = {
      {DeleteVerticesCommand, DeleteScope::CurrentRow,
       "If You Delete the Vertex, the Edges and Faces Associated with It will be Deleted as Well!\r\r"
       "Are You Sure You Want to Delete?",
       "Delete Vertex"},
      {DeleteVerticesCommand, DeleteScope::SelectedRows,
       "If You Delete the Vertices the Edges and Faces Associated with Them will be Deleted as Well!\r\r"
       "Are You Sure You Want to Delete?",
       "Delete Selected Vertices"},
      {DeleteEdgesCommand, DeleteScope::CurrentRow, "Are You Sure You Want to Delete?", "Delete Edge"},
      {DeleteEdgesCommand, DeleteScope::SelectedRows, "Are You Sure You Want to Delete?", "Delete Selected Edges"},
      {DeleteFacesCommand, DeleteScope::CurrentRow, "Are You Sure You Want to Delete?", "Delete Face"},
      {DeleteFacesCommand, DeleteScope::SelectedRows, "Are You Sure You Want to Delete?", "Delete Selected Faces"},
      {[](ProjectState& s, Host& h, DeleteScope) { return DeleteConstantCommand(s, h); }, DeleteScope::CurrentRow,
       "The Coordinate Values which Use the Constant will be Fixed!\r\rAre You Sure You Want to Delete?",
       "Delete Constant"},
      {DeleteLayersCommand, DeleteScope::CurrentRow,
       "If You Delete the Layer, the Vertices, Edges and Faces will be Moved to the 0th Layer!\r\r"
       "Are You Sure You Want to Delete?",
       "Delete Layer"},
      {DeleteLayersCommand, DeleteScope::SelectedRows,
       "If You Delete the Layer(s), the Vertices, Edges and Faces will Get to the 0. Layer!\r\r"
       "Are You Sure You Want to Delete?",
       "Delete Selected Layers"},
  };
  // Row 0 is selected and current in every data table, so each command finds something to ask
  // about.
  for (const TableLayout* layout : DataTables) Select(*layout, {0});
  host.DefaultAnswer = mrCancel;  // "&No"
  // Copied once so the check after all cases proves no command changed anything.
  const ProjectState before = state;
  for (const Case& c : cases) {
    host.Messages.clear();
    EXPECT_FALSE(c.command(state, host, c.scope)) << c.caption;
    ASSERT_EQ(host.Messages.size(), 1u) << c.caption;
    EXPECT_EQ(host.Messages[0].Text, c.text);
    EXPECT_EQ(host.Messages[0].Caption, c.caption);
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Confirmation);
    EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK | mbCancel));
    EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  }
  EXPECT_TRUE(state == before);
}

TEST_F(DeleteCommandsTest, DeletingSelectedVerticesRefillsTheTables) {
  // Row 8 is the new-entry row below the cube's eight vertices, rows 0 to 7.
  Select(VerticesTable, {1, 4, 8});  // vertices 2 and 5; the new-entry row is ignored
  EXPECT_TRUE(DeleteVerticesCommand(state, host, DeleteScope::SelectedRows));
  EXPECT_EQ(Solid().Csucsok.size(), 6u);
  // The kept old vertices 1, 3, 4, 6, 7 and 8 become 1 to 6, so old vertex 6 is now index 3.
  EXPECT_EQ(Solid().Csucsok[3].X, 1);  // old vertex 6 at (1, 0, 1)
  EXPECT_EQ(Solid().Csucsok[3].Z, 1);
  std::vector<std::vector<std::int32_t>> edges;
  for (const tEl& e : Solid().Elek) edges.push_back({e.Csucs1, e.Csucs2});
  EXPECT_EQ(edges, (std::vector<std::vector<std::int32_t>>{{2, 3}, {5, 6}, {1, 2}, {4, 6}, {2, 5}, {3, 6}}));
  // Row counts include the new-entry row: 6 vertices plus one, 6 edges plus one and 1 face plus
  // one.
  EXPECT_EQ(Table(VerticesTable).RowCount(), 7);
  EXPECT_EQ(Table(EdgesTable).RowCount(), 7);
  EXPECT_EQ(Table(FacesTable).RowCount(), 2);  // only the face 3-7-8-4 uses neither vertex
  EXPECT_EQ(Table(FacesTable).CellText(1, 0), "2;5;6;3");
  EXPECT_EQ(Texts("clb_ElCsucsok").size(), 6u);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  EXPECT_EQ(Table(VerticesTable).CurrentRow(), 1);
}

// Deleting cube vertex 2 takes its three edges (12 to 9) and its three faces (6 to 3).
TEST_F(DeleteCommandsTest, DeletingTheCurrentVertexRow) {
  Table(VerticesTable).SetRowSelected(4, true);  // only the current row counts
  Table(VerticesTable).SetCurrentRow(1);
  EXPECT_TRUE(DeleteVerticesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(Solid().Csucsok.size(), 7u);
  EXPECT_EQ(Solid().Elek.size(), 9u);
  EXPECT_EQ(Solid().Lapok.size(), 3u);
  EXPECT_EQ(Table(VerticesTable).RowCount(), 8);
  EXPECT_EQ(Table(EdgesTable).RowCount(), 10);
  EXPECT_EQ(Table(FacesTable).RowCount(), 4);
  EXPECT_EQ(Texts("clb_LapCsucsok").size(), 7u);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.Calls.back(), "Repaint");
  EXPECT_EQ(Table(VerticesTable).CurrentRow(), 1);
}

// Edges are told apart by Csucs1 = 1 to 5; rows 1 and 3 are edges 2 and 4, leaving 1, 3 and 5.
TEST_F(DeleteCommandsTest, DeletingSelectedEdgesKeepsTheOthersInOrder) {
  Solid().Elek.resize(5);
  for (int i = 0; i < 5; ++i) Solid().Elek[static_cast<std::size_t>(i)].Csucs1 = i + 1;
  ElAdatokBetoltese(state, host);
  Select(EdgesTable, {1, 3});
  EXPECT_TRUE(DeleteEdgesCommand(state, host, DeleteScope::SelectedRows));
  ASSERT_EQ(Solid().Elek.size(), 3u);
  EXPECT_EQ(Solid().Elek[0].Csucs1, 1);
  EXPECT_EQ(Solid().Elek[1].Csucs1, 3);
  EXPECT_EQ(Solid().Elek[2].Csucs1, 5);
  EXPECT_EQ(state.MaradoElemSzam, 3);
  EXPECT_EQ(Table(EdgesTable).RowCount(), 4);
  // Column 1 of row 1 shows the start point of the second remaining edge.
  EXPECT_EQ(Table(EdgesTable).CellText(1, 1), "3");
}

TEST_F(DeleteCommandsTest, DeletingTheCurrentEdgeRow) {
  // Row 11 is the last of the cube's twelve edges; after it goes, row 11 is the new-entry row.
  Table(EdgesTable).SetCurrentRow(11);
  EXPECT_TRUE(DeleteEdgesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(Solid().Elek.size(), 11u);
  EXPECT_EQ(Table(EdgesTable).CurrentRow(), 11);  // now the new-entry row
}

TEST_F(DeleteCommandsTest, DeletingSelectedLayersNeverRunsPastTheTable) {
  // Rows 1 to 3 are layers b, c and d, stored on vertices as 2, 3 and 4. Those vertices move to 0
  // and vertices on layer 1 keep it, giving 0, 1, 0, 0, 0, 0, 1, 0.
  Select(LayersTable, {1, 2, 3});
  Table(LayersTable).SetCurrentRow(3);
  EXPECT_TRUE(DeleteLayersCommand(state, host, DeleteScope::SelectedRows));
  ASSERT_EQ(Solid().Foliak.size(), 1u);
  EXPECT_EQ(Solid().Foliak[0].Nev, "a");
  std::vector<int> layers;
  for (const tCsucs& v : Solid().Csucsok) layers.push_back(v.Folia);
  EXPECT_EQ(layers, (std::vector<int>{0, 1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Dump(LayersTable), "# | Visible | Name\n*# | [x] | a\n*# | [ ] | ?\n");
  // The spin edit's maximum follows the one remaining layer.
  EXPECT_EQ(host.ControlNamed("se_CsucsFolia").MaxValue, 1);
  EXPECT_EQ(host.Messages.size(), 1u);  // the question only
  EXPECT_TRUE(state.Modositott);
}

// Removing layer a puts its vertices on 0 and moves later layers down by one. Vertex row 1 goes
// from 1 to 0 and row 2 from 2 to 1, as column 5 shows.
TEST_F(DeleteCommandsTest, DeletingTheCurrentLayer) {
  Table(LayersTable).SetCurrentRow(0);
  EXPECT_TRUE(DeleteLayersCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(Solid().Foliak.size(), 3u);
  EXPECT_EQ(Table(LayersTable).RowCount(), 4);
  EXPECT_EQ(Table(LayersTable).CellText(2, 0), "b");
  EXPECT_EQ(Table(VerticesTable).CellText(5, 1), "0");
  EXPECT_EQ(Table(VerticesTable).CellText(5, 2), "1");
}

TEST_F(DeleteCommandsTest, NothingIsDeletedWhileAnEditIsPending) {
  // Each of these twelve flags alone must block all five commands without showing any box.
  bool ProjectState::*const flags[] = {
      &ProjectState::CsucsFelvetel, &ProjectState::CsucsSzerkesztes, &ProjectState::ElFelvetel,
      &ProjectState::ElSzerkesztes, &ProjectState::LapFelvetel,      &ProjectState::LapSzerkesztes,
      &ProjectState::FoliaFelvetel, &ProjectState::FoliaSzerkesztes, &ProjectState::KonstansFelvetel,
      &ProjectState::KonstansSzerkesztes, &ProjectState::AnimFelvetel, &ProjectState::AnimModositas};
  for (const TableLayout* layout : DataTables) Select(*layout, {0});
  for (auto flag : flags) {
    state.*flag = true;
    EXPECT_TRUE(EditPending(state));
    EXPECT_FALSE(DeleteVerticesCommand(state, host, DeleteScope::CurrentRow));
    EXPECT_FALSE(DeleteEdgesCommand(state, host, DeleteScope::SelectedRows));
    EXPECT_FALSE(DeleteFacesCommand(state, host, DeleteScope::SelectedRows));
    EXPECT_FALSE(DeleteLayersCommand(state, host, DeleteScope::CurrentRow));
    EXPECT_FALSE(DeleteConstantCommand(state, host));
    state.*flag = false;
  }
  EXPECT_FALSE(EditPending(state));
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Csucsok.size(), 8u);
  EXPECT_EQ(Solid().Lapok.size(), 6u);
  EXPECT_EQ(state.KonstansBetuk.size(), 1u);
}

TEST_F(DeleteCommandsTest, TheNewEntryRowOrAnEmptyProjectDeletesNothing) {
  // Rows 8, 12, 6 and 1 are the new-entry rows of the vertex, edge, face and constant tables. With
  // the edge table's current row on its new-entry row, even a selected row 0 deletes nothing.
  Table(VerticesTable).SetCurrentRow(8);
  EXPECT_FALSE(DeleteVerticesCommand(state, host, DeleteScope::CurrentRow));
  Table(EdgesTable).SetCurrentRow(12);
  Table(EdgesTable).SetRowSelected(0, true);
  EXPECT_FALSE(DeleteEdgesCommand(state, host, DeleteScope::SelectedRows));
  Table(FacesTable).SetCurrentRow(6);
  EXPECT_FALSE(DeleteFacesCommand(state, host, DeleteScope::CurrentRow));
  Table(ConstantsTable).SetCurrentRow(1);
  EXPECT_FALSE(DeleteConstantCommand(state, host));
  Table(LayersTable).SetCurrentRow(0);
  // Deleting the selected layers with none selected does nothing, though row 0 is current.
  EXPECT_FALSE(DeleteLayersCommand(state, host, DeleteScope::SelectedRows));  // nothing selected
  // With no solid and AktAlakzat -1, every command returns false without asking.
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  EXPECT_FALSE(DeleteVerticesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_FALSE(DeleteEdgesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_FALSE(DeleteLayersCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_FALSE(DeleteFacesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_FALSE(DeleteConstantCommand(state, host));
  EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
