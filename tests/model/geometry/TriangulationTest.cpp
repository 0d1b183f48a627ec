#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "tests/model/geometry/TriangleCover.h"

using fixtures::P;

namespace {

using Corners = std::array<std::int32_t, 3>;

std::vector<Corners> TrianglesOf(const tLap& face) {
  std::vector<Corners> out;
  for (const tHaromszog& t : face.Haromszogek) out.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  return out;
}

std::vector<Corners> Analysed(tAlakzat solid) {
  ProjectState st = fixtures::With(std::move(solid));
  FakeHost host;
  LapokElemzese(st, host, 0, 0);
  return TrianglesOf(st.Alakzatok[0].Lapok[0]);
}

TEST(EarClippingTest, LHexagonFromItsLowestThenRightmostVertex) {
  // Start at vertex 2 (2,0); the list runs 2,3,4,5,6,1.
  EXPECT_EQ(Analysed(fixtures::LHexagon()),
            (std::vector<Corners>{{2, 3, 4}, {4, 5, 6}, {1, 2, 4}, {4, 6, 1}}));
}

TEST(EarClippingTest, ReversedLHexagonKeepsItsOwnBoundaryOrder) {
  tAlakzat solid = fixtures::LHexagon();
  std::reverse(solid.Lapok[0].Csucsok.begin(), solid.Lapok[0].Csucsok.end());
  ProjectState st = fixtures::With(std::move(solid));
  FakeHost host;
  LapokElemzese(st, host, 0, 0);
  const tLap& face = st.Alakzatok[0].Lapok[0];
  EXPECT_EQ(face.Elojel, '-');
  EXPECT_EQ(TrianglesOf(face), (std::vector<Corners>{{4, 3, 2}, {6, 5, 4}, {4, 2, 1}, {1, 6, 4}}));
}

struct CountCase {
  const char* name;
  std::vector<P> vertices;  // the face runs through them in order
  std::size_t triangles;
};

class TriangleCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(TriangleCountTest, ConcaveFaceGivesTwoLessThanItsVertices) {
  const CountCase& c = GetParam();
  const auto triangles = Analysed(fixtures::Polygon(c.vertices));
  EXPECT_EQ(triangles.size(), c.triangles);
  // Every triangle turns like the face.
  for (const Corners& t : triangles) {
    const P& a = c.vertices[static_cast<std::size_t>(t[0] - 1)];
    const P& b = c.vertices[static_cast<std::size_t>(t[1] - 1)];
    const P& d = c.vertices[static_cast<std::size_t>(t[2] - 1)];
    EXPECT_GT((b.X - a.X) * (d.Y - a.Y) - (b.Y - a.Y) * (d.X - a.X), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TriangleCountTest,
    testing::Values(CountCase{"Dart", {{0, 0, 0}, {1, 0.3f, 0}, {2, 0, 0}, {1, 2, 0}}, 2},
                    CountCase{"Pentagon", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}}, 3},
                    CountCase{"Comb", {{0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {4, 3, 0}, {3.5f, 1, 0}, {3, 3, 0},
                                       {2, 3, 0}, {1.5f, 1, 0}, {1, 3, 0}, {0, 3, 0}},
                              8},
                    CountCase{"ConvexTriangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// FulTeszt on the triangle (0,0), (4,0), (0,4) with a fourth vertex Q.
struct EarCase {
  const char* name;
  P q;
  bool blocks;
};

class FulTesztTest : public testing::TestWithParam<EarCase> {};

TEST_P(FulTesztTest, OtherVertexAgainstTheTriangle) {
  ProjectState st = fixtures::With(fixtures::Solid({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, GetParam().q}));
  st.SokszogCsucsok = {1, 2, 3, 4};
  EXPECT_EQ(FulTeszt(st, 0, 1, 2, 0, 0), GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Points, FulTesztTest,
                         testing::Values(EarCase{"Inside", {1, 1, 0}, true},
                                         EarCase{"Outside", {3, 3, 0}, false},
                                         EarCase{"OnASide", {2, 0, 0}, true},
                                         EarCase{"OnTheHypotenuse", {2, 2, 0}, true},
                                         EarCase{"OnASideLineOutside", {6, 0, 0}, false},
                                         // Collinear (2) counts as positive, so a repeated
                                         // corner is inside as well.
                                         EarCase{"AtACorner", {4, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EarClippingTest, PolygonWithoutEarsStopsAndKeepsWhatItFound) {
  // Every vertex on one line: no ear in either orientation.
  ProjectState st = fixtures::With(
      fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {{1, 2, 3, 4, 5, 6}}));
  st.Alakzatok[0].Lapok[0].Elojel = '+';
  ClipEars(st, 0, 0, 0);
  EXPECT_TRUE(st.Alakzatok[0].Lapok[0].Haromszogek.empty());

  // Every vertex at one point.
  st = fixtures::With(fixtures::Solid({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{1, 2, 3, 4, 5}}));
  ClipEars(st, 0, 0, 0);
  EXPECT_TRUE(st.Alakzatok[0].Lapok[0].Haromszogek.empty());
}

struct ExtremeCase {
  const char* name;
  std::vector<P> vertices;
  int position;
};

class ExtremePositionTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremePositionTest, SmallestYThenLargestXThenFirst) {
  EXPECT_EQ(ExtremePosition(fixtures::With(fixtures::Polygon(GetParam().vertices)), 0, 0), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Ties, ExtremePositionTest,
                         testing::Values(ExtremeCase{"SmallestY", {{0, 1, 0}, {5, 0.5f, 0}, {1, 2, 0}}, 1},
                                         ExtremeCase{"EqualYLargerX", {{0, 1, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, 2},
                                         ExtremeCase{"FullTieFirst", {{0, 1, 0}, {3, 0, 5}, {3, 0, 0}}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });


// The clipping loop exactly as defined, without the bound: it runs until the
// list is a triangle, or until far more attempts without an ear than the
// list has states to repeat (then no ear will ever come: it never finishes).
// Also tells whether an ear was found after the list had been reversed.
struct ReferenceResult {
  std::vector<Corners> triangles;
  bool earAfterReversal = false;
  bool finished = true;
};

ReferenceResult ReferenceClipping(ProjectState st, int start) {
  const tLap& face = st.Alakzatok[0].Lapok[0];
  const auto& boundary = face.Csucsok;
  const long long n0 = static_cast<long long>(boundary.size());
  const int t = FaceOrientation(st, 0, 0, start, start - 1, start + 1);
  auto& s = st.SokszogCsucsok;
  s.clear();
  for (long long i = 0; i < n0; ++i) s.push_back(AtPosition(boundary, t < 0 ? start + i : start - i));
  ReferenceResult out;
  const auto emit = [&](long long k) {
    const Corners c{AtPosition(s, k), AtPosition(s, k + 1), AtPosition(s, k + 2)};
    out.triangles.push_back(face.Elojel == '+' ? c : Corners{c[2], c[1], c[0]});
  };
  long long attempts = 0, k = 0;
  bool reversed = false;
  while (s.size() >= 4) {
    const long long length = static_cast<long long>(s.size());
    if (attempts > 50 * length) {
      out.finished = false;
      return out;
    }
    ++attempts;
    if (PolygonOrientation(st, 0, k, k + 1, k + 2) > 0 && !FulTeszt(st, k, k + 1, k + 2, 0, 0)) {
      emit(k);
      out.earAfterReversal = out.earAfterReversal || reversed;
      s.erase(s.begin() + (k + 1) % length);
      attempts = 0;
    }
    if (++k >= static_cast<long long>(s.size())) k = 0;
    if (attempts > static_cast<long long>(s.size())) {
      std::reverse(s.begin(), s.end());
      reversed = true;
    }
  }
  emit(k);
  return out;
}

// A star-shaped polygon in z = 0 with radii from a fixed pseudo-random sequence.
std::vector<P> Star(int n, std::uint32_t seed) {
  std::vector<P> points;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double r = 1 + static_cast<double>(seed >> 24) / 64.0;
    const double angle = 2 * 3.14159265358979 * i / n;
    points.push_back({static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), 0});
  }
  return points;
}

TEST(EarClippingTest, BoundedLoopClipsAsTheUnboundedOneWithItsReversals) {
  std::vector<std::vector<P>> polygons{
      {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
      // Self-touching: the boundary passes twice through (1, 1).
      {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}},
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) polygons.push_back(Star(6 + static_cast<int>(seed), seed));
  // A comb has few ears: from some starts the reversed list meets its first
  // ear only after several more turns.
  polygons.push_back({{0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {4, 3, 0}, {3.5f, 1, 0}, {3, 3, 0}, {2, 3, 0}, {1.5f, 1, 0},
                      {1, 3, 0}, {0, 3, 0}});

  bool reversalSeen = false, neverFinishes = false;
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    // Each polygon runs counter-clockwise: '+'; the other way round, '-'.
    for (char sign : {'+', '-'}) {
      std::vector<P> points = polygons[p];
      if (sign == '-') std::reverse(points.begin(), points.end());
      // Every start, also at reflex corners, which turn the list the wrong way round.
      for (int start = 0; start < static_cast<int>(points.size()); ++start) {
        ProjectState st = fixtures::With(fixtures::Polygon(points));
        st.Alakzatok[0].Lapok[0].Elojel = sign;
        const ReferenceResult expected = ReferenceClipping(st, start);
        reversalSeen = reversalSeen || expected.earAfterReversal;
        ClipEars(st, 0, 0, start);
        SCOPED_TRACE("polygon " + std::to_string(p) + " sign " + sign + " start " + std::to_string(start));
        const tAlakzat& a = st.Alakzatok[0];
        if (expected.finished && cover::Tile(a, a.Lapok[0].Csucsok, expected.triangles)) {
          EXPECT_EQ(TrianglesOf(a.Lapok[0]), expected.triangles);
        } else {
          // Where the loop would never end, or ends in triangles that do not
          // tile the face, the face is cut without the tolerance.
          neverFinishes = neverFinishes || !expected.finished;
          cover::ExpectTrianglesTileTheFace(a, a.Lapok[0]);
        }
      }
    }
  }
  EXPECT_TRUE(reversalSeen);  // the cases do reach ears found after a reversal
  EXPECT_TRUE(neverFinishes);
}

}  // namespace
