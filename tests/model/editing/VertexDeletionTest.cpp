/*
 * Tests deleting a vertex. Edges and faces that use the vertex are dropped, every reference above
 * it moves down by one, and the check-lists lose an item. The file also tests cancelling a vertex
 * add or modify, and rewriting the label cells that name a vertex. Edges and Faces flatten the
 * solid's references so that they can be compared as whole vectors.
 */
#include "model/editing/VertexDeletion.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class VertexDeletionTest : public EditingTest {
 protected:
  std::vector<std::vector<std::int32_t>> Edges() {
    std::vector<std::vector<std::int32_t>> out;
    for (const tEl& e : Solid().Elek) out.push_back({e.Csucs1, e.Csucs2});
    return out;
  }
  std::vector<std::vector<std::int32_t>> Faces() {
    std::vector<std::vector<std::int32_t>> out;
    for (const tLap& f : Solid().Lapok) out.push_back(f.Csucsok);
    return out;
  }
};

TEST_F(VertexDeletionTest, DeletingVertex2OfTheCubeRemovesItsEdgesAndFaces) {
  MakeCube();
  // Gives a face that survives the deletion its own triangles and label, so the test can check
  // that triangles are renumbered and that other fields are kept.
  Solid().Lapok[1].Haromszogek = {{5, 6, 8, 0, 0, 0}, {5, 8, 7, 0, 0, 0}};
  Solid().Lapok[1].Cimke = 1;
  Solid().Elek[1].Szin = 0x42;
  CsucsAdatokBetoltese(state, host);
  // The index counts from 0, so this deletes vertex 2. Example: edge 3-4 becomes 2-3, and edges
  // 1-2, 2-4 and 2-6 are dropped.
  CsucsTorlese(state, host, 1);

  EXPECT_EQ(Solid().Csucsok.size(), 7u);
  // Each vertex after the deleted one moves up a slot.
  EXPECT_EQ(Solid().Csucsok[1].X, 0);  // old vertex 3 at (0, 1, 0)
  EXPECT_EQ(Solid().Csucsok[1].Y, 1);
  EXPECT_EQ(Edges(), (std::vector<std::vector<std::int32_t>>{
                         {2, 3}, {4, 5}, {6, 7}, {1, 2}, {4, 6}, {5, 7}, {1, 4}, {2, 6}, {3, 7}}));
  EXPECT_EQ(Faces(), (std::vector<std::vector<std::int32_t>>{{4, 5, 7, 6}, {2, 6, 7, 3}, {1, 4, 6, 2}}));
  const auto& triangles = Solid().Lapok[0].Haromszogek;
  ASSERT_EQ(triangles.size(), 2u);
  // The second face survives as the first, so its triangle 5-8-7 now reads 4-7-6.
  EXPECT_EQ(triangles[1].Csucs1, 4);
  EXPECT_EQ(triangles[1].Csucs2, 7);
  EXPECT_EQ(triangles[1].Csucs3, 6);
  EXPECT_EQ(Solid().Lapok[0].Cimke, 1);  // faces keep their own fields
  EXPECT_EQ(Solid().Elek[0].Szin, 0x42u);
  // Seven items, one for each remaining vertex.
  EXPECT_EQ(Texts("clb_ElCsucsok").size(), 7u);
  EXPECT_EQ(Texts("clb_LapCsucsok").size(), 7u);
}

TEST_F(VertexDeletionTest, DeletingTheLastVertexRenumbersNothing) {
  MakeCube();
  // No vertex comes after vertex 8, so only the edges and faces holding it go; every other
  // reference is unchanged.
  CsucsTorlese(state, host, 7);
  EXPECT_EQ(Edges(), (std::vector<std::vector<std::int32_t>>{
                         {1, 2}, {3, 4}, {5, 6}, {1, 3}, {2, 4}, {5, 7}, {1, 5}, {2, 6}, {3, 7}}));
  EXPECT_EQ(Faces(), (std::vector<std::vector<std::int32_t>>{{1, 3, 4, 2}, {1, 2, 6, 5}, {1, 5, 7, 3}}));
}

TEST_F(VertexDeletionTest, LoopsAndRepeatedVerticesGoOnce) {
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0), Vertex(0, 1, 0), Vertex(0, 0, 1)};
  // The loop 2-2 and the face naming 2 twice must each be removed, not handled once per
  // occurrence; edge 3-4 becomes 2-3 and face 1-3-4 becomes 1-2-3.
  Solid().Elek = {Edge(2, 2), Edge(3, 4)};
  Solid().Lapok = {Face({1, 2, 3, 2}), Face({1, 3, 4})};
  Solid().CsucsCimkek = {"kept"};
  CsucsTorlese(state, host, 1);
  EXPECT_EQ(Edges(), (std::vector<std::vector<std::int32_t>>{{2, 3}}));
  EXPECT_EQ(Faces(), (std::vector<std::vector<std::int32_t>>{{1, 2, 3}}));
  EXPECT_EQ(Solid().CsucsCimkek, std::vector<std::string>{"kept"});
}

