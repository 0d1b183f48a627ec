#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/StraightCornerClipping.h"
#include "tests/model/geometry/TriangleCover.h"

using fixtures::P;

// Concave faces whose only defect is an exactly collinear corner (points on
// a straight run, a repeated point): the analysis fills their empty triangle
// lists, and leaves every flag as it has always computed it.
namespace {

struct StraightCase {
  const char* name;
  std::vector<P> points;
  std::vector<std::int32_t> boundary;  // vertex numbers; empty: the points in order
  // The flags the analysis has always given the face.
  std::uint8_t convex;
  char sign;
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
  EXPECT_EQ(f.Konvex, c.convex);
  EXPECT_EQ(f.Elojel, c.sign);
  ASSERT_EQ(f.Haromszogek.size(), c.triangles);
  if (c.triangles > 0) cover::ExpectTrianglesTileTheFace(a, f);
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
