/*
 * Tests how ticks on the edge and face editors' vertex check-lists build the new edge's ends or
 * the new face's vertex list, grey out the vertices that may not come next, and write the choice
 * into the current table row. The fixture loads all three tables from the solid. Toggle flips an
 * item and then calls the matching handler, as a click would. Enabled and Cell read back the list
 * and the row. Edge tests start an add on a five-vertex solid with edges 3-1 and 4-3; face tests
 * start an add beside the unit square face 1-2-3-4.
 */
#include "model/editing/VertexChoice.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

// The user's ticks on the vertex check-lists of the edge and face editors.
class VertexChoiceTest : public EditingTest {
 protected:
  // The vertex load fills both check-lists with one item per vertex, so this must run after the
  // solid's vertices are set up.
  void Fill() {
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
  }
  // The user toggles vertex v's box in the list.
  void Toggle(const std::string& list, int v) {
    FakeItemList& items = List(list);
    // The box is flipped before the handler runs, so the handler sees the list as it is after the
    // click; items count from 0 while vertices count from 1.
    items.SetChecked(v - 1, !items.Checked(v - 1));
    // Any list name other than the edge list goes to the face handler.
    if (list == "clb_ElCsucsok")
      EdgeVertexToggled(state, host, v - 1);
    else
      FaceVertexToggled(state, host, v - 1);
  }
  // The vertices whose items are enabled.
  std::vector<int> Enabled(const std::string& list) {
    std::vector<int> vertices;
    // Returns 1-based vertex numbers, the form the expectations use.
    for (int i = 0; i < List(list).Count(); ++i)
      if (List(list).ItemEnabled(i)) vertices.push_back(i + 1);
    return vertices;
  }
  std::string Cell(const TableLayout& layout, int column) {
    // Reads the current row, the row the editor writes its choice into.
    return Table(layout).CellText(column, Table(layout).CurrentRow());
  }
};

class EdgeChoiceTest : public VertexChoiceTest {
 protected:
  void SetUp() override {
    VertexChoiceTest::SetUp();
    for (int i = 0; i < 5; ++i) Solid().Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
    // Vertex 3 is already joined to 1 and to 4, which is what the greying tests rely on.
    Solid().Elek = {Edge(3, 1), Edge(4, 3)};
    Fill();
    // Row 2 is the row after the two edge rows.
    Table(EdgesTable).SetCurrentRow(2);
    state.ElFelvetel = true;
  }
};