TEST_F(VertexDeletionTest, AnIndexOutsideTheSolidIsRefused) {
  MakeCube();
  // Index 8 is one past the cube's last vertex: the call throws and the solid is left with all 8.
  EXPECT_THROW(CsucsTorlese(state, host, 8), std::out_of_range);
  EXPECT_EQ(Solid().Csucsok.size(), 8u);
}

TEST_F(VertexDeletionTest, CancellingAnAddEnablesTheMenus) {
  state.CsucsFelvetel = true;
  state.SegedCsucsMutat = true;
  // Cancelling an add re-enables the menus, clears the editors, unlocks editing and returns focus
  // to the vertex table, in this order.
  CsucsSzerkesztesMegszakitasa(state, host);
  EXPECT_FALSE(state.CsucsFelvetel);
  EXPECT_FALSE(state.SegedCsucsMutat);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"MenukEngedelyezese", "SzerkesztoMezokTorlese",
                                                   "SzerkesztesZarolas", "Repaint", "SetFocus sg_Csucsok"}));
}

TEST_F(VertexDeletionTest, CancellingAModificationRestoresTheRow) {
  MakeCube();
  CsucsAdatokBetoltese(state, host);
  const std::string before = Dump(VerticesTable);
  const ProjectState original = state;
  // Highlights the faces as an open modify would, so the test can check that the cancel clears
  // them.
  for (tLap& f : Solid().Lapok) f.Kiemelt = 1;
  state.CsucsSzerkesztes = true;
  state.SegedCsucsMutat = true;
  state.SzerkCsucs = 2;
  state.UjCsucs = Vertex(9, 9, 9);
  // Row 1 column 1 is vertex 2's X; the cancel must put back what the model holds.
  Table(VerticesTable).SetCellText(1, 1, "9.000000");  // the editors' preview
  CsucsSzerkesztesMegszakitasa(state, host);
  EXPECT_EQ(Dump(VerticesTable), before);
  EXPECT_FALSE(state.CsucsSzerkesztes);
  EXPECT_FALSE(state.SegedCsucsMutat);
  EXPECT_EQ(state.SzerkCsucs, -1);
  for (const tLap& f : Solid().Lapok) EXPECT_EQ(f.Kiemelt, 0);
  EXPECT_EQ(Solid().Csucsok[1].X, original.Alakzatok[0].Csucsok[1].X);
  // Unlike cancelling an add, cancelling a modify does not call the menu enabling.
  EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 0);
}

TEST_F(VertexDeletionTest, RelabellingRewritesOnlyTheCellsNamingTheVertex) {
  MakeCube();
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  // Dashes in every end cell show which cells the relabel rewrites.
  for (int r = 0; r < Table(EdgesTable).RowCount(); ++r)
    for (int c = 1; c <= 2; ++c) Table(EdgesTable).SetCellText(c, r, "-");
  for (int r = 0; r < 6; ++r) Table(FacesTable).SetCellText(1, r, "-");
  Solid().CsucsCimkek = {"Q"};
  Solid().Csucsok[2].Cimke = 1;
  // This relabel takes the 1-based vertex number, unlike CsucsTorlese's index.
  ElCimkekFrissitese(state, host, 3);
  LapCimkekFrissitese(state, host, 3);
  // Vertex 3 starts edge 2 ({3,4}) and edge 11 ({3,7}) and ends edge 5 ({1,3}).
  for (int r = 0; r < 12; ++r) {
    EXPECT_EQ(Table(EdgesTable).CellText(1, r), r == 1 || r == 10 ? "Q" : "-") << r;
    EXPECT_EQ(Table(EdgesTable).CellText(2, r), r == 4 ? "Q" : "-") << r;
  }
  EXPECT_EQ(Table(EdgesTable).UpdateCount(), 0);
  // Face cells holding vertex 3 are rewritten in full with its label; the trailing "?" row is left
  // alone.
  const std::vector<std::string> faces{"1;Q;4;2", "-", "-", "Q;7;8;4", "1;5;7;Q", "-", "?"};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(Table(FacesTable).CellText(1, r), faces[static_cast<std::size_t>(r)]) << r;
}

}  // namespace
