#include "model/editing/VertexModification.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "model/editing/EditHighlights.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"
#include "tests/model/editing/CheckParagraphs.h"

namespace {

using namespace editing_test;

using namespace check_paragraphs::vertex_modify;

// In the plane z = 0: the square A = 1-2-3-4 and the triangle B = 2-5-3 on
// its right, sharing the edge 2-3. Vertex 6 stands alone at (3, 1, 0).
class VertexModificationTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    Solid().Csucsok = {Vertex(0, 0, 0), Vertex(2, 0, 0), Vertex(2, 2, 0), Vertex(0, 2, 0), Vertex(4, 1, 0),
                       Vertex(3, 1, 0)};
    Solid().Lapok = {Face({1, 2, 3, 4}), Face({2, 5, 3})};
    state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = true;
    host.ControlNamed("cb_CsucsSzin").Color = 0x123456;
    host.ControlNamed("se_CsucsFolia").Text = "0";
  }

  // Opens the modification of vertex `number` as the main window does, with
  // the editors showing the new position.
  void Open(std::int32_t number, float x, float y, float z) {
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    state.SzerkCsucs = number;
    HighlightFacesOfVertex(state, number);
    state.UjCsucs = Solid().Csucsok[static_cast<std::size_t>(number - 1)];
    state.UjCsucs.X = x, state.UjCsucs.Y = y, state.UjCsucs.Z = z;
    state.CsucsSzerkesztes = true;
    state.SegedCsucsMutat = true;
    host.Calls.clear();
  }

  // The modification is refused with this text, leaving everything as it was.
  void ExpectRefused(const std::string& text) { ExpectEditRefused(CsucsModositasa, text); }
};

TEST_F(VertexModificationTest, EnterWithoutAChangeCommitsAndClosesTheEditor) {
  Solid().Lapok[0].Elojel = '?';
  Open(4, 0, 2, 0);
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Lapok[0].Elojel, '+');
  EXPECT_EQ(Table(FacesTable).CellText(FaceSignColumn, 0), "+");
  EXPECT_EQ(Solid().Csucsok[3].Szin, 0x123456u);
  EXPECT_EQ(Solid().Lapok[0].Kiemelt, 0);
  EXPECT_EQ(state.SzerkCsucs, -1);
  EXPECT_FALSE(state.CsucsSzerkesztes);
  EXPECT_FALSE(state.SegedCsucsMutat);
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"SzerkesztoMezokTorlese", "SetCaption", "SzerkesztesZarolas",
                                                  "Repaint", "SetFocus sg_Csucsok"}));
}

// The drawing, holding the solid as it was before the edit opened, learns
// that the vertex and the faces holding it alone changed.
TEST_F(VertexModificationTest, TheDrawingLearnsThatTheVertexAndItsFacesAloneChanged) {
  const std::uint64_t drawn = Solid().Stamp.Value();
  Open(3, 2, 2.5f, 0);
  CsucsModositasa(state, host);
  ASSERT_TRUE(host.Messages.empty());
  const std::optional<DrawingStamp::Touched> touched = Solid().Stamp.TouchedSince(drawn);
  ASSERT_TRUE(touched);
  EXPECT_EQ(touched->Vertices, std::vector<int>{2});
  EXPECT_EQ(std::set<int>(touched->Faces.begin(), touched->Faces.end()), (std::set<int>{0, 1}));
}

