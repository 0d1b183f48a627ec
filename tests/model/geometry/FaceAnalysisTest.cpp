/*
 * Checks the face analysis that `LapokElemzese` runs on a one-face solid. Each case sets the flags
 * the face carries beforehand and, if asked, seven stale triangles. It then runs the analysis with
 * or without the plane test and compares the non-planar, self-crossing, convex and sign results
 * and the triangle count. A separate test covers the solid range arguments and a face of only two
 * vertices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"

using fixtures::P;

namespace {

// One table row: the input polygon, the preset state and the expected outcome of the analysis.
struct FaceCase {
  const char* name;
  std::vector<P> vertices;  // the face runs through them in order
  // Flags the face carries before the analysis, and a stale triangle list.
  std::uint8_t nonPlanar, selfIntersecting;
  // Resizing to 7 makes kept triangles recognisable: an expected count of 7 means the analysis
  // left the stale list alone.
  bool staleTriangles;
  // The plane test asked for (an import's "Check for Plane-Breaking").
  bool planeTest;
  // Expected.
  std::uint8_t expNonPlanar, expSelfIntersecting, expConvex;
  // '+' for the counter-clockwise square and '-' for the same square run clockwise, as the first
  // two cases expect.
  char expSign;
  std::size_t expTriangles;
};

class LapokElemzeseTest : public testing::TestWithParam<FaceCase> {};

TEST_P(LapokElemzeseTest, Flags) {
  const FaceCase& c = GetParam();
  tAlakzat a = fixtures::Polygon(c.vertices);
  // The fixture polygon puts the whole vertex list into its first face, so only face 0 is
  // examined.
  tLap& face = a.Lapok[0];
  face.NemSik = c.nonPlanar;
  face.Onmetszo = c.selfIntersecting;
  if (c.staleTriangles) face.Haromszogek.resize(7);
  ProjectState st = fixtures::With(a);
  FakeHost host;

  // The plane test flag decides whether a warped face is newly flagged non-planar; without it an
  // existing flag is neither set nor cleared.
  LapokElemzese(st, host, 0, 0, c.planeTest);
  const tLap& f = st.Alakzatok[0].Lapok[0];
  EXPECT_EQ(f.NemSik, c.expNonPlanar);
  EXPECT_EQ(f.Onmetszo, c.expSelfIntersecting);
  EXPECT_EQ(f.Konvex, c.expConvex);
  EXPECT_EQ(f.Elojel, c.expSign);
  EXPECT_EQ(f.Haromszogek.size(), c.expTriangles);
}

// Counter-clockwise seen from +z; `kSquareClockwise` visits the same corners the other way.
const std::vector<P> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<P> kSquareClockwise{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
// The last vertex sits at z = 1, off the plane of the other four.
const std::vector<P> kWarpedPentagon{{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 1}};
// Edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5).
const std::vector<P> kBowTie{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
// Corner (3, 4, 5) exactly collinear.
const std::vector<P> kCollinearCorner{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}};
// The first three vertices collinear: the reference normal is zero, the X
// axis is taken, and in the plane z = 0 every corner reads 0 or 2.
const std::vector<P> kFirstThreeCollinear{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
// No corner turns at all; the case expects the face to count as convex with no triangles.
const std::vector<P> kAllCollinear{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
// An L shape, concave at (1, 1); six corners give 6 - 2 = 4 triangles.
const std::vector<P> kLHexagon{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};

// Convex faces end with no triangles, while a crossing face keeps any stale list it had. A
// collinear corner already marked crossing gets none. Cases with a stale list keep it whatever
// their flags.
INSTANTIATE_TEST_SUITE_P(
    Faces, LapokElemzeseTest,
    testing::Values(
        FaceCase{"ConvexSquare", kSquare, 0, 0, true, true, 0, 0, 1, '+', 0},
        FaceCase{"ReversedSquare", kSquareClockwise, 0, 0, false, true, 0, 0, 1, '-', 0},
        FaceCase{"WarpedPentagon", kWarpedPentagon, 0, 0, false, true, 1, 0, 1, '+', 0},
        FaceCase{"WithoutPlaneTest", kWarpedPentagon, 0, 0, false, false, 0, 0, 1, '+', 0},
        FaceCase{"WithoutPlaneTestAStaleFlagStays", kSquare, 1, 0, false, false, 1, 0, 1, '+', 0},
        FaceCase{"BowTie", kBowTie, 0, 0, false, true, 0, 1, 0, '-', 0},
        FaceCase{"BowTieKeepsStaleTriangles", kBowTie, 0, 0, true, true, 0, 1, 0, '-', 7},
        FaceCase{"CollinearCornerKeepsItsFlags", kCollinearCorner, 0, 1, true, true, 0, 1, 0, '+', 7},
        FaceCase{"CollinearCornerKeepsItsTriangles", kCollinearCorner, 0, 0, true, true, 0, 0, 0, '+', 7},
        // Without triangles, clipped around the straight corner.
        FaceCase{"CollinearCornerNotRetested", kCollinearCorner, 0, 0, false, true, 0, 0, 0, '+', 2},
        FaceCase{"CollinearCornerMarkedCrossingGetsNone", kCollinearCorner, 0, 1, false, true, 0, 1, 0, '+', 0},
        FaceCase{"FirstThreeCollinear", kFirstThreeCollinear, 0, 0, false, true, 0, 0, 0, '-', 2},
        FaceCase{"AllCornersCollinear", kAllCollinear, 0, 0, true, true, 0, 0, 1, '+', 0},
        FaceCase{"ConcaveHexagon", kLHexagon, 0, 1, false, true, 0, 0, 0, '+', 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LapokElemzeseRangeTest, OnlyTheGivenSolidsAndShortFacesUntouched) {
  ProjectState st = fixtures::With(fixtures::LHexagon());
  st.Alakzatok.push_back(fixtures::LHexagon());
  st.Alakzatok.push_back(fixtures::LHexagon());
  st.AlakzatSzam = 3;
  tLap shortFace;
  shortFace.Csucsok = {1, 2};
  shortFace.Onmetszo = 1;
  st.Alakzatok[1].Lapok.push_back(shortFace);
  FakeHost host;

  LapokElemzese(st, host, 1, 0);
  // Called with 1, 0, no solid gets a sign; every Elojel is still 0.
  for (const auto& a : st.Alakzatok) EXPECT_EQ(a.Lapok[0].Elojel, 0);

  // Called with 1, 5, solids 1 and 2 are cut and solid 0 is not, even though 5 is past the three
  // solids.
  LapokElemzese(st, host, 1, 5);
  EXPECT_EQ(st.Alakzatok[0].Lapok[0].Elojel, 0);
  EXPECT_EQ(st.Alakzatok[1].Lapok[0].Haromszogek.size(), 4u);
  EXPECT_EQ(st.Alakzatok[2].Lapok[0].Haromszogek.size(), 4u);
  // The two-vertex face keeps its preset crossing flag and gets no sign.
  EXPECT_EQ(st.Alakzatok[1].Lapok[1].Onmetszo, 1);
  EXPECT_EQ(st.Alakzatok[1].Lapok[1].Elojel, 0);
}

}  // namespace
