/*
 * Tests AzonosCsucsokSzurese. Within one solid, it merges each vertex that lies within 1e-6 of an
 * earlier one on all three axes into the earliest such vertex. References to the merged vertex in
 * edges, faces and triangles move to the survivor, and higher numbers shift down. ReferenceScan
 * repeats the merge one vertex at a time and serves as the expected result on random data;
 * References flattens every reference of a solid in order so that two solids can be compared.
 */
#include "model/editing/VertexMerge.h"

#include <cmath>
#include <random>

#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class VertexMergeTest : public EditingTest {};

// The merge as a plain scan: each vertex compared with every earlier one
// from the first, renumbering merge by merge.
void ReferenceScan(tAlakzat& s) {
  const auto near = [](float a, float b) {
    // The difference is taken in double, rounded to single and then compared with the double 1e-6,
    // which is inclusive.
    return std::fabs(static_cast<float>(static_cast<double>(a) - b)) <= 1e-6;
  };
  // Vertex 0 has no earlier partner.
  std::size_t i = 1;
  while (i < s.Csucsok.size()) {
    std::size_t k = 0;
    // Finds the first earlier vertex within tolerance on all three axes; k reaching i means there
    // is none.
    while (k < i && !(near(s.Csucsok[k].X, s.Csucsok[i].X) && near(s.Csucsok[k].Y, s.Csucsok[i].Y) &&
                      near(s.Csucsok[k].Z, s.Csucsok[i].Z)))
      ++k;
    // After an erase, i is not advanced, because the next vertex has moved into slot i.
    if (k == i) {
      ++i;
      continue;
    }
    s.Csucsok.erase(s.Csucsok.begin() + static_cast<std::ptrdiff_t>(i));
    // Numbers count from 1. Example: merging vertex 4 into 1 turns each 4 into 1 and each 5 into
    // 4, while numbers below 4 are kept.
    const auto from = static_cast<std::int32_t>(i + 1), to = static_cast<std::int32_t>(k + 1);
    const auto fix = [&](std::int32_t& n) {
      if (n == from)
        n = to;
      else if (n > from)
        --n;
    };
    // An edge whose two ends merge becomes a loop and is kept.
    for (tEl& e : s.Elek) fix(e.Csucs1), fix(e.Csucs2);
    for (tLap& f : s.Lapok) {
      for (std::int32_t& n : f.Csucsok) fix(n);
      for (tHaromszog& t : f.Haromszogek) fix(t.Csucs1), fix(t.Csucs2), fix(t.Csucs3);
    }
  }
}

std::vector<std::int32_t> References(const tAlakzat& s) {
  std::vector<std::int32_t> refs;
  for (const tEl& e : s.Elek) refs.insert(refs.end(), {e.Csucs1, e.Csucs2});
  for (const tLap& f : s.Lapok) {
    refs.insert(refs.end(), f.Csucsok.begin(), f.Csucsok.end());
    for (const tHaromszog& t : f.Haromszogek) refs.insert(refs.end(), {t.Csucs1, t.Csucs2, t.Csucs3});
  }
  return refs;
}

TEST_F(VertexMergeTest, ACloseLaterVertexGoesIntoTheEarlierOne) {
  tAlakzat& s = Solid();
  // Vertex 4 at 5e-7 merges into vertex 1: edges 4-5 and 1-4 become 1-4 and 1-1, face 4-2-5
  // becomes 1-2-4, and triangle 5-4-3 becomes 4-1-3.
  s.Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0), Vertex(0, 1, 0), Vertex(5e-7f, 0, 0), Vertex(0, 0, 1)};
  s.Csucsok[3].Szin = 0x99;
  s.Csucsok[0].Cimke = 1;
  s.Elek = {Edge(4, 5), Edge(1, 4)};
  s.Lapok = {Face({4, 2, 5})};
  s.Lapok[0].Haromszogek = {{5, 4, 3, 0, 0, 0}};
  AzonosCsucsokSzurese(state, 0);
  ASSERT_EQ(s.Csucsok.size(), 4u);
  EXPECT_EQ(s.Csucsok[0].Cimke, 1);  // the survivor keeps its own fields
  EXPECT_EQ(s.Csucsok[0].Szin, 0u);
  EXPECT_EQ(s.Csucsok[3].Z, 1);
  EXPECT_EQ(References(s), (std::vector<std::int32_t>{1, 4, 1, 1, 1, 2, 4, 4, 1, 3}));
}

TEST_F(VertexMergeTest, TheToleranceIsOneMillionthInclusive) {
  const float atTolerance = 1e-6f;  // just below 1e-6 as a Single
  // The smallest single above 1e-6f; this one, and 2e-6, keep both vertices.
  const float past = std::nextafter(1e-6f, 1.0f);
  struct Case {
    float x;
    std::size_t left;
  } cases[] = {{5e-7f, 1}, {atTolerance, 1}, {-atTolerance, 1}, {past, 2}, {2e-6f, 2}};
  for (const Case& c : cases) {
    Solid().Csucsok = {Vertex(0, 0, 0), Vertex(c.x, 0, 0)};
    AzonosCsucsokSzurese(state, 0);
    EXPECT_EQ(Solid().Csucsok.size(), c.left) << c.x;
  }
}