TEST_F(VertexModificationTest, ACommitWritesTheVertexRowAndReanalysesItsFaces) {
  Solid().Csucsok[3].Cimke = 1;
  Solid().CsucsCimkek = {"D"};
  host.ControlNamed("se_CsucsFolia").Text = "1";
  Solid().Foliak = {{1, "one"}};
  Open(4, 1.5f, 1, 0);  // A becomes concave at its fourth corner
  CsucsModositasa(state, host);
  const tCsucs& moved = Solid().Csucsok[3];
  EXPECT_EQ(moved.X, 1.5f);
  EXPECT_EQ(moved.Y, 1);
  EXPECT_EQ(moved.Cimke, 1);
  EXPECT_EQ(moved.Folia, 1);
  EXPECT_EQ(Dump(VerticesTable).substr(Dump(VerticesTable).find("\n*D")),
            "\n*D | 1.500000 | 1.000000 | 0.000000 | #123456 | 1\n*5 | 4.000000 | 1.000000 | 0.000000 | #000000 | 0\n"
            "*6 | 3.000000 | 1.000000 | 0.000000 | #000000 | 0\n*7 | ? | ? | ? | ? | ?\n");

  const tLap& a = Solid().Lapok[0];
  EXPECT_EQ(a.Konvex, 0);
  EXPECT_EQ(a.Elojel, '+');
  ASSERT_EQ(a.Haromszogek.size(), 2u);
  // Edits leave the cross products as they are, not of unit length.
  EXPECT_EQ(a.NZ, 4);
  EXPECT_EQ(a.Haromszogek[0].NZ + a.Haromszogek[1].NZ, 3);
  EXPECT_FLOAT_EQ(std::hypot(moved.NX, moved.NY, moved.NZ), 1);
  EXPECT_EQ(Solid().Csucsok[0].NZ, 0);  // the neighbours keep their normals
}

TEST_F(VertexModificationTest, SameVertexMeansSamePositionAndSameConstants) {
  Open(6, 3, 1, 0);
  CsucsModositasa(state, host);  // the vertex itself does not count
  EXPECT_TRUE(host.Messages.empty());

  Open(6, 2, 0, 0);
  ExpectRefused("Error!\r\r" + kDuplicate);

  // A vertex at that position but bound to a constant is another vertex.
  state.KonstansBetuk = {'A'};
  state.KonstansErtekek = {2};
  Solid().Csucsok[1].KonstansX = 0;
  host.Messages.clear();
  Open(6, 2, 0, 0);
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Csucsok[5].X, 2);
}

TEST_F(VertexModificationTest, APlaneBreakRefusesOnlyWithItsOption) {
  Open(4, 0, 2, 1);
  ExpectRefused("Error!\r\r" + kPlaneBreak);

  // With the option clear the face is stored as non-planar and keeps its shape data.
  tLap& a = Solid().Lapok[0];
  a.Konvex = 1;
  a.Elojel = '-';
  a.Haromszogek = {{1, 2, 3, 0, 0, 0}};
  state.KontrollSikTores = false;
  host.Messages.clear();
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(a.NemSik, 1);
  EXPECT_EQ(a.Konvex, 1);
  EXPECT_EQ(a.Elojel, '-');
  ASSERT_EQ(a.Haromszogek.size(), 1u);
  EXPECT_EQ(a.Haromszogek[0].NZ, 4);  // its normals follow the edit
  EXPECT_EQ(Solid().Csucsok[3].Z, 1);
}

TEST_F(VertexModificationTest, AMovedTriangleNeverBreaksItsPlane) {
  Open(5, 4, 1, 3);
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Lapok[1].NemSik, 0);
}

TEST_F(VertexModificationTest, SelfIntersectionRefusesOnlyWithItsOption) {
  Open(4, 3, 1.5f, 0);  // the closing edge of A crosses its edge 2-3
  ExpectRefused("Error!\r\r" + kCoplanar + kSelf);

  state.KontrollOnatmetszes = state.KontrollAzonosSik = false;
  tLap& a = Solid().Lapok[0];
  a.Haromszogek = {{1, 2, 3, 0, 0, 0}};
  host.Messages.clear();
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(a.Onmetszo, 1);
  EXPECT_EQ(a.Konvex, 0);
  ASSERT_EQ(a.Haromszogek.size(), 1u);  // a concave face crossing itself keeps its triangles
  EXPECT_EQ(a.Haromszogek[0].Csucs3, 3);
}

