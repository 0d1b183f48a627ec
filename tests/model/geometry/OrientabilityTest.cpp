/*
 * Tests the orientation check and its helpers. `LapIranyitas` holds one mark per face: '?'
 * unvisited, 'n' kept and 'i' to be reversed, with face 0 starting as 'n'. The fixture loads a
 * solid named "Kocka", analyses it, computes normals and sizes the `sg_Lapok` table.
 * `CheckSurfaceOrientability` can then write a face's vertex list (column 1) and sign (column 2)
 * into it. The propagation with an explicit stack is compared mark for mark with
 * `RecursiveReference` on bands, grids and tetrahedra.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Orientability.h"

namespace {

using List = std::vector<std::int32_t>;

// Reverses only the vertex order of the given face, leaving its triangles and flags as they were.
tAlakzat Reversed(tAlakzat a, std::size_t face) {
  std::reverse(a.Lapok[face].Csucsok.begin(), a.Lapok[face].Csucsok.end());
  return a;
}

// A band of n quadrilaterals on vertex pairs (a_i, c_i) = (2i+1, 2i+2);
// the last one closes it with or without a half twist.
tAlakzat Band(int n, bool twisted) {
  // Vertex pairs stand at x = i with z = 0 and z = 1.
  tAlakzat a;
  for (int i = 0; i < n; ++i)
    for (float z : {0.0f, 1.0f}) {
      tCsucs c;
      c.X = static_cast<float>(i), c.Z = z;
      a.Csucsok.push_back(c);
    }
  auto A = [](int i) { return 2 * i + 1; };
  auto C = [](int i) { return 2 * i + 2; };
  for (int i = 0; i + 1 < n; ++i) {
    a.Lapok.push_back(tLap{});
    a.Lapok.back().Csucsok = {A(i), A(i + 1), C(i + 1), C(i)};
  }
  a.Lapok.push_back(tLap{});
  // Untwisted, the closing quad follows the pattern A(i), A(i+1), C(i+1), C(i) with i = n - 1.
  // Twisted, A(0) and C(0) swap places, which makes a Möbius band.
  a.Lapok.back().Csucsok = twisted ? List{A(n - 1), C(0), A(0), C(n - 1)} : List{A(n - 1), A(0), C(0), C(n - 1)};
  return a;
}

// The face-by-face recursion, as the marks are defined.
std::uint8_t RecursiveReference(ProjectState& st, int f) {
  const int n = static_cast<int>(st.Current().Lapok.size());
  std::uint8_t ok = 1;
  for (int k = 0; k < n && ok == 1; ++k) {
    const std::uint8_t r = KozosElIranya(st, k, f);
    // `r` is still computed for k == f before the skip, and a face sharing no edge (`r` 0) is
    // ignored.
    if (k == f || r == 0) continue;
    char& mk = st.LapIranyitas[static_cast<std::size_t>(k)];
    const char mf = st.LapIranyitas[static_cast<std::size_t>(f)];
    if (mk != '?') {
      if ((r == 1 && mk == mf) || (r == 255 && mk != mf)) ok = 0;
      continue;
    }
    // With f marked 'n', a neighbour whose shared edge gives 1 becomes 'i' and one that gives 255
    // becomes 'n'. Marked 'i', the same cases become 'n' and 'i'.
    mk = ((r == 1 && mf == 'n') || (r == 255 && mf == 'i')) ? 'i' : 'n';
    ok = RecursiveReference(st, k);
  }
  return ok;
}

// The propagation needs this start: every face '?' and face 0 'n'.
void StartMarks(ProjectState& st) {
  st.LapIranyitas.assign(st.Current().Lapok.size(), '?');
  st.LapIranyitas[0] = 'n';
}

class CheckCommandTest : public testing::Test {
 protected:
  void Load(tAlakzat a) {
    st = fixtures::With(std::move(a));
    st.Current().Nev = "Kocka";
    LapokElemzese(st, host, 0, 0);
    NormalisokSzamitasa(st, 0);
    // The table gets one more row than there are faces; a face's cells are read at the row equal
    // to its index.
    host.Table("sg_Lapok").AddRows(static_cast<int>(st.Current().Lapok.size()) + 1);
  }
  std::string Cell(int column, int row) { return host.Table("sg_Lapok").CellText(column, row); }

  ProjectState st;
  FakeHost host;
};

const char* const kCanText =
    "The Surface of the \"Kocka\" can be Oriented!\r\rAre You Want to Arrange the Faces' Orientation?";

// No answer is queued, so the confirmation is taken as "&Yes". The call order must start with
// stopping the animation, show the busy cursor once, repaint once and end on the default cursor.
TEST_F(CheckCommandTest, ConsistentCubeChangesNothing) {
  Load(fixtures::Cube());
  const tAlakzat before = st.Current();
  CheckSurfaceOrientability(st, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, kCanText);
  EXPECT_EQ(host.Messages[0].Caption, "Checking Orientation");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Confirmation);
  EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(st.LapIranyitas, std::vector<char>(6, 'n'));
  for (std::size_t f = 0; f < 6; ++f) EXPECT_EQ(st.Current().Lapok[f].Csucsok, before.Lapok[f].Csucsok);
  EXPECT_TRUE(st.Modositott);  // "&Yes" arranges, even when nothing turns
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  EXPECT_EQ(host.Calls.front(), "AnimacioStop");
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
}

// Reversing face 3 gives {6,7,3,2} and flips its normal to -1. Two triangles are added so the
// check must also reverse them.
TEST_F(CheckCommandTest, OneReversedFaceIsTurnedBack) {
  Load(Reversed(fixtures::Cube(), 3));
  tLap& face = st.Current().Lapok[3];
  ASSERT_EQ(face.Csucsok, (List{6, 7, 3, 2}));
  ASSERT_EQ(face.NX, -1);
  face.Haromszogek.resize(2);
  face.Haromszogek[0].Csucs1 = 6, face.Haromszogek[0].Csucs2 = 7, face.Haromszogek[0].Csucs3 = 3;
  face.Haromszogek[1].Csucs1 = 6, face.Haromszogek[1].Csucs2 = 3, face.Haromszogek[1].Csucs3 = 2;
  const char sign = face.Elojel;

  // Afterwards the face reads {2,3,7,6} with the opposite sign. Each triangle's first two corners
  // swap (6,7,3 becomes 7,6,3), the normal returns to +1, and only row 3 of the table is
  // rewritten.
  CheckSurfaceOrientability(st, host);
  EXPECT_EQ(st.LapIranyitas, (std::vector<char>{'n', 'n', 'n', 'i', 'n', 'n'}));
  EXPECT_EQ(face.Csucsok, (List{2, 3, 7, 6}));
  EXPECT_EQ(face.Elojel, sign == '+' ? '-' : '+');
  EXPECT_EQ(face.Haromszogek[0].Csucs1, 7);
  EXPECT_EQ(face.Haromszogek[0].Csucs2, 6);
  EXPECT_EQ(face.Haromszogek[1].Csucs1, 3);
  EXPECT_EQ(face.Haromszogek[1].Csucs2, 6);
  EXPECT_EQ(face.NX, 1);
  EXPECT_EQ(Cell(1, 3), "2;3;7;6");
  EXPECT_EQ(Cell(2, 3), std::string(1, face.Elojel));
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_TRUE(st.Modositott);
  EXPECT_EQ(host.CaptionText, "Vexor 3D v2.1.2 - (Modified)");
}

// Face 0 is the fixed start, so the five correct faces are the ones marked 'i' and reversed, while
// reversed face 0 stays as it is.
TEST_F(CheckCommandTest, WhenTheFirstFaceIsReversedTheOthersTurn) {
  Load(Reversed(fixtures::Cube(), 0));
  CheckSurfaceOrientability(st, host);
  EXPECT_EQ(st.LapIranyitas, (std::vector<char>{'n', 'i', 'i', 'i', 'i', 'i'}));
  const tAlakzat cube = fixtures::Cube();
  EXPECT_EQ(st.Current().Lapok[0].Csucsok, (List{2, 3, 4, 1}));
  for (std::size_t f = 1; f < 6; ++f) {
    List reversed = cube.Lapok[f].Csucsok;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(st.Current().Lapok[f].Csucsok, reversed);
  }
  EXPECT_EQ(Cell(1, 1), "8;7;6;5");
}

// Cancel still leaves the computed marks in place but changes no face and does not set
// `Modositott`.
TEST_F(CheckCommandTest, AnsweringNoChangesNothing) {
  Load(Reversed(fixtures::Cube(), 3));
  host.Answers.push_back(mrCancel);
  const tAlakzat before = st.Current();
  CheckSurfaceOrientability(st, host);
  EXPECT_EQ(st.Current().Lapok[3].Csucsok, before.Lapok[3].Csucsok);
  EXPECT_EQ(st.LapIranyitas[3], 'i');
  EXPECT_FALSE(st.Modositott);
}

struct NotOrientableCase {
  const char* name;
  tAlakzat solid;
};

class NotOrientableTest : public CheckCommandTest, public testing::WithParamInterface<NotOrientableCase> {};

// A surface that cannot be oriented gets an information message with a single "OK" and no face
// changes. The default cursor is still restored last.
TEST_P(NotOrientableTest, ReportsAndChangesNothing) {
  Load(GetParam().solid);
  const tAlakzat before = st.Current();
  CheckSurfaceOrientability(st, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Surface of the \"Kocka\" cannot be Oriented!");
  EXPECT_EQ(host.Messages[0].Caption, "Checking Orientation");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Information);
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  for (std::size_t f = 0; f < before.Lapok.size(); ++f)
    EXPECT_EQ(st.Current().Lapok[f].Csucsok, before.Lapok[f].Csucsok);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
}

// Two closed tetrahedra with no shared edge between them.
tAlakzat TwoTetrahedra() {
  return fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {5, 0, 1}},
                         {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {5, 7, 6}, {5, 6, 8}, {6, 7, 8}, {7, 5, 8}});
}

INSTANTIATE_TEST_SUITE_P(Surfaces, NotOrientableTest,
                         testing::Values(NotOrientableCase{"MoebiusBand", Band(8, true)},
                                         NotOrientableCase{"TwoTetrahedra", TwoTetrahedra()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Propagation only reaches faces linked by shared edges, so the second tetrahedron stays '?'. The
// parameterised case above shows the check then reports the surface as not orientable.
TEST_F(CheckCommandTest, TwoTetrahedraLeaveTheSecondUnvisited) {
  Load(TwoTetrahedra());
  CheckSurfaceOrientability(st, host);
  EXPECT_EQ(st.LapIranyitas, (std::vector<char>{'n', 'n', 'n', 'n', '?', '?', '?', '?'}));
}

// Three faces are too few. The warning comes before the busy cursor and any marks are made.
TEST_F(CheckCommandTest, FewerThanFourFacesIsNotEnoughData) {
  Load(fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}}));
  CheckSurfaceOrientability(st, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "There is Not Enought Data to Perform the Check!");
  EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 0);
  EXPECT_TRUE(st.LapIranyitas.empty());
}

// Faces 0 and 2 share edge 1-2 run opposite ways; a face with itself counts as the same way. A
// single shared vertex is not an edge.
TEST(KozosElIranyaTest, FirstSharedEdgeDecides) {
  ProjectState st = fixtures::With(fixtures::Cube());
  EXPECT_EQ(KozosElIranya(st, 0, 2), SharedEdgeOppositeWays);  // edge 1-2, opposite ways
  EXPECT_EQ(KozosElIranya(st, 2, 0), SharedEdgeOppositeWays);
  EXPECT_EQ(KozosElIranya(st, 0, 0), SharedEdgeSameWay);
  EXPECT_EQ(KozosElIranya(st, 0, 1), NoSharedEdge);  // bottom and top
  st.Current().Lapok[1].Csucsok = {3, 9, 10};        // a shared vertex only
  EXPECT_EQ(KozosElIranya(st, 0, 1), NoSharedEdge);
  st.Current().Lapok[1].Csucsok = {7, 1, 2, 8};      // edge 1-2 the same way as face 2
  EXPECT_EQ(KozosElIranya(st, 1, 2), SharedEdgeSameWay);
}

// Before the edge is added the list holds none, so the lookup is false. An edge stored as 4-1 is
// then found with its end arguments in either order.
TEST(ElLetezikTest, EitherDirection) {
  ProjectState st = fixtures::With(fixtures::Cube());
  EXPECT_FALSE(ElLetezik(st, 0, 0, 0, 1));
  tEl e;
  e.Csucs1 = 4, e.Csucs2 = 1;
  st.Current().Elek.push_back(e);
  EXPECT_TRUE(ElLetezik(st, 0, 0, 0, 1));  // 1-4
  EXPECT_TRUE(ElLetezik(st, 0, 0, 1, 0));
  EXPECT_FALSE(ElLetezik(st, 0, 0, 1, 2));
}

TEST(LapIranyitasTerjesztesTest, BandsAndGridsAsTheRecursionMarksThem) {
  std::vector<tAlakzat> solids{Band(9, true), Band(9, false), TwoTetrahedra(), Reversed(fixtures::Cube(), 2)};
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    tAlakzat grid = fixtures::Grid(6, 5, fixtures::RandomFlips(30, seed));
    solids.push_back(grid);
    // The copy repeats face seed * 4 exactly, so it runs their shared edges the same way and must
    // end in a conflict.
    grid.Lapok.push_back(grid.Lapok[seed * 4]);  // a copy conflicts with its original
    solids.push_back(grid);
  }
  for (std::size_t i = 0; i < solids.size(); ++i) {
    ProjectState explicitStack = fixtures::With(solids[i]);
    ProjectState recursion = explicitStack;
    StartMarks(explicitStack);
    StartMarks(recursion);
    EXPECT_EQ(LapIranyitasTerjesztes(explicitStack, 0), RecursiveReference(recursion, 0)) << i;
    EXPECT_EQ(explicitStack.LapIranyitas, recursion.LapIranyitas) << i;
  }
}

// Here 150 × 150 gives 22500 faces whose marks chain across the grid. Every face must end 'i'
// exactly where its flip differs from face 0's.
TEST(LapIranyitasTerjesztesTest, LargeGridNeedsNoDeepRecursion) {
  const int w = 150, h = 150;
  const std::vector<bool> flips = fixtures::RandomFlips(static_cast<std::size_t>(w * h), 7);
  ProjectState st = fixtures::With(fixtures::Grid(w, h, flips));
  StartMarks(st);
  EXPECT_EQ(LapIranyitasTerjesztes(st, 0), 1);
  for (std::size_t k = 0; k < flips.size(); ++k)
    ASSERT_EQ(st.LapIranyitas[k], flips[k] != flips[0] ? 'i' : 'n') << k;
}

}  // namespace
