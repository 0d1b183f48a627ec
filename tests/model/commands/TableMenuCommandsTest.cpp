/*
 * Tests the table menu commands on a solid whose tables are already filled: deleting vertices,
 * edges, faces and layers, editing and deleting labels, changing colours and layer numbers by
 * scope, reversing faces and inverting the selection. Each test sets up the model and calls Fill
 * so the four tables match it. It then arranges the current and selected rows, runs a command, and
 * checks both the solid and what the host's tables, lists and spins hold. Answers to questions and
 * input boxes are queued on the host beforehand, and the recorded messages and inputs show what
 * the user was asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/commands/ColorCommands.h"
#include "model/commands/FaceOrientationCommands.h"
#include "model/commands/LabelCommands.h"
#include "model/commands/LayerIdCommands.h"
#include "model/commands/WholeTableDeletes.h"
#include "model/editing/DeleteCommands.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using editing_test::Edge;
using editing_test::Face;
using editing_test::Vertex;

class TableMenuTest : public editing_test::EditingTest {
 protected:
  // Every test starts from the MakeCube cube with all four tables loaded.
  void SetUp() override {
    EditingTest::SetUp();
    MakeCube();
    Fill();
  }
  // Loads the vertex, edge, face and layer tables from the current solid, then clears the recorded
  // calls and messages so a test sees only what its own command did. The tests call it again
  // whenever they change the solid directly.
  void Fill() {
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    FoliaAdatokBetoltese(state, host);
    host.Calls.clear();
    host.Messages.clear();
  }
  std::vector<std::vector<std::int32_t>> EdgeEnds() {
    std::vector<std::vector<std::int32_t>> ends;
    for (const tEl& e : Solid().Elek) ends.push_back({e.Csucs1, e.Csucs2});
    return ends;
  }
};

// --- Deletes through the menus -------------------------------------------------

TEST_F(TableMenuTest, DeletingVertex2TakesItsEdgesAndRenumbersTheRest) {
  // Four vertices on a line with a chain of three edges.
  Solid() = tAlakzat{};
  for (int i = 0; i < 4; ++i) Solid().Csucsok.push_back(Vertex(i, 0, 0));
  Solid().Elek = {Edge(1, 2), Edge(2, 3), Edge(3, 4)};
  Fill();
  // Row 1 is vertex 2: edges (1,2) and (2,3) use it and go, and (3,4) shifts down to (2,3).
  Table(VerticesTable).SetCurrentRow(1);
  EXPECT_TRUE(DeleteVerticesCommand(state, host, DeleteScope::CurrentRow));
  EXPECT_EQ(EdgeEnds(), (std::vector<std::vector<std::int32_t>>{{2, 3}}));
  // Column 1 holds the start point of the remaining edge, now 2.
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "2");
}

TEST_F(TableMenuTest, SelectedRows2And5DeleteVertices3And6) {
  Table(VerticesTable).SetRowSelected(2, true);
  Table(VerticesTable).SetRowSelected(5, true);
  Table(VerticesTable).SetRowSelected(8, true);  // the new row: ignored
  Table(VerticesTable).SetCurrentRow(2);
  // Rows are 0-based, so rows 2 and 5 are vertices 3 and 6; the row after the last vertex is the
  // new row and is skipped.
  EXPECT_TRUE(DeleteVerticesCommand(state, host, DeleteScope::SelectedRows));
  ASSERT_EQ(Solid().Csucsok.size(), 6u);
  // Vertices 3 (0,1,0) and 6 (1,0,1) went: index 2, then index 5 - 1 = 4.
  const std::vector<std::vector<float>> left = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  for (std::size_t v = 0; v < left.size(); ++v)
    EXPECT_EQ((std::vector<float>{Solid().Csucsok[v].X, Solid().Csucsok[v].Y, Solid().Csucsok[v].Z}), left[v]);
  // Every edge kept points inside the six vertices left.
  for (const tEl& e : Solid().Elek) EXPECT_TRUE(e.Csucs1 <= 6 && e.Csucs2 <= 6);
}

TEST_F(TableMenuTest, DeleteUnusedVerticesAsksNothingAndAlwaysModifies) {
  // Every vertex used: nothing goes, yet the project is modified.
  Table(VerticesTable).SetCurrentRow(5);
  // Even with nothing removed the command returns true, marks the project modified and moves the
  // current row to 0.
  EXPECT_TRUE(RemoveUnusedVertices(state, host));
  EXPECT_EQ(Solid().Csucsok.size(), 8u);
  EXPECT_TRUE(state.Modositott);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Table(VerticesTable).CurrentRow(), 0);

  // Vertices in no edge and no face go; the others are renumbered.
  Solid().Csucsok.insert(Solid().Csucsok.begin(), Vertex(9, 9, 9));  // now vertex 1, used by none
  Solid().Csucsok.push_back(Vertex(7, 7, 7));
  // Every reference is shifted by one to follow the inserted vertex.
  for (tEl& e : Solid().Elek) ++e.Csucs1, ++e.Csucs2;
  for (tLap& f : Solid().Lapok)
    for (auto& n : f.Csucsok) ++n;
  Solid().Elek.push_back(Edge(10, 10));  // the last vertex is used by an edge only
  Fill();
  // The first vertex, used by nothing, goes. Vertex 10, used only by the edge (10,10), stays as
  // vertex 9, and the faces get back their original numbers.
  EXPECT_TRUE(RemoveUnusedVertices(state, host));
  ASSERT_EQ(Solid().Csucsok.size(), 9u);
  EXPECT_EQ(Solid().Csucsok[0].X, 0);
  EXPECT_EQ(Solid().Elek.back().Csucs1, 9);
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 3, 4, 2}));
  // Nine vertices plus the new row, and the edge vertex check list has one item per vertex.
  EXPECT_EQ(Table(VerticesTable).RowCount(), 10);
  EXPECT_EQ(List("clb_ElCsucsok").Count(), 9);
}

TEST_F(TableMenuTest, DeleteAllEdgesAndFacesLeaveTheNewRow) {
  struct Case {
    bool (*command)(ProjectState&, Host&);
    const TableLayout* layout;
    const char* caption;
  };
  for (const Case& c : {Case{DeleteAllEdges, &EdgesTable, "Delete All Edges"},
                        Case{DeleteAllFaces, &FacesTable, "Delete All Faces"}}) {
    SCOPED_TRACE(c.caption);
    Table(*c.layout).SetCurrentRow(3);
    // Cancelling the question leaves everything in place: 12 edges and 6 faces on the first pass,
    // and the 6 faces alone on the second, when the edges are already gone.
    host.Answers = {mrCancel};
    EXPECT_FALSE(c.command(state, host));
    EXPECT_EQ(Solid().Elek.size() + Solid().Lapok.size(), c.layout == &EdgesTable ? 18u : 6u);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Are You Sure You Want to Delete?");
    EXPECT_EQ(host.Messages[0].Caption, c.caption);
    EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
    host.Messages.clear();

    // With no answer queued the command goes ahead, and the table is left with only its header and
    // the new row.
    EXPECT_TRUE(c.command(state, host));
    EXPECT_EQ(Dump(*c.layout), std::string(c.layout == &EdgesTable ? "Label | SP. | EP. | C | Layer\n"
                                                                   : "Label | Vertices | Q | C | Layer\n") +
                                   "*1 | ? | ? | ? | ?\n");
    EXPECT_EQ(Table(*c.layout).CurrentRow(), 0);
    EXPECT_TRUE(state.Modositott);
    host.Messages.clear();
  }
  EXPECT_TRUE(Solid().Elek.empty());
  EXPECT_TRUE(Solid().Lapok.empty());
  EXPECT_EQ(Solid().Csucsok[0].NX, 0);  // no face left to give a normal
  // With nothing left the guard holds: no question.
  host.Messages.clear();
  EXPECT_FALSE(DeleteAllEdges(state, host));
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TableMenuTest, DeleteAllLayersPutsEverythingOnTheBaseLayer) {
  Solid().Foliak = {{1, "a"}, {1, "b"}, {0, "c"}};
  Solid().Csucsok[1].Folia = 3;
  Solid().Elek[2].Folia = 1;
  Solid().Lapok[4].Folia = 2;
  Solid().AlapFolia = 3;
  // The default layer spin starts at 3 so the test can see it brought back to 0.
  host.SetText("se_AlakFolia", "3");
  Fill();
  Table(LayersTable).SetCurrentRow(1);
  // The warning is asked once; with no answer queued the layers are deleted.
  EXPECT_TRUE(DeleteAllLayers(state, host));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "If You Delete the Layers, the Vertices, Edges and Faces will be Moved to the 0th Layer!\r\r"
            "Are You Sure You Want to Delete?");
  EXPECT_EQ(host.Messages[0].Caption, "Delete All Layers");
  EXPECT_TRUE(Solid().Foliak.empty());
  EXPECT_EQ(Solid().Csucsok[1].Folia, 0);
  EXPECT_EQ(Solid().Elek[2].Folia, 0);
  EXPECT_EQ(Solid().Lapok[4].Folia, 0);
  EXPECT_EQ(Table(VerticesTable).CellText(VertexLayerColumn, 1), "0");
  EXPECT_EQ(Table(EdgesTable).CellText(EdgeLayerColumn, 2), "0");
  EXPECT_EQ(Table(FacesTable).CellText(FaceLayerColumn, 4), "0");
  EXPECT_EQ(Dump(LayersTable), "# | Visible | Name\n*# | [ ] | ?\n");
  EXPECT_EQ(Table(LayersTable).CurrentRow(), 0);
  // The default layer and the layer spins stay inside the (empty) list.
  EXPECT_EQ(Solid().AlapFolia, 0);
  EXPECT_EQ(host.IntValue("se_AlakFolia"), 0);
  // The maximum of the vertex layer spin follows the layer count, now 0.
  EXPECT_EQ(host.ControlNamed("se_CsucsFolia").MaxValue, 0);
  EXPECT_TRUE(state.Modositott);
}

TEST_F(TableMenuTest, NothingIsDeletedWhileAnEditIsPending) {
  // While an edge is being edited, both commands return false without asking anything.
  state.ElSzerkesztes = true;
  Table(EdgesTable).SetCurrentRow(0);
  EXPECT_FALSE(DeleteAllEdges(state, host));
  EXPECT_FALSE(RemoveUnusedVertices(state, host));
  EXPECT_EQ(Solid().Elek.size(), 12u);
  EXPECT_TRUE(host.Messages.empty());
}

// --- Labels --------------------------------------------------------------------

TEST_F(TableMenuTest, VertexLabelReachesTheCheckListsAndTheNamingCells) {
  Table(VerticesTable).SetCurrentRow(0);
  host.InputAnswers = {"A"};
  // The input box offers the vertex number as its default. The answer is appended to CsucsCimkek,
  // and the vertex's Cimke becomes its 1-based position there.
  EditLabel(state, host, ElementKind::Vertex);
  ASSERT_EQ(host.Inputs.size(), 1u);
  EXPECT_EQ(host.Inputs[0].Caption, "Specify Label");
  EXPECT_EQ(host.Inputs[0].Prompt, "Vertex Label:");
  EXPECT_EQ(host.Inputs[0].Default, "1");
  EXPECT_EQ(Solid().CsucsCimkek, std::vector<std::string>{"A"});
  EXPECT_EQ(Solid().Csucsok[0].Cimke, 1);
  EXPECT_EQ(Table(VerticesTable).CellText(0, 0), "A");
  EXPECT_EQ(List("clb_ElCsucsok").Text(0), "A");
  EXPECT_EQ(List("clb_LapCsucsok").Text(0), "A");
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "A");  // edge (1,2)
  // Face 1 lists vertices 1;3;4;2, so the label replaces only the first number.
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 0), "A;3;4;2");
  EXPECT_TRUE(state.Modositott);
  // The view is repainted exactly once.
  EXPECT_EQ(host.CountCalls("Repaint"), 1);

  // The label is the default next time; a cancelled box adds nothing.
  EditLabel(state, host, ElementKind::Vertex);
  // No answer was queued, so the box was cancelled; it still offered the label as its default.
  EXPECT_EQ(host.Inputs[1].Default, "A");
  EXPECT_EQ(Solid().CsucsCimkek, std::vector<std::string>{"A"});
}

TEST_F(TableMenuTest, LabelAnswersThatChangeNothing) {
  for (ElementKind kind : {ElementKind::Edge, ElementKind::Face}) {
    // Row 2 is element 3, so the answer "3" equals the default number. Empty and cancelled answers
    // add no label either. Each kind is asked three times, six inputs in all.
    Table(LayoutOf(kind)).SetCurrentRow(2);
    for (std::optional<std::string> answer : {std::optional<std::string>{""}, std::optional<std::string>{"3"},
                                              std::optional<std::string>{}}) {
      host.InputAnswers = {answer};
      EditLabel(state, host, kind);
    }
  }
  EXPECT_EQ(host.Inputs.size(), 6u);
  EXPECT_EQ(host.Inputs[0].Prompt, "Edge Label:");
  EXPECT_EQ(host.Inputs[3].Prompt, "Face Label:");
  EXPECT_TRUE(Solid().ElCimkek.empty());
  EXPECT_TRUE(Solid().LapCimkek.empty());
  EXPECT_FALSE(state.Modositott);

  host.InputAnswers = {"top"};
  EditLabel(state, host, ElementKind::Face);
  // The first face label takes position 1 of LapCimkek.
  EXPECT_EQ(Solid().Lapok[2].Cimke, 1);
  EXPECT_EQ(Table(FacesTable).CellText(0, 2), "top");
  // Guard: the new row is no element.
  Table(FacesTable).SetCurrentRow(6);
  EditLabel(state, host, ElementKind::Face);
  // The count stays at 7 because the new row opens no input box.
  EXPECT_EQ(host.Inputs.size(), 7u);
}

TEST_F(TableMenuTest, DeleteLabelShowsTheNumbersOfTheSelectedRows) {
  Solid().CsucsCimkek = {"A", "B"};
  Solid().Csucsok[0].Cimke = 1;
  Solid().Csucsok[3].Cimke = 2;
  Fill();
  Table(VerticesTable).SetRowSelected(0, true);
  Table(VerticesTable).SetRowSelected(8, true);  // the new row
  // Only vertex 1 loses its label: the new row is skipped, and vertex 4, not selected, keeps label
  // 2.
  DeleteLabels(state, host, ElementKind::Vertex);
  EXPECT_EQ(Solid().Csucsok[0].Cimke, 0);
  EXPECT_EQ(Solid().Csucsok[3].Cimke, 2);
  EXPECT_EQ(Solid().CsucsCimkek, (std::vector<std::string>{"A", "B"}));  // the texts stay
  EXPECT_EQ(Table(VerticesTable).CellText(0, 0), "1");
  EXPECT_EQ(Table(VerticesTable).CellText(0, 8), "9");
  EXPECT_EQ(List("clb_LapCsucsok").Text(0), "1");
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "1");
  // Face 1 is 1;3;4;2, and vertex 4 still shows B.
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 0), "1;3;B;2");
  EXPECT_TRUE(state.Modositott);
}

// A command over every vertex lays each vertex check list out as often as
// over one vertex: once per update of the list, never once per row.
TEST_F(TableMenuTest, VertexListsAreLaidOutAsOftenForManyRowsAsForOne) {
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"Delete Label", [&] { DeleteLabels(state, host, ElementKind::Vertex); }},
      {"Delete Selected Vertices", [&] { DeleteVerticesCommand(state, host, DeleteScope::SelectedRows); }},
  };
  // Sums the layout counts of both vertex check lists; the change around one command is compared
  // between 1 and 7 selected rows.
  const auto layouts = [&] { return List("clb_ElCsucsok").Layouts() + List("clb_LapCsucsok").Layouts(); };
  for (const Case& c : cases) {
    std::vector<int> counts;
    for (int rows : {1, 7}) {
      // Each run rebuilds the cube so both row counts start from the same solid.
      Solid() = tAlakzat{};
      MakeCube();
      Fill();
      for (int row = 0; row < rows; ++row) Table(VerticesTable).SetRowSelected(row, true);
      const int before = layouts();
      c.run();
      counts.push_back(layouts() - before);
    }
    EXPECT_EQ(counts[0], counts[1]) << c.command;
  }
}

// --- Colours -------------------------------------------------------------------

TEST_F(TableMenuTest, ColourScopes) {
  // Face colours by row; rows 0, 2 and 4 share colour 5.
  const std::vector<TColor> start = {5, 7, 5, 9, 5, 7};
  struct Case {
    MenuScope scope;
    TColor offered;
    std::vector<TColor> after;
  };
  // Current row 2 (colour 5); rows 1 and 3 selected.
  for (const Case& c : {Case{MenuScope::CurrentRow, 5, {5, 7, 1, 9, 5, 7}},
                        Case{MenuScope::SameValue, 5, {1, 7, 1, 9, 1, 7}},
                        Case{MenuScope::SelectedRows, 5, {5, 1, 5, 1, 5, 7}},
                        Case{MenuScope::All, 5, {1, 1, 1, 1, 1, 1}}}) {
    for (std::size_t f = 0; f < start.size(); ++f) Solid().Lapok[f].Szin = start[f];
    Fill();
    Table(FacesTable).SetCurrentRow(2);
    Table(FacesTable).SetRowSelected(1, true);
    Table(FacesTable).SetRowSelected(3, true);
    std::vector<TColor> offered;
    // The picker is called once with the offered colour, and every face in scope gets its answer,
    // 1. SameValue changes rows 0, 2 and 4, which share the current row's 5. SelectedRows changes
    // rows 1 and 3 yet still offers the current row's 5.
    ChangeColors(state, host, ElementKind::Face, c.scope, [&](TColor s) -> std::optional<TColor> {
      offered.push_back(s);
      return 1;
    });
    std::vector<TColor> after;
    for (int f = 0; f < 6; ++f) {
      after.push_back(Solid().Lapok[static_cast<std::size_t>(f)].Szin);
      // The colour cell of each row follows the model.
      EXPECT_EQ(Table(FacesTable).At(FaceColorColumn, f).Color, after.back());
    }
    EXPECT_EQ(offered, std::vector<TColor>{c.offered});
    EXPECT_EQ(after, c.after);
    // The table's update count is back at 0 after the command.
    EXPECT_EQ(Table(FacesTable).UpdateCount(), 0);
  }
  // "Same" compares exactly; "All" starts at the first element's colour.
  Solid().Csucsok[0].Szin = 0x010203;
  Solid().Csucsok[1].Szin = 0x010204;
  Fill();
  Table(VerticesTable).SetCurrentRow(1);
  TColor offered = 0;
  // The offered colour is vertex 1's even though the current row is 1 (vertex 2); cancelling
  // changes nothing.
  ChangeColors(state, host, ElementKind::Vertex, MenuScope::All, [&](TColor s) -> std::optional<TColor> {
    offered = s;
    return std::nullopt;  // cancelled
  });
  EXPECT_EQ(offered, 0x010203u);
  EXPECT_EQ(Solid().Csucsok[1].Szin, 0x010204u);
  state.Modositott = false;
  // The current vertex's 0x010204 differs from vertex 1's in the last byte, so only vertex 2
  // changes, and the confirmed change marks the project modified.
  ChangeColors(state, host, ElementKind::Vertex, MenuScope::SameValue,
               [](TColor) { return std::optional<TColor>(0xFF); });
  EXPECT_EQ(Solid().Csucsok[0].Szin, 0x010203u);
  EXPECT_EQ(Solid().Csucsok[1].Szin, 0xFFu);
  EXPECT_TRUE(state.Modositott);
}

// --- Layer numbers ---------------------------------------------------------------

TEST_F(TableMenuTest, LayerInput) {
  Solid().Foliak = {{1, "a"}, {1, "b"}};
  Solid().Elek[0].Folia = 1;
  Fill();
  struct Case {
    std::optional<std::string> answer;
    int layer;                // of edge 1 afterwards
    const char* message;      // nullptr for none
  };
  // "256" is accepted without a message and leaves edge 1 on layer 0. "2" and " 1 " (spaces
  // allowed) are valid with two layers. "3" and "-1" fall outside 0 to 2, "x" and "1.0" are not
  // whole numbers, and a cancelled box changes nothing.
  for (const Case& c : {Case{"256", 0, nullptr}, Case{"2", 2, nullptr}, Case{" 1 ", 1, nullptr},
                        Case{"3", 1, "Invalid Layer ID!"}, Case{"-1", 1, "Invalid Layer ID!"},
                        Case{"x", 1, "Invalid Numerical Value!"}, Case{"1.0", 1, "Invalid Numerical Value!"},
                        Case{std::nullopt, 1, nullptr}}) {
    SCOPED_TRACE(c.answer.value_or("(cancel)"));
    // Each case starts with edge 1 on layer 1, the default the box offers.
    Solid().Elek[0].Folia = 1;
    host.Messages.clear();
    Table(EdgesTable).SetCurrentRow(0);
    host.InputAnswers = {c.answer};
    ChangeLayerIds(state, host, ElementKind::Edge, MenuScope::CurrentRow);
    EXPECT_EQ(host.Inputs.back().Caption, "Modify Edge's Layer ID");
    EXPECT_EQ(host.Inputs.back().Prompt, "New Layer ID:");
    EXPECT_EQ(host.Inputs.back().Default, "1");
    EXPECT_EQ(Solid().Elek[0].Folia, c.layer);
    if (c.message) {
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Text, c.message);
      EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
      EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
      EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
    } else {
      EXPECT_TRUE(host.Messages.empty());
      EXPECT_EQ(Table(EdgesTable).CellText(EdgeLayerColumn, 0), std::to_string(c.layer));
    }
  }
}

TEST_F(TableMenuTest, LayerScopes) {
  Solid().Foliak = {{1, "a"}, {1, "b"}};
  // Vertices alternate between layers 0 and 1, with odd indices on 1.
  for (std::size_t v = 0; v < 8; ++v) Solid().Csucsok[v].Folia = static_cast<std::uint8_t>(v % 2);
  Fill();
  Table(VerticesTable).SetCurrentRow(1);
  Table(VerticesTable).SetRowSelected(2, true);
  host.InputAnswers = {"2"};
  // Current row 1 is on layer 1, so SameValue moves every vertex on layer 1 to layer 2; the
  // selected row 2 plays no part.
  ChangeLayerIds(state, host, ElementKind::Vertex, MenuScope::SameValue);
  EXPECT_EQ(host.Inputs.back().Caption, "Modify Vertices' Layer ID");
  EXPECT_EQ(host.Inputs.back().Default, "1");
  for (std::size_t v = 0; v < 8; ++v) EXPECT_EQ(Solid().Csucsok[v].Folia, v % 2 ? 2 : 0);
  host.InputAnswers = {"1"};
  // Only selected row 2 (vertex 3) changes; vertex 5 keeps layer 0.
  ChangeLayerIds(state, host, ElementKind::Vertex, MenuScope::SelectedRows);
  EXPECT_EQ(Solid().Csucsok[2].Folia, 1);
  EXPECT_EQ(Solid().Csucsok[4].Folia, 0);
  EXPECT_EQ(Table(VerticesTable).CellText(VertexLayerColumn, 2), "1");
  host.InputAnswers = {"1"};
  ChangeLayerIds(state, host, ElementKind::Face, MenuScope::All);  // "Delete All Layer ID"
  EXPECT_EQ(host.Inputs.back().Caption, "Modify Faces' Layer ID");
  for (const tLap& f : Solid().Lapok) EXPECT_EQ(f.Folia, 1);
  EXPECT_TRUE(state.Modositott);
}

// --- Orientation and selection --------------------------------------------------

TEST_F(TableMenuTest, ReversingTwiceRestoresTheFace) {
  Solid() = tAlakzat{};
  // Vertex 5 sits at the origin, 7 at (1,0,0) and 9 at (0,1,0), so face 5;7;9 runs
  // counter-clockwise seen from +z.
  for (int i = 0; i < 9; ++i) Solid().Csucsok.push_back(Vertex(i == 6 ? 1.f : 0.f, i == 8 ? 1.f : 0.f, 0));
  Solid().CsucsCimkek = {"E"};
  Solid().Csucsok[4].Cimke = 1;
  tLap face = Face({5, 7, 9});
  face.Haromszogek = {{5, 7, 9, 0, 0, 0}};
  Solid().Lapok = {face};
  Fill();
  Table(FacesTable).SetCurrentRow(0);
  // Reversing flips the vertex list and the sign and reorders each triangle too, this one now
  // starting 7,5.
  ReverseFaceOrientation(state, host, MenuScope::CurrentRow);
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{9, 7, 5}));
  EXPECT_EQ(Solid().Lapok[0].Elojel, '-');
  EXPECT_EQ(Solid().Lapok[0].Haromszogek[0].Csucs1, 7);
  EXPECT_EQ(Solid().Lapok[0].Haromszogek[0].Csucs2, 5);
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 0), "9;7;5");  // numbers, not the label
  EXPECT_EQ(Table(FacesTable).CellText(FaceSignColumn, 0), "-");
  EXPECT_EQ(Solid().Lapok[0].NZ, -1);  // normals follow the new order
  // All reverses the only face again, restoring its list, sign, triangle and normal.
  ReverseFaceOrientation(state, host, MenuScope::All);
  const tLap& back = Solid().Lapok[0];
  EXPECT_EQ(back.Csucsok, face.Csucsok);
  EXPECT_EQ(back.Elojel, '+');
  EXPECT_EQ((std::vector<std::int32_t>{back.Haromszogek[0].Csucs1, back.Haromszogek[0].Csucs2, back.Haromszogek[0].Csucs3}),
            face.Csucsok);
  EXPECT_EQ(back.NZ, 1);
  EXPECT_EQ(Table(FacesTable).CellText(FaceVerticesColumn, 0), "5;7;9");
  EXPECT_TRUE(state.Modositott);
}

TEST_F(TableMenuTest, ReversingSelectedFacesAndOtherSigns) {
  Solid().Lapok[3].Elojel = '?';
  Table(FacesTable).SetCurrentRow(0);
  Table(FacesTable).SetRowSelected(1, true);
  Table(FacesTable).SetRowSelected(3, true);
  // Only the selected rows 1 and 3 are reversed, not current row 0. The '?' sign turns to '+',
  // while face 2's '+' turns to '-'.
  ReverseFaceOrientation(state, host, MenuScope::SelectedRows);
  EXPECT_EQ(Solid().Lapok[0].Elojel, '+');
  EXPECT_EQ(Solid().Lapok[1].Csucsok, (std::vector<std::int32_t>{7, 8, 6, 5}));
  EXPECT_EQ(Solid().Lapok[3].Elojel, '+');
  EXPECT_EQ(Table(FacesTable).CellText(FaceSignColumn, 1), "-");
}

TEST_F(TableMenuTest, InverseHighlightLeavesTheNewRowAlone) {
  Table(LayoutOf(ElementKind::Layer)).SetRowSelected(0, true);
  // With no layers the table holds only its new row, so nothing is inverted and row 0 stays
  // selected.
  InvertSelection(state, host, ElementKind::Layer);  // no layers: the guard holds
  EXPECT_TRUE(Table(LayersTable).RowSelected(0));

  Table(EdgesTable).SetRowSelected(4, true);
  // Rows 0 to 11 are the twelve edges and flip; row 12, the new row, stays unselected. Changing
  // the selection alone does not mark the project modified.
  InvertSelection(state, host, ElementKind::Edge);
  for (int row = 0; row < 12; ++row) EXPECT_EQ(Table(EdgesTable).RowSelected(row), row != 4);
  EXPECT_FALSE(Table(EdgesTable).RowSelected(12));
  EXPECT_FALSE(state.Modositott);
}

}  // namespace