TEST_F(EdgeChoiceTest, TheStartPointGreysTheVerticesJoinedToIt) {
  // With 3 as the start, 1 and 4 are greyed because edges 3-1 and 4-3 exist, leaving 2, 3 and 5;
  // the end cell shows "?" until an end is chosen.
  Toggle("clb_ElCsucsok", 3);
  EXPECT_EQ(state.UjElCsucs1, 3);
  EXPECT_EQ(Enabled("clb_ElCsucsok"), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(Cell(EdgesTable, 1), "3");
  EXPECT_EQ(Cell(EdgesTable, 2), "?");
  EXPECT_FALSE(state.SegedElMutat);

  // Once both ends are chosen, only the two ticked vertices stay enabled and the helper edge is
  // shown.
  Toggle("clb_ElCsucsok", 5);
  EXPECT_EQ(state.UjElCsucs2, 5);
  EXPECT_EQ(Enabled("clb_ElCsucsok"), (std::vector<int>{3, 5}));
  EXPECT_EQ(Cell(EdgesTable, 2), "5");
  EXPECT_TRUE(state.SegedElMutat);

  // Unticking the end and then the start sets both ends back to 0 and both cells back to "?".
  Toggle("clb_ElCsucsok", 5);
  Toggle("clb_ElCsucsok", 3);
  EXPECT_EQ(state.UjElCsucs1, 0);
  EXPECT_EQ(state.UjElCsucs2, 0);
  EXPECT_EQ(Cell(EdgesTable, 1), "?");
  EXPECT_EQ(Cell(EdgesTable, 2), "?");
}

TEST_F(EdgeChoiceTest, TheEdgeBeingModifiedDoesNotGreyItsOwnEnd) {
  // Modifying 3-1: the end 1 unticked, 3 stays the start and 1 stays
  // available; 4 is joined to 3 by the other edge.
  state.ElFelvetel = false;
  state.ElSzerkesztes = true;
  state.SzerkEl = 1;
  Table(EdgesTable).SetCurrentRow(0);
  // Boxes 1 and 3 (items 0 and 2) are pre-ticked, as they are when the modify of edge 3-1 opens.
  List("clb_ElCsucsok").SetChecked(0, true);
  List("clb_ElCsucsok").SetChecked(2, true);
  Toggle("clb_ElCsucsok", 1);
  EXPECT_EQ(state.UjElCsucs1, 3);
  EXPECT_EQ(Enabled("clb_ElCsucsok"), (std::vector<int>{1, 2, 3, 5}));

  // Unticking the start point makes the end point the start point.
  Toggle("clb_ElCsucsok", 1);
  // Now 1 is the start, and nothing is greyed: 1's only edge is the one being modified.
  Toggle("clb_ElCsucsok", 3);
  EXPECT_EQ(state.UjElCsucs1, 1);
  EXPECT_EQ(Enabled("clb_ElCsucsok"), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(EdgeChoiceTest, EndsAreNamedByTheirLabels) {
  // A vertex's Cimke points into CsucsCimkek from 1, so vertex 2 is named "P" while the unlabelled
  // vertex 4 keeps its number.
  Solid().CsucsCimkek = {"P"};
  Solid().Csucsok[1].Cimke = 1;
  Toggle("clb_ElCsucsok", 2);
  Toggle("clb_ElCsucsok", 4);
  EXPECT_EQ(Cell(EdgesTable, 1), "P");
  EXPECT_EQ(Cell(EdgesTable, 2), "4");
}

TEST_F(EdgeChoiceTest, AModifyTicksBothEndsAndGreysEveryOtherVertex) {
  // SzerkEl counts edges from 1, so 2 is edge 4-3; its first end becomes the start and its second
  // end the end.
  state.SzerkEl = 2;
  TickEdgeVerticesForModify(state, host);
  EXPECT_EQ(Enabled("clb_ElCsucsok"), (std::vector<int>{3, 4}));
  EXPECT_TRUE(List("clb_ElCsucsok").Checked(2));
  EXPECT_TRUE(List("clb_ElCsucsok").Checked(3));
  EXPECT_FALSE(List("clb_ElCsucsok").Checked(0));
  EXPECT_EQ(state.UjElCsucs1, 4);
  EXPECT_EQ(state.UjElCsucs2, 3);
}

class FaceChoiceTest : public VertexChoiceTest {
 protected:
  void SetUp() override {
    VertexChoiceTest::SetUp();
    // 1..4 the unit square at z = 0, 5 above it, 6 in its plane again.
    const float xyz[6][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 0}};
    for (const auto& p : xyz) Solid().Csucsok.push_back(Vertex(p[0], p[1], p[2]));
    Solid().Lapok = {Face({1, 2, 3, 4})};
    Fill();
    Table(FacesTable).SetCurrentRow(1);
    state.LapFelvetel = true;
  }
};

TEST_F(FaceChoiceTest, TicksAreAppendedInClickOrderAndGateTheNextOnes) {
  // Each tick is appended to the cell in click order and followed by ';'.
  Toggle("clb_LapCsucsok", 4);
  EXPECT_EQ(Cell(FacesTable, 1), "4;");
  EXPECT_FALSE(state.SegedLapMutat);
  Toggle("clb_LapCsucsok", 1);
  EXPECT_TRUE(state.SegedLapMutat);
  // With two ticks, only the earlier one (4) is greyed; the last tick (1) stays enabled so it can
  // be taken back.
  EXPECT_EQ(Enabled("clb_LapCsucsok"), (std::vector<int>{1, 2, 3, 5, 6}));
  Toggle("clb_LapCsucsok", 2);
  EXPECT_EQ(state.UjLapCsucsok, (std::vector<std::int32_t>{4, 1, 2}));
  EXPECT_EQ(Cell(FacesTable, 1), "4;1;2;");
  // Off the plane: 5; chosen but not last: 4 and 1.
  EXPECT_EQ(Enabled("clb_LapCsucsok"), (std::vector<int>{2, 3, 6}));

  // Taking the third back makes every unticked vertex tickable again.
  Toggle("clb_LapCsucsok", 2);
  EXPECT_EQ(state.UjLapCsucsok, (std::vector<std::int32_t>{4, 1}));
  EXPECT_EQ(Enabled("clb_LapCsucsok"), (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(Cell(FacesTable, 1), "4;1;");
  // Unticking 1 makes 4 the last tick again, so every vertex is enabled and the helper face is
  // hidden.
  Toggle("clb_LapCsucsok", 1);
  EXPECT_EQ(Enabled("clb_LapCsucsok"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(state.SegedLapMutat);
}

TEST_F(FaceChoiceTest, LabelsNameTheTickedVertices) {
  Solid().CsucsCimkek = {"Q"};
  // Vertex 1 is labelled Q, so the cell reads "2;Q;" in click order.
  Solid().Csucsok[0].Cimke = 1;
  Toggle("clb_LapCsucsok", 2);
  Toggle("clb_LapCsucsok", 1);
  EXPECT_EQ(Cell(FacesTable, 1), "2;Q;");
}

TEST_F(FaceChoiceTest, AModifyEnablesByTheFacesPlaneAndOnlyItsLastVertex) {
  // The modify starts with the face's own list, 1-2-3-4. Only the last vertex (4) and 6, which
  // lies in the face's plane, stay enabled; 5 lies off the plane.
  state.UjLapCsucsok = Solid().Lapok[0].Csucsok;
  TickFaceVerticesForModify(state, host);
  EXPECT_EQ(Enabled("clb_LapCsucsok"), (std::vector<int>{4, 6}));
  for (int v : {1, 2, 3, 4}) EXPECT_TRUE(List("clb_LapCsucsok").Checked(v - 1)) << v;
  EXPECT_FALSE(List("clb_LapCsucsok").Checked(5));
}

}  // namespace
