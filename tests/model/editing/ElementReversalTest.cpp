/*
 * Tests Space reversal of the selected edges and faces and the arrow-key rotation of the current
 * face's vertex list. The fixture builds a cube, labels vertex 1 "A", computes normals and loads
 * the edge and face tables, so tests check both the solid and the table cells. ExpectModifiedOnce
 * checks the modified flag and a single caption rebuild. It then resets both, so a later command
 * in the same test is checked on its own.
 */
#include "model/editing/ElementReversal.h"

#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class ElementReversalTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    MakeCube();
    Solid().CsucsCimkek = {"A"};
    // The label exists so the tests can show that reversed edges are written as plain numbers
    // anyway.
    Solid().Csucsok[0].Cimke = 1;
    NormalisokSzamitasa(state, 0);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
  }
  void Select(const TableLayout& layout, std::vector<int> rows) {
    // The first listed row becomes the current row, and every listed row is selected.
    Table(layout).SetCurrentRow(rows.front());
    for (int r : rows) Table(layout).SetRowSelected(r, true);
  }
  // The command marked the project modified with one caption rebuild.
  void ExpectModifiedOnce() {
    EXPECT_TRUE(state.Modositott);
    EXPECT_EQ(host.CountCalls("SetCaption"), 1);
    state.Modositott = false;
    host.Calls.clear();
  }
};

TEST_F(ElementReversalTest, SpaceOnSelectedEdgesExchangesTheirEndsShownAsNumbers) {
  Select(EdgesTable, {0, 4});  // 1-2 and 1-3
  ASSERT_TRUE(ReverseSelectedEdges(state, host));
  EXPECT_EQ(Solid().Elek[0], Edge(2, 1));
  EXPECT_EQ(Solid().Elek[4], Edge(3, 1));
  // Edge 1 was not selected and keeps its direction.
  EXPECT_EQ(Solid().Elek[1], Edge(3, 4));
  // CellText takes (column, row): row 0 is edge 1, and columns 1 and 2 are its two ends.
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "2");
  EXPECT_EQ(Table(EdgesTable).CellText(2, 0), "1") << "numbers, though vertex 1 has a label";
  EXPECT_EQ(Table(EdgesTable).CellText(2, 1), "4");
  ExpectModifiedOnce();
}

TEST_F(ElementReversalTest, SpaceTwiceOnTwoFacesRestoresThem) {
  // Triangles are given so the reversal can be seen acting on them: the first triangle's first two
  // corners are expected to swap.
  Solid().Lapok[0].Haromszogek = {{1, 3, 4, 0, 0, 0}, {1, 4, 2, 0, 0, 0}};
  // An unusual sign shows that reversal maps anything other than '+' to '+', while face 1's '+'
  // becomes '-'.
  Solid().Lapok[2].Elojel = '?';
  const tAlakzat original = Solid();
  Select(FacesTable, {0, 2});

  ASSERT_TRUE(ReverseSelectedFaces(state, host));
  const tLap& face = Solid().Lapok[0];
  // 1;3;4;2 read backwards gives 2;4;3;1.
  EXPECT_EQ(face.Csucsok, (std::vector<std::int32_t>{2, 4, 3, 1}));
  EXPECT_EQ(face.Haromszogek[0].Csucs1, 3);
  EXPECT_EQ(face.Haromszogek[0].Csucs2, 1);
  EXPECT_EQ(face.Elojel, '-');
  EXPECT_EQ(Solid().Lapok[2].Elojel, '+') << "anything but '+' becomes '+'";
  EXPECT_EQ(Solid().Lapok[1], original.Lapok[1]);
  const Vec3 normal = FaceNormal(state, 0, 0);
  EXPECT_EQ(face.NX, normal.X);
  EXPECT_EQ(face.NY, normal.Y);
  EXPECT_EQ(face.NZ, normal.Z);
  EXPECT_EQ(face.NZ, 1.0f) << "the cross product of the first three vertices, not rescaled";
  // Vertex 1's stored normal must equal a fresh CsucsNormalis, so vertex normals are recomputed
  // after the faces flip.
  const Vec3 vertexNormal = CsucsNormalis(state, 0, 0);
  EXPECT_EQ(Solid().Csucsok[0].NX, vertexNormal.X);
  EXPECT_EQ(Solid().Csucsok[0].NZ, vertexNormal.Z);
  EXPECT_EQ(Table(FacesTable).CellText(1, 0), "2;4;3;1");
  EXPECT_EQ(Table(FacesTable).CellText(2, 0), "-");
  EXPECT_EQ(Table(FacesTable).CellText(2, 2), "+");
  ExpectModifiedOnce();

  // A second reversal restores every vertex list and triangle list, and face 1's sign goes back to
  // '+'.
  ASSERT_TRUE(ReverseSelectedFaces(state, host));
  for (std::size_t f = 0; f < original.Lapok.size(); ++f) {
    EXPECT_EQ(Solid().Lapok[f].Csucsok, original.Lapok[f].Csucsok);
    EXPECT_EQ(Solid().Lapok[f].Haromszogek, original.Lapok[f].Haromszogek);
  }
  EXPECT_EQ(Solid().Lapok[0].Elojel, '+');
  EXPECT_EQ(Table(FacesTable).CellText(1, 0), "1;3;4;2");
  ExpectModifiedOnce();
}

