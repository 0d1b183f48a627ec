/*
 * Tests the element-page commands. Vertex, edge and face edits are started from the tables with
 * Enter or a double click, then committed, and rows are deleted with Del. The fixture sets the
 * host's default colour and layer widgets that new elements are expected to copy. ExpectLocked
 * checks the lock a started edit applies: grids, the solid list and the default editors disabled,
 * the edit's own fields enabled, and animation stopped and editing locked exactly once. Tests
 * drive FakeHost and inspect state flags, widget texts, messages and the solid's lists.
 */
#include "model/editing/ElementPageCommands.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class ElementPageCommandsTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // Points the fake host at this fixture's state before any command runs.
    host.Project = &state;
    host.SetColor("cb_AlakCsucsSzin", 0x123456);
    host.SetColor("cb_AlakElSzin", 0x223344);
    host.SetColor("cb_AlakLapSzin", 0x332211);
    host.SetValue("se_AlakFolia", 2);
  }
  // Reloads all three tables from state; tests call it after changing the solid so row numbers
  // match the lists.
  void Fill() {
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
  }
  void ExpectLocked(std::vector<const char*> editors) {
    for (const char* grid : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok", "clb_AlakzatLista",
                             "se_AlakFolia", "cb_AlakLapSzin"})
      EXPECT_FALSE(host.Enabled(grid)) << grid;
    for (const char* editor : editors) EXPECT_TRUE(host.Enabled(editor)) << editor;
    // The counts of 1 mean ExpectLocked only holds for the first edit started in a test.
    EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);
    EXPECT_EQ(host.CountCalls("SzerkesztesZarolas"), 1);
  }
};

TEST_F(ElementPageCommandsTest, EnterOnTheNewRowStartsAVertexAdd) {
  Fill();
  // With no vertices, row 0 is the new-entry row, so the edit is an add rather than a modify.
  Table(VerticesTable).SetCurrentRow(0);
  host.SetText("fe_UjCsucsY", "7");
  ASSERT_TRUE(StartVertexEdit(state, host, StartedBy::EnterKey));
  EXPECT_TRUE(state.CsucsFelvetel);
  EXPECT_TRUE(state.SegedCsucsMutat);
  EXPECT_EQ(host.Text("sb_Info.0"), "ADD NEW VERTEX");
  // The 7 typed earlier is replaced: starting an add resets all three coordinates to 0.
  for (const char* axis : {"fe_UjCsucsX", "fe_UjCsucsY", "fe_UjCsucsZ"}) EXPECT_EQ(host.Text(axis), "0");
  EXPECT_EQ(host.Color("cb_CsucsSzin"), 0x123456u);
  EXPECT_EQ(host.IntValue("se_CsucsFolia"), 2);
  ExpectLocked({"fe_UjCsucsX", "fe_UjCsucsZ", "cb_CsucsSzin", "se_CsucsFolia"});
  EXPECT_GE(host.CountCalls("SetFocus fe_UjCsucsX"), 1);

  // No second edit while one is pending.
  EXPECT_FALSE(StartVertexEdit(state, host, StartedBy::DoubleClick));
  EXPECT_FALSE(StartEdgeEdit(state, host, StartedBy::EnterKey));

  // Enter in Z adds the vertex at the origin and ends the add; a second add
  // at the origin is refused and stays pending.
  CommitVertex(state, host, true);
  ASSERT_EQ(Solid().Csucsok.size(), 1u);
  EXPECT_FALSE(state.CsucsFelvetel);
  ASSERT_TRUE(StartVertexEdit(state, host, StartedBy::DoubleClick));
  EXPECT_EQ(host.Text("sb_Info.0"), "ÚJ CSÚCS FELVÉTELE");
  CommitVertex(state, host, true);
  // The refused commit shows exactly one message and leaves CsucsFelvetel set, so the user can
  // correct the values and retry.
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "This is an Existing Vertex!");
  EXPECT_TRUE(state.CsucsFelvetel);
  EXPECT_EQ(Solid().Csucsok.size(), 1u);
}