TEST_F(VertexModificationTest, APlaneBreakHidesTheSelfIntersectionButStillRefuses) {
  state.KontrollSikTores = state.KontrollAzonosSik = false;
  Open(4, 3, 1.5f, 1);
  ExpectRefused("Error!\r\r");
}

TEST_F(VertexModificationTest, CollinearVerticesAlwaysRefuse) {
  state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = false;
  Open(5, 2, 1, 0);  // onto the edge 2-3
  ExpectRefused("Error!\r\r" + kCollinear);

  // Three other consecutive vertices of a touched face on one line.
  Solid().Csucsok.push_back(Vertex(1, 0, 0));  // 7, between 1 and 2
  Solid().Lapok[0].Csucsok = {1, 7, 2, 3, 4};
  host.Messages.clear();
  Open(4, 0, 2, 0);
  ExpectRefused("Error!\r\r" + kCollinear);
}

// Every paragraph the vertex editor can show, in one message each.
TEST_F(VertexModificationTest, GoldenMessages) {
  // Moving vertex 4 onto vertex 6 at (3, 1, 0): A crosses itself and B;
  // the triangle 4-7-8 lines up on x = 3.
  Solid().Csucsok.push_back(Vertex(3, 3, 0));  // 7
  Solid().Csucsok.push_back(Vertex(3, 5, 0));  // 8
  Solid().Lapok.push_back(Face({4, 7, 8}));
  Open(4, 3, 1, 0);
  ExpectRefused("Error!\r\r" + kDuplicate + kCoplanar + kSelf + kCollinear);

  // And the square 9-10-11-4 in the plane x = 0 leaves its plane.
  Solid().Csucsok.push_back(Vertex(0, 3, 0));  // 9
  Solid().Csucsok.push_back(Vertex(0, 3, 3));  // 10
  Solid().Csucsok.push_back(Vertex(0, 2, 3));  // 11
  Solid().Lapok.push_back(Face({9, 10, 11, 4}));
  host.Messages.clear();
  Open(4, 3, 1, 0);
  ExpectRefused("Error!\r\r" + kDuplicate + kPlaneBreak + kCoplanar + kCollinear);
}

TEST_F(VertexModificationTest, AFaceHoldingTheVertexTwiceIsAnalysedForEach) {
  Solid().Csucsok.push_back(Vertex(5, 0, 0));  // 7
  Solid().Lapok.push_back(Face({1, 2, 6, 7, 2, 3, 4}));
  Solid().Lapok.back().Elojel = '?';
  state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = false;
  Open(2, 2, 0, 0);
  CsucsModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Lapok.back().Elojel, '-');  // turning right at its extreme vertex 7
}

// The faces listed when the edit opened belong to that solid: a commit made
// after another solid became the current one finds the faces of the solid it
// changes. There the square comes second: the listed face 0 is the triangle,
// which does not hold vertex 4.
TEST_F(VertexModificationTest, ACommitAfterTheSolidChangedWorksOnTheCurrentSolidsFaces) {
  tAlakzat other = Solid();
  other.Lapok = {Face({2, 5, 3}), Face({1, 2, 3, 4})};
  other.Lapok[1].Elojel = '?';
  state.Alakzatok.push_back(other);
  state.AlakzatSzam = 2;
  NormalisokSzamitasa(state, 1);
  Open(4, 0.5f, 2, 0);
  state.AktAlakzat = 1;
  CsucsModositasa(state, host);
  ASSERT_TRUE(host.Messages.empty());

  const tAlakzat& changed = state.Alakzatok[1];
  const tCsucs& moved = changed.Csucsok[3];
  EXPECT_EQ(moved.X, 0.5f);
  EXPECT_EQ(changed.Lapok[1].Elojel, '+');  // the square reanalysed
  EXPECT_EQ((Vec3{moved.NX, moved.NY, moved.NZ}), (Vec3{0, 0, 1}));  // from the square
  EXPECT_EQ(Solid().Csucsok[3].X, 0);
}

