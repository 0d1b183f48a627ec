/*
 * Tests the command that builds edges from faces. The command appends one edge for each side of
 * each face, and a face's last vertex is joined back to its first. Sides already present in either
 * direction are skipped, and so are faces flagged Onmetszo. The multi flag decides whether only
 * the current solid or every solid is processed. A randomized test compares AppendEdgesFromFaces
 * with a reference that asks ElLetezik before each append.
 */
#include "model/editing/EdgesFromFaces.h"

#include <random>

#include "model/geometry/Orientability.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

// Keeps the stored order and direction of each edge, so comparisons catch reordered or flipped
// edges as well as missing ones.
std::vector<std::pair<int, int>> Ends(const tAlakzat& a) {
  std::vector<std::pair<int, int>> v;
  for (const tEl& e : a.Elek) v.emplace_back(e.Csucs1, e.Csucs2);
  return v;
}

class EdgesFromFacesTest : public EditingTest {
 protected:
  void Square() {
    // i & 1 gives x and i >> 1 gives y, so i = 0..3 places vertices 1..4 at (0,0), (1,0), (0,1)
    // and (1,1).
    for (int i = 0; i < 4; ++i) Solid().Csucsok.push_back(Vertex(i & 1, i >> 1, 0));
    Solid().Lapok.push_back(Face({1, 2, 4, 3}));
    // New edges are expected to take this colour (checked below), not a fixed default.
    Solid().AlapElSzin = 0x00123456;
  }
};

TEST_F(EdgesFromFacesTest, ASquareFaceGetsItsFourSidesTheLastBackToTheFirst) {
  Square();
  // Reorders the face so the expected sides are consecutive pairs, with 4-1 coming from the wrap
  // round.
  Solid().Lapok[0].Csucsok = {1, 2, 3, 4};
  EdgesFromFaces(state, host, false);
  EXPECT_EQ(Ends(Solid()), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
  for (const tEl& e : Solid().Elek) {
    EXPECT_EQ(e.Szin, 0x00123456u);
    EXPECT_EQ(e.Folia, 0);
    EXPECT_EQ(e.Cimke, 0);
  }
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(Table(EdgesTable).RowCount(), 5);  // four edges and the new-entry row
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 1);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
}

TEST_F(EdgesFromFacesTest, SharedSidesOnceSelfIntersectingFacesNoneASecondRunNothing) {
  MakeCube();
  Solid().Elek.clear();
  // The extra face reuses cube vertices, but being flagged Onmetszo it must add no edge, so the
  // count stays at the cube's 12.
  Solid().Lapok.push_back(Face({1, 4, 2, 3}));
  Solid().Lapok.back().Onmetszo = 1;
  EdgesFromFaces(state, host, false);
  EXPECT_EQ(Solid().Elek.size(), 12u);
  const auto once = Ends(Solid());
  // The second run finds every side present and must leave the list unchanged, order included.
  EdgesFromFaces(state, host, false);
  EXPECT_EQ(Ends(Solid()), once);
  // A side already joined backwards is not joined again.
  Solid().Elek = {Edge(3, 1)};
  EdgesFromFaces(state, host, false);
  // The count is 12, not 13, so the face side 1-3 was matched by the stored 3-1, and the eleven
  // other cube sides were appended after it.
  EXPECT_EQ(Solid().Elek.size(), 12u);
  EXPECT_EQ(Ends(Solid())[0], std::make_pair(3, 1));
}

TEST_F(EdgesFromFacesTest, AllSolidsWhenMultiIsDownHiddenOnesToo) {
  Square();
  tAlakzat hidden = Solid();
  hidden.Lathato = 0;
  state.Alakzatok.push_back(hidden);
  // The solid count is kept in step with the list by hand, since the command is expected to
  // iterate by it.
  state.AlakzatSzam = 2;
  EdgesFromFaces(state, host, false);
  // Without the multi flag only the current solid, index 0, gets edges.
  EXPECT_EQ(state.Alakzatok[1].Elek.size(), 0u);
  EdgesFromFaces(state, host, true);
  // With it the hidden copy is processed too, so Lathato = 0 does not exclude a solid.
  EXPECT_EQ(state.Alakzatok[1].Elek.size(), 4u);
  EXPECT_EQ(state.Alakzatok[0].Elek.size(), 4u);
}

// The edges the command appends, found by scanning the edge list before
// every append as ElLetezik does.
std::vector<std::pair<int, int>> ByScan(ProjectState state) {
  // state is a copy, so the reference appends to its own solid and the caller's solid is left for
  // AppendEdgesFromFaces.
  tAlakzat& a = state.Current();
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) {
    const tLap& face = a.Lapok[f];
    if (face.Onmetszo) continue;
    const int n = static_cast<int>(face.Csucsok.size());
    for (int j = 1; j <= n; ++j) {
      // For n = 4, j = 1..4 gives position pairs (0,1), (1,2), (2,3) and (3,0); j % n makes the
      // closing side.
      const int p = j - 1, q = j % n;
      // ElLetezik sees the list as it grows, so a side repeated within a face or across faces is
      // appended only once.
      if (!ElLetezik(state, 0, static_cast<int>(f), p, q))
        a.Elek.push_back(tEl{face.Csucsok[static_cast<std::size_t>(p)], face.Csucsok[static_cast<std::size_t>(q)],
                             a.AlapElSzin, 0, 0});
    }
  }
  return Ends(a);
}

TEST_F(EdgesFromFacesTest, TheIndexAppendsWhatTheScanAppendsOnRandomSolids) {
  // A fixed seed makes every round reproducible from the failure message.
  std::mt19937 random(20261210);
  for (int round = 0; round < 40; ++round) {
    tAlakzat& a = Solid();
    a = tAlakzat{};
    const int vertices = 4 + static_cast<int>(random() % 12);
    for (int v = 0; v < vertices; ++v) a.Csucsok.push_back(Vertex(static_cast<float>(v), 0, 0));
    std::uniform_int_distribution<int> vertex(1, vertices);
    // From 0 to 7 random edges are stored beforehand, possibly repeated or with equal ends, to
    // exercise the existing-edge check.
    for (int e = static_cast<int>(random() % 8); e > 0; --e) a.Elek.push_back(Edge(vertex(random), vertex(random)));
    for (int f = 1 + static_cast<int>(random() % 6); f > 0; --f) {
      std::vector<std::int32_t> list;
      for (int k = 3 + static_cast<int>(random() % 4); k > 0; --k) list.push_back(vertex(random));
      a.Lapok.push_back(Face(list));
      // Roughly one face in five is flagged Onmetszo and must be skipped.
      a.Lapok.back().Onmetszo = random() % 5 == 0;
    }
    const auto expected = ByScan(state);
    AppendEdgesFromFaces(a);
    ASSERT_EQ(Ends(a), expected) << "round " << round;
  }
}

}  // namespace
