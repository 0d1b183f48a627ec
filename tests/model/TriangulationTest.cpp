/*
 * Tests ear-clipping triangulation of faces. Whole faces run through LapokElemzese on a FakeHost,
 * and their triangles are read back as triples of 1-based vertex numbers. FulTeszt, FulLevagas and
 * ExtremePosition are called directly on states built by the geometry fixtures. Parameterised
 * suites cover triangle counts and winding on concave faces, which points block an ear, and how
 * ties pick the starting vertex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/FaceAnalysis.h"
#include "model/Triangulation.h"
#include "tests/model/GeometryFixtures.h"
#include "tests/support/FakeHost.h"

using fixtures::P;

namespace {

using Corners = std::array<std::int32_t, 3>;

// Corners keep the face's 1-based vertex numbers as stored.
std::vector<Corners> TrianglesOf(const tLap& face) {
  std::vector<Corners> out;
  for (const tHaromszog& t : face.Haromszogek) out.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  return out;
}

// Takes the solid by value, makes it the only solid of a fresh state, analyses it with indices 0,
// 0 and returns the first face's triangles.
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

// Reversing the vertex list gives the face the sign '-'. Each triangle is then the forward case's
// triple read backwards; for example {2,3,4} becomes {4,3,2}.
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

// A face with n vertices should give n−2 triangles, but the convex triangle case expects no
// triangles at all.
TEST_P(TriangleCountTest, ConcaveFaceGivesTwoLessThanItsVertices) {
  const CountCase& c = GetParam();
  tAlakzat solid;
  std::vector<std::int32_t> list;
  for (const P& p : c.vertices) {
    tCsucs v;
    v.X = p.X, v.Y = p.Y, v.Z = p.Z;
    solid.Csucsok.push_back(v);
    // Vertex numbers are 1-based: each one is the vector size just after its push.
    list.push_back(static_cast<std::int32_t>(solid.Csucsok.size()));
  }
  solid.Lapok.push_back(tLap{});
  solid.Lapok[0].Csucsok = list;
  const auto triangles = Analysed(solid);
  EXPECT_EQ(triangles.size(), c.triangles);
  // Every triangle turns like the face.
  for (const Corners& t : triangles) {
    // Subtracting 1 maps each 1-based corner back to its input point.
    const P& a = c.vertices[static_cast<std::size_t>(t[0] - 1)];
    const P& b = c.vertices[static_cast<std::size_t>(t[1] - 1)];
    const P& d = c.vertices[static_cast<std::size_t>(t[2] - 1)];
    // The z component of (b−a)×(d−a) must be strictly positive, so each triangle turns
    // counter-clockwise like the input faces and none may be degenerate.
    EXPECT_GT((b.X - a.X) * (d.Y - a.Y) - (b.Y - a.Y) * (d.X - a.X), 0);
  }
}

// Counts follow n−2: the dart has 4 vertices and 2 triangles, the pentagon 5 and 3, the comb 10
// and 8.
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
  // The triangle is vertices 1 to 3 and Q is vertex 4 of a one-solid state.
  ProjectState st = fixtures::With(fixtures::Solid({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, GetParam().q}));
  // FulTeszt reads the polygon from SokszogCsucsok, which here holds all four vertices.
  st.SokszogCsucsok = {1, 2, 3, 4};
  // List positions 0, 1 and 2 form the candidate ear; true means another vertex lies inside it or
  // on its boundary.
  EXPECT_EQ(FulTeszt(st, 0, 1, 2, 0, 0), GetParam().blocks);
}

// A point on a side's line but beyond the triangle, such as (6,0), does not block.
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
  // FulLevagas is called directly, without LapokElemzese, so the face's sign is set by hand first.
  st.Alakzatok[0].Lapok[0].Elojel = '+';
  FulLevagas(st, 0, 0, 0);
  // With no ear found, the call returns and leaves the triangle list empty.
  EXPECT_TRUE(st.Alakzatok[0].Lapok[0].Haromszogek.empty());

  // Every vertex at one point.
  st = fixtures::With(fixtures::Solid({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{1, 2, 3, 4, 5}}));
  FulLevagas(st, 0, 0, 0);
  EXPECT_TRUE(st.Alakzatok[0].Lapok[0].Haromszogek.empty());
}

struct ExtremeCase {
  const char* name;
  std::vector<P> vertices;
  int position;
};

class ExtremePositionTest : public testing::TestWithParam<ExtremeCase> {};

// The result is a 0-based position in the face's list. In SmallestY the lowest y, 0.5, belongs to
// the second point, so the result is 1. In FullTieFirst, (3,0,5) and (3,0,0) tie on y and x, Z is
// not used to break the tie, and the earlier one, at position 1, wins.
TEST_P(ExtremePositionTest, SmallestYThenLargestXThenFirst) {
  tAlakzat solid;
  tLap face;
  for (const P& p : GetParam().vertices) {
    tCsucs v;
    v.X = p.X, v.Y = p.Y, v.Z = p.Z;
    solid.Csucsok.push_back(v);
    face.Csucsok.push_back(static_cast<std::int32_t>(solid.Csucsok.size()));
  }
  solid.Lapok.push_back(face);
  EXPECT_EQ(ExtremePosition(fixtures::With(solid), 0, 0), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Ties, ExtremePositionTest,
                         testing::Values(ExtremeCase{"SmallestY", {{0, 1, 0}, {5, 0.5f, 0}, {1, 2, 0}}, 1},
                                         ExtremeCase{"EqualYLargerX", {{0, 1, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, 2},
                                         ExtremeCase{"FullTieFirst", {{0, 1, 0}, {3, 0, 5}, {3, 0, 0}}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