// The commit works on the faces holding the vertex alone. What it leaves must
// be what passes over the whole solid give: the other faces and vertices as
// they were, the moved vertex's normal as summed over every face, each face's
// normals from its corners, and the vertex and face tables as a refill shows
// them. The solid: the square A = 1-2-3-4, the triangle B = 2-5-3, C holding
// vertex 2 twice, the wall D = 1-2-9-8 standing on A's edge 1-2 and E away
// from vertex 2.
TEST_F(VertexModificationTest, ACommitLeavesWhatPassesOverTheWholeSolidGive) {
  struct Case {
    const char* name;
    std::int32_t number;
    float x, y, z;
  } cases[] = {
      {"A turns concave, D leaves its plane", 2, 1.5f, 0.4f, 0},
      {"A, B and C leave their plane, D stays in it", 2, 2, 0, 1},
      {"a vertex of A and B only", 3, 2.5f, 2.5f, 0},
      {"a vertex of E only", 7, 5, -1, 0},
      {"a vertex in no face", 10, 9, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Solid().Csucsok = {Vertex(0, 0, 0), Vertex(2, 0, 0), Vertex(2, 2, 0), Vertex(0, 2, 0), Vertex(4, 1, 0),
                       Vertex(3, 1, 0), Vertex(5, 0, 0),  Vertex(0, 0, 3), Vertex(2, 0, 3), Vertex(7, 7, 7)};
    Solid().Lapok = {Face({1, 2, 3, 4}), Face({2, 5, 3}), Face({1, 2, 6, 7, 2, 3, 4}), Face({1, 2, 9, 8}),
                     Face({5, 7, 6})};
    state.Modositott = false;
    state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = false;
    NormalisokSzamitasa(state, 0);
    Open(c.number, c.x, c.y, c.z);
    const tAlakzat before = Solid();
    CsucsModositasa(state, host);
    ASSERT_TRUE(host.Messages.empty());

    const tAlakzat& after = Solid();
    for (std::size_t v = 0; v < after.Csucsok.size(); ++v) {
      if (static_cast<std::int32_t>(v) + 1 == c.number) continue;
      EXPECT_EQ(after.Csucsok[v], before.Csucsok[v]) << "vertex " << v + 1;
    }
    const Vec3 normal = CsucsNormalis(state, 0, c.number - 1);
    const tCsucs& moved = after.Csucsok[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ((Vec3{moved.NX, moved.NY, moved.NZ}), normal);
    for (std::size_t f = 0; f < after.Lapok.size(); ++f) {
      const tLap& face = after.Lapok[f];
      EXPECT_EQ(face.Kiemelt, 0) << "face " << f;
      if (std::find(face.Csucsok.begin(), face.Csucsok.end(), c.number) == face.Csucsok.end()) {
        EXPECT_EQ(face, before.Lapok[f]) << "face " << f;
        continue;
      }
      EXPECT_EQ((Vec3{face.NX, face.NY, face.NZ}), FaceNormal(state, 0, static_cast<int>(f))) << "face " << f;
      for (std::size_t t = 0; t < face.Haromszogek.size(); ++t) {
        const tHaromszog& triangle = face.Haromszogek[t];
        EXPECT_EQ((Vec3{triangle.NX, triangle.NY, triangle.NZ}),
                  FaceTriangleNormal(state, 0, static_cast<int>(f), static_cast<int>(t)))
            << "face " << f << " triangle " << t;
      }
    }
    const std::string vertices = Dump(VerticesTable), faces = Dump(FacesTable);
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    EXPECT_EQ(vertices, Dump(VerticesTable));
    EXPECT_EQ(faces, Dump(FacesTable));
  }
}

}  // namespace