TEST_F(ElementPageCommandsTest, AVertexModifyLoadsConstantsAndHighlightsExactlyItsFaces) {
  MakeCube();
  // Two constants A = 1 and C = 0; the bitset marks which letters are defined.
  state.KonstansBetuk = {'A', 'C'};
  state.KonstansErtekek = {1, 0};
  state.KonstansBetuHalmaz.set('A');
  state.KonstansBetuHalmaz.set('C');
  tCsucs& v = Solid().Csucsok[1];  // (1, 0, 0)
  v.X = -1;
  // KonstansX = 0 selects the first letter 'A', and with sign '-' the field shows "-A" instead of
  // the number.
  v.KonstansX = 0;
  v.ElojelX = '-';
  v.KonstansY = 5;  // past the constants: shown as a number
  v.Szin = 0x00ABCDEF;
  v.Folia = 1;
  Solid().Foliak.push_back({1, "L"});
  Fill();
  Table(VerticesTable).SetCurrentRow(1);
  ASSERT_TRUE(StartVertexEdit(state, host, StartedBy::DoubleClick));
  // Table row 1 is vertex 2: SzerkCsucs is 1-based.
  EXPECT_EQ(state.SzerkCsucs, 2);
  EXPECT_TRUE(state.CsucsSzerkesztes);
  EXPECT_EQ(host.Text("fe_UjCsucsX"), "-A");
  EXPECT_EQ(host.Text("fe_UjCsucsY"), "0.000000");
  EXPECT_EQ(host.Text("fe_UjCsucsZ"), "0.000000");
  EXPECT_EQ(host.Color("cb_CsucsSzin"), 0x00ABCDEFu);
  EXPECT_EQ(host.IntValue("se_CsucsFolia"), 1);
  EXPECT_EQ(host.Text("sb_Info.0"), "CSÚCS MÓDOSÍTÁSA");
  // UjCsucs holds a copy of the stored vertex, sign included, so the edit starts from its current
  // values.
  EXPECT_EQ(state.UjCsucs.X, -1.0f);
  EXPECT_EQ(state.UjCsucs.ElojelX, '-');
  ExpectLocked({"fe_UjCsucsX", "fe_UjCsucsY", "fe_UjCsucsZ", "cb_CsucsSzin", "se_CsucsFolia"});
  // Vertex 2 lies on faces 1, 3 and 6 of the cube.
  std::vector<int> highlighted;
  for (std::size_t f = 0; f < Solid().Lapok.size(); ++f)
    if (Solid().Lapok[f].Kiemelt) highlighted.push_back(static_cast<int>(f) + 1);
  EXPECT_EQ(highlighted, (std::vector<int>{1, 3, 6}));
}

TEST_F(ElementPageCommandsTest, AnUndefinedLetterWarnsOnChangeAndOnEnter) {
  MakeCube();
  Fill();
  // The cube has 8 vertices, so row 8 is the new-entry row and this starts an add.
  Table(VerticesTable).SetCurrentRow(8);
  ASSERT_TRUE(StartVertexEdit(state, host, StartedBy::EnterKey));
  // No constants are defined in this project, so the letter B cannot be resolved.
  host.SetText("fe_UjCsucsY", "B");
  VertexCoordinateChanged(state, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Non-Defined Constant or Corrupt Coordinate Value!");
  EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_EQ(host.Text("fe_UjCsucsY"), "B") << "the text stays as typed";

  CommitVertex(state, host, true);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[1].Text, "Coordinate Field Contains Non-Defined Constants or Corrupt Values!");
  EXPECT_EQ(host.Messages[1].Caption, "Invalid Value");
  // The vertex count stays 8 and the add stays pending after the refused commit.
  EXPECT_EQ(Solid().Csucsok.size(), 8u);
  EXPECT_TRUE(state.CsucsFelvetel);
}

TEST_F(ElementPageCommandsTest, EdgesNeedTwoVerticesAndFacesThree) {
  // Iteration n runs with n vertices: the vertex for the next round is appended only at the end of
  // the loop.
  for (int n = 0; n < 4; ++n) {
    Fill();
    Table(EdgesTable).SetCurrentRow(0);
    Table(FacesTable).SetCurrentRow(0);
    EXPECT_EQ(TableHint(state, Table(EdgesTable), ElementKind::Edge),
              n < 2 ? "There are Not Enough Vertices to Add New Edge!" : "Press <ENTER> to Add New Edge!");
    EXPECT_EQ(TableHint(state, Table(FacesTable), ElementKind::Face),
              n < 3 ? "There are Not Enough Vertices to Add New Face!" : "Press <ENTER> to Add New Face!");
    // Snapshot used to show that a refused face start changes nothing in state.
    const ProjectState before = state;
    if (n < 2) {
      EXPECT_FALSE(StartEdgeEdit(state, host, StartedBy::EnterKey));
    }
    if (n < 3) {
      EXPECT_FALSE(StartFaceEdit(state, host, StartedBy::DoubleClick));
      EXPECT_TRUE(state == before);
    }
    // Points (0,0), (1,1), (2,4) and (3,9) are distinct and no three of them are collinear.
    Solid().Csucsok.push_back(Vertex(static_cast<float>(n), static_cast<float>(n * n), 0));
  }
  // Every start attempted here is refused, so animation is never stopped by a refused start.
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 0);
}