TEST_F(VertexMergeTest, AChainEndsInTheFirstVertex) {
  tAlakzat& s = Solid();
  // Vertices 2 and 3 both go into 1: edge 1-2 becomes 1-1 and edge 3-4 becomes 1-2.
  s.Csucsok = {Vertex(1, 1, 1), Vertex(1, 1, 1), Vertex(1, 1, 1), Vertex(2, 2, 2)};
  s.Elek = {Edge(1, 2), Edge(3, 4)};
  AzonosCsucsokSzurese(state, 0);
  EXPECT_EQ(s.Csucsok.size(), 2u);
  EXPECT_EQ(References(s), (std::vector<std::int32_t>{1, 1, 1, 2}));  // the merged edge stays as a loop
}

TEST_F(VertexMergeTest, AMergedVertexIsNoLongerAPartner) {
  // The second goes into the first; the third is too far from the first and
  // is not compared with the second any more.
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(9e-7f, 0, 0), Vertex(1.8e-6f, 0, 0)};
  AzonosCsucsokSzurese(state, 0);
  ASSERT_EQ(Solid().Csucsok.size(), 2u);
  EXPECT_EQ(Solid().Csucsok[1].X, 1.8e-6f);
}

TEST_F(VertexMergeTest, TheEarliestCoincidingVertexWins) {
  // The last vertex coincides with both the second and the third; the
  // second is the earlier one.
  Solid().Csucsok = {Vertex(5, 5, 5), Vertex(0, 0, 0), Vertex(1.5e-6f, 0, 0), Vertex(8e-7f, 0, 0)};
  Solid().Elek = {Edge(4, 3)};
  AzonosCsucsokSzurese(state, 0);
  EXPECT_EQ(Solid().Csucsok.size(), 3u);
  EXPECT_EQ(References(Solid()), (std::vector<std::int32_t>{2, 3}));
}

TEST_F(VertexMergeTest, OnlyTheNamedSolidChanges) {
  // Index 1 is the added second solid; index 2 is past both solids and throws.
  state.Alakzatok.emplace_back().Csucsok = {Vertex(0, 0, 0), Vertex(0, 0, 0)};
  state.AlakzatSzam = 2;
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(0, 0, 0)};
  AzonosCsucsokSzurese(state, 1);
  EXPECT_EQ(Solid().Csucsok.size(), 2u);
  EXPECT_EQ(state.Alakzatok[1].Csucsok.size(), 1u);
  EXPECT_THROW(AzonosCsucsokSzurese(state, 2), std::out_of_range);
}

TEST_F(VertexMergeTest, MatchesThePlainScanOnRandomClusters) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> cluster(0, 30);
  std::uniform_int_distribution<int> jitter(-3, 3);
  for (int round = 0; round < 20; ++round) {
    tAlakzat s;
    const int n = 200;
    for (int i = 0; i < n; ++i) {
      // Positions in steps of 1e-6 with jitter in steps of 4e-7, so many pairs fall close to the
      // tolerance and vertices from neighbouring clusters can meet.
      const float base = static_cast<float>(cluster(random)) * 1e-6f;  // clusters closer than the tolerance
      s.Csucsok.push_back(Vertex(base + static_cast<float>(jitter(random)) * 4e-7f, (i % 3) * 1e-6f, 1e6f));
    }
    // References from -1 to n + 3 include 0, negatives and numbers past the list, so the test also
    // checks that those are renumbered the same way as by the plain scan.
    std::uniform_int_distribution<int> number(-1, n + 3);  // some references outside the list
    for (int e = 0; e < 100; ++e) s.Elek.push_back(Edge(number(random), number(random)));
    for (int f = 0; f < 30; ++f) {
      tLap face = Face({number(random), number(random), number(random), number(random)});
      face.Haromszogek = {{number(random), number(random), number(random), 0, 0, 0}};
      s.Lapok.push_back(face);
    }
    // The expected result is computed on a copy before the solid under test is replaced.
    tAlakzat expected = s;
    ReferenceScan(expected);
    Solid() = s;
    AzonosCsucsokSzurese(state, 0);
    ASSERT_EQ(Solid().Csucsok.size(), expected.Csucsok.size()) << round;
    for (std::size_t i = 0; i < expected.Csucsok.size(); ++i) {
      EXPECT_EQ(Solid().Csucsok[i].X, expected.Csucsok[i].X) << round << " " << i;
      EXPECT_EQ(Solid().Csucsok[i].Y, expected.Csucsok[i].Y) << round << " " << i;
    }
    EXPECT_EQ(References(Solid()), References(expected)) << round;
  }
}

}  // namespace