TEST_F(ElementReversalTest, LeftAndRightRotateTheCurrentFaceOnly) {
  Solid().Lapok[3] = Face({1, 2, 3, 4});
  // A marker value: rotation must not recompute the normal, and the test below checks it survives.
  Solid().Lapok[3].NX = 7;
  // Face row 3 is current and row 0 is selected too; only the current face rotates, as the final
  // check on face 1 shows.
  Select(FacesTable, {3, 0});
  // Front moves the first vertex to the end: 1,2,3,4 becomes 2,3,4,1.
  ASSERT_TRUE(RotateCurrentFace(state, host, RotateDirection::Front));
  EXPECT_EQ(Solid().Lapok[3].Csucsok, (std::vector<std::int32_t>{2, 3, 4, 1}));
  EXPECT_EQ(Table(FacesTable).CellText(1, 3), "2;3;4;1");
  ExpectModifiedOnce();
  ASSERT_TRUE(RotateCurrentFace(state, host, RotateDirection::Back));
  // Each Back step moves the last vertex to the front: 2,3,4,1 becomes 1,2,3,4 and then 4,1,2,3.
  ASSERT_TRUE(RotateCurrentFace(state, host, RotateDirection::Back));
  EXPECT_EQ(Solid().Lapok[3].Csucsok, (std::vector<std::int32_t>{4, 1, 2, 3}));
  EXPECT_EQ(Solid().Lapok[3].NX, 7.0f) << "the polygon, and so its normal, stays";
  EXPECT_EQ(Solid().Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 3, 4, 2}));
}

TEST_F(ElementReversalTest, NothingOnTheNewRowWithoutASolidOrWhileAnEditIsPending) {
  const ProjectState before = state;
  // Rows 6 and 12 are the new-entry rows of the cube's face and edge tables, so even with row 0
  // selected nothing is reversed.
  Table(FacesTable).SetCurrentRow(6);
  Table(FacesTable).SetRowSelected(0, true);
  Table(EdgesTable).SetCurrentRow(12);
  EXPECT_FALSE(ReverseSelectedFaces(state, host));
  EXPECT_FALSE(RotateCurrentFace(state, host, RotateDirection::Front));
  EXPECT_FALSE(ReverseSelectedEdges(state, host));
  Table(FacesTable).SetCurrentRow(0);
  Table(EdgesTable).SetCurrentRow(0);
  state.AlakzatSzam = 0;
  EXPECT_FALSE(ReverseSelectedFaces(state, host));
  state.AlakzatSzam = 1;
  // A pending vertex edit blocks all three commands.
  state.CsucsSzerkesztes = true;
  EXPECT_FALSE(ReverseSelectedFaces(state, host));
  EXPECT_FALSE(RotateCurrentFace(state, host, RotateDirection::Back));
  EXPECT_FALSE(ReverseSelectedEdges(state, host));
  state.CsucsSzerkesztes = false;
  EXPECT_TRUE(state == before);
}

}  // namespace