TEST_F(ElementPageCommandsTest, EdgeAndFaceEditsStartWithTheirTitlesAndCommitOnlyWhenComplete) {
  MakeCube();
  Fill();
  // Row 12 follows the cube's 12 edges, so it is the new-entry row.
  Table(EdgesTable).SetCurrentRow(12);
  ASSERT_TRUE(StartEdgeEdit(state, host, StartedBy::DoubleClick));
  EXPECT_TRUE(state.ElFelvetel);
  EXPECT_EQ(host.Text("sb_Info.0"), "ÚJ ÉL FELVÉTELE");
  EXPECT_EQ(host.Color("cb_ElSzin"), 0x223344u);
  EXPECT_EQ(host.IntValue("se_ElFolia"), 2);
  ExpectLocked({"clb_ElCsucsok", "cb_ElSzin", "se_ElFolia"});
  // Without chosen ends the commit adds nothing and the add stays open.
  CommitEdge(state, host);
  EXPECT_EQ(Solid().Elek.size(), 12u) << "no end chosen yet";
  state.UjElCsucs1 = 1;
  state.UjElCsucs2 = 8;
  state.SegedElMutat = true;
  CommitEdge(state, host);
  ASSERT_EQ(Solid().Elek.size(), 13u);
  EXPECT_EQ(Solid().Elek[12].Szin, 0x223344u);
  EXPECT_FALSE(state.ElFelvetel);

  Table(FacesTable).SetCurrentRow(2);
  ASSERT_TRUE(StartFaceEdit(state, host, StartedBy::EnterKey));
  EXPECT_TRUE(state.LapSzerkesztes);
  EXPECT_EQ(state.SzerkLap, 3);
  EXPECT_TRUE(state.SegedLapMutat);
  // Starting a face modify copies the stored vertex list into UjLapCsucsok.
  EXPECT_EQ(state.UjLapCsucsok, Solid().Lapok[2].Csucsok);
  EXPECT_EQ(host.Text("sb_Info.0"), "MODIFY FACE");
  // Two vertices are fewer than a face needs, so the commit that follows must leave state
  // untouched.
  state.UjLapCsucsok.resize(2);
  const ProjectState before = state;
  CommitFace(state, host);
  EXPECT_TRUE(state == before) << "two vertices commit nothing";
}

TEST_F(ElementPageCommandsTest, DelDeletesTheCurrentRowOrTheSelectedRows) {
  MakeCube();
  Fill();
  struct Case {
    std::vector<int> selected;
    int current;
    std::size_t left;
    const char* caption;
  } cases[] = {{{3}, 3, 11, "Delete Edge"}, {{0, 4, 5}, 4, 8, "Delete Selected Edges"}, {{}, 8, 8, nullptr}};
  for (const Case& c : cases) {
    host.Messages.clear();
    FakeTable& table = Table(EdgesTable);
    table.SetCurrentRow(c.current);
    for (int r : c.selected) table.SetRowSelected(r, true);
    // The last argument is the number of selected rows, 0 for the current-row case.
    DeleteKeyOnTable(state, host, ElementKind::Edge, static_cast<int>(c.selected.size()));
    EXPECT_EQ(Solid().Elek.size(), c.left);
    if (c.caption) {
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Caption, c.caption);
    } else {
      EXPECT_TRUE(host.Messages.empty()) << "the new row deletes nothing";
    }
  }
  // Declined: nothing deleted, the project not marked modified.
  state.Modositott = false;
  host.DefaultAnswer = mrCancel;
  Table(FacesTable).SetCurrentRow(0);
  // mrCancel answers the confirmation, and the command reports false with the faces kept.
  EXPECT_FALSE(DeleteKeyOnTable(state, host, ElementKind::Face, 1));
  EXPECT_EQ(Solid().Lapok.size(), 6u);
  EXPECT_FALSE(state.Modositott);
}

}  // namespace
