#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/StraightCornerClipping.h"
#include "tests/model/GeometryFixtures.h"
#include "tests/support/FakeHost.h"

using fixtures::P;

// Concave faces whose only defect is an exactly collinear corner (points on
// a straight run, a repeated point): the analysis fills their empty triangle
// lists, and leaves every flag as it has always computed it.
namespace {

struct D3 {
  double X = 0, Y = 0, Z = 0;
};

D3 At(const tAlakzat& a, std::int32_t v) {
  const tCsucs& c = a.Csucsok.at(static_cast<std::size_t>(v - 1));
  return {c.X, c.Y, c.Z};
}

D3 Cross(const D3& p, const D3& q, const D3& r) {
  const D3 u{q.X - p.X, q.Y - p.Y, q.Z - p.Z}, w{r.X - p.X, r.Y - p.Y, r.Z - p.Z};
  return {u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X};
}

double Dot(const D3& a, const D3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double Length(const D3& a) { return std::sqrt(Dot(a, a)); }

// Twice the vector area of a plane polygon (Newell): its length is twice the
// area, its direction the way the boundary turns.
D3 VectorArea(const tAlakzat& a, const std::vector<std::int32_t>& boundary) {
  D3 sum;
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const D3 p = At(a, boundary[i]), q = At(a, boundary[(i + 1) % boundary.size()]);
    sum.X += (p.Y - q.Y) * (p.Z + q.Z);
    sum.Y += (p.Z - q.Z) * (p.X + q.X);
    sum.Z += (p.X - q.X) * (p.Y + q.Y);
  }
  return sum;
}

struct StraightCase {
  const char* name;
  std::vector<P> points;
  std::vector<std::int32_t> boundary;  // vertex numbers; empty: the points in order
  // The flags the analysis has always given the face.
  std::uint8_t konvex;
  char elojel;
  std::size_t triangles;
};

class StraightCornerFaceTest : public testing::TestWithParam<StraightCase> {};

TEST_P(StraightCornerFaceTest, TrianglesCoverTheFaceTurningItsWay) {
  const StraightCase& c = GetParam();
  tAlakzat solid = fixtures::Polygon(c.points);
  if (!c.boundary.empty()) solid.Lapok[0].Csucsok = c.boundary;
  ProjectState st = fixtures::With(solid);
  FakeHost host;

  LapokElemzese(st, host, 0, 0);
  const tAlakzat& a = st.Alakzatok[0];
  const tLap& f = a.Lapok[0];
  EXPECT_EQ(f.NemSik, 0);
  EXPECT_EQ(f.Onmetszo, 0);
  EXPECT_EQ(f.Konvex, c.konvex);
  EXPECT_EQ(f.Elojel, c.elojel);
  ASSERT_EQ(f.Haromszogek.size(), c.triangles);
  if (c.triangles == 0) return;

  const D3 face = VectorArea(a, f.Csucsok);
  double area = 0;
  for (const tHaromszog& t : f.Haromszogek) {
    for (std::int32_t v : {t.Csucs1, t.Csucs2, t.Csucs3})
      EXPECT_NE(std::find(f.Csucsok.begin(), f.Csucsok.end(), v), f.Csucsok.end()) << v;
    const D3 n = Cross(At(a, t.Csucs1), At(a, t.Csucs2), At(a, t.Csucs3));
    EXPECT_GT(Dot(n, face), 0) << t.Csucs1 << " " << t.Csucs2 << " " << t.Csucs3;
    area += Length(n) / 2;
  }
  EXPECT_NEAR(area, Length(face) / 2, 1e-9);
}

const std::vector<P> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// A U of 6 x 4 less a 2 x 2 notch, with a point at every unit of its sides
// (and one more on the bottom): 25 corners, 8 of them real.
const std::vector<P> kU25{{5, 4, 0}, {4, 4, 0}, {4, 3, 0}, {4, 2, 0}, {3, 2, 0}, {2, 2, 0}, {2, 3, 0},
                          {2, 4, 0}, {1, 4, 0}, {0, 4, 0}, {0, 3, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 0},
                          {0.5f, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0},
                          {6, 1, 0}, {6, 2, 0}, {6, 3, 0}, {6, 4, 0}};

INSTANTIATE_TEST_SUITE_P(
    Faces, StraightCornerFaceTest,
    testing::Values(
        // The extreme corner repeats a point, so the sign is '+' either way round.
        StraightCase{"SquareWithARepeatedCorner", kSquare, {1, 2, 2, 3, 4}, 0, '+', 2},
        StraightCase{"ClockwiseSquareWithARepeatedCorner", kSquare, {4, 3, 2, 2, 1}, 0, '+', 2},
        // A dart whose reflex point is there twice; the first three
        // vertices are collinear, so the sign reads '-'.
        StraightCase{"PentagonWithTwoCoincidentPoints",
                     {{0, 0, 0}, {2, 1, 0}, {2, 1, 0}, {4, 0, 0}, {2, 4, 0}}, {}, 0, '-', 2},
        StraightCase{"TwentyFiveGonWithStraightRuns", kU25, {}, 0, '+', 6},
        StraightCase{"LShapeWithAStraightCorner",
                     {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5f, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, {}, 0, '+', 4},
        StraightCase{"FirstThreeCollinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {}, 0, '-', 2},
        // The lowest point is the tip of a spike of no width.
        StraightCase{"SpikeAtTheExtremeVertex",
                     {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, -1, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {}, 0,
                     '+', 2},
        // An L in the plane y = 0 with a repeated corner.
        StraightCase{"LShapeUprightWithARepeatedCorner",
                     {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}}, {1, 2, 3, 3, 4, 5, 6}, 0,
                     '-', 4},
        // Clipping lines up three corners: the ear between them has no area.
        StraightCase{"ClippingLinesUpThreeCorners",
                     {{6, 1, 0}, {3, 5, 0}, {-2, 4, 0}, {-4, 1, 0}, {-4, -2, 0}, {0, -4, 0}, {1, -1, 0}, {6, 1, 0}},
                     {}, 0, '+', 4},
        // No area: convex as ever, nothing to clip.
        StraightCase{"EveryCornerCollinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}, 1, '+', 0},
        StraightCase{"OutAndBackOfNoArea", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}}, {}, 0, '+', 0},
        // Without its straight corner the face crosses itself.
        StraightCase{"BowTieWithACollinearCorner", {{0, 0, 0}, {1, 1, 0}, {1, 0.5f, 0}, {1, 0, 0}, {0, 1, 0}}, {}, 0,
                     '-', 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReducedCase {
  const char* name;
  std::vector<P> points;
  int start;
  std::vector<std::int32_t> kept;
};

class WithoutStraightCornersTest : public testing::TestWithParam<ReducedCase> {};

TEST_P(WithoutStraightCornersTest, KeepsTheRealCornersFromTheStart) {
  const ReducedCase& c = GetParam();
  const tAlakzat solid = fixtures::Polygon(c.points);
  EXPECT_EQ(WithoutStraightCorners(solid, solid.Lapok[0].Csucsok, c.start), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, WithoutStraightCornersTest,
    testing::Values(
        ReducedCase{"NothingStraight", kSquare, 1, {2, 3, 4, 1}},
        // The start's own copy stays, whichever side the other one is on.
        ReducedCase{"RepeatAfterTheStart", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, {2, 4, 5, 1}},
        ReducedCase{"RepeatBeforeTheStart", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2, {3, 4, 5, 1}},
        // Straight runs across the seam of the list.
        ReducedCase{"RunsAcrossTheSeam",
                    {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 0}}, 0, {2, 4, 5, 7}},
        ReducedCase{"SpikeAtTheStart",
                    {{0.5f, -1, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0.5f, 0, 0}}, 0,
                    {3, 4, 5, 6}},
        ReducedCase{"AllOnALine", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, 0, {}},
        ReducedCase{"OnePointThrice", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StraightCornerFaceTest, AFaceWithTrianglesKeepsThem) {
  // The analysis leaves the triangles an edit made; only an empty list is filled.
  tAlakzat solid = fixtures::Polygon({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}});
  tHaromszog kept;
  kept.Csucs1 = 1, kept.Csucs2 = 2, kept.Csucs3 = 3;
  solid.Lapok[0].Haromszogek = {kept};
  ProjectState st = fixtures::With(solid);
  FakeHost host;
  LapokElemzese(st, host, 0, 0);
  EXPECT_EQ(st.Alakzatok[0].Lapok[0].Haromszogek, std::vector<tHaromszog>{kept});
}

}  // namespace
