#include <gtest/gtest.h>

#include <cmath>

#include "constructions/core/dual/DualSolid.h"
#include "constructions/core/dual/DualSolidFace.h"
#include "constructions/core/dual/DualSolidPolarity.h"
#include "constructions/core/dual/DualSolidVertexWalk.h"
#include "fixtures/FakeHost.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

class DualSolidTest : public ::testing::Test {
 protected:
  ProjectState state;
  FakeHost host;
  DualState dual;
  DualParameters p;

  // A project of the given solids; the dual dialog opened on the first.
  void Project(std::vector<tAlakzat> solids) {
    state.Alakzatok = std::move(solids);
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = 0;
    dual.DualisEredetiSzam = state.AlakzatSzam;
    dual.DualisForras = 0;
    p.VertexColor = 0x0000FF;
    p.EdgeColor = 0x00FF00;
    p.FaceColor = 0xFF0000;
    p.VertexSize = 5;
    p.EdgeWidth = 3;
  }

  // Runs both passes and returns the dual.
  const tAlakzat& Build(Vec3 centre, float radius) {
    p.Center = centre;
    p.Radius = radius;
    DualisCsucsSzamitas(state, host, dual, p);
    DualisTopologia(state, host, dual, p);
    const tAlakzat& d = state.Alakzatok.at(static_cast<std::size_t>(dual.DualisEredetiSzam));
    CheckSolidInvariants(d);
    return d;
  }

  static void ExpectVertex(const tCsucs& c, float x, float y, float z) {
    EXPECT_EQ(c.X, x);
    EXPECT_EQ(c.Y, y);
    EXPECT_EQ(c.Z, z);
  }
};

struct RadiusCase {
  float radius;
  float positive;  // the pole coordinate R^2 on a positive axis
  float negative;  // on a negative axis, one unit of the sixth decimal short
};

const RadiusCase kRadii[] = {{0.5f, 0.25f, -0.249999f}, {1, 1, -0.999999f}, {1.7320508f, 3, -2.999999f},
                             {2, 4, -3.999999f}, {3, 9, -8.999999f}};

class CubeToOctahedron : public DualSolidTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(CubeToOctahedron, PolesCountsAndFlags) {
  const RadiusCase c = GetParam();
  Project({Cube()});
  const tAlakzat& d = Build({0, 0, 0}, c.radius);

  ASSERT_EQ(d.Csucsok.size(), 6u);
  // In the cube's face order: z = -1, z = 1, y = -1, x = 1, y = 1, x = -1.
  ExpectVertex(d.Csucsok[0], 0, 0, c.negative);
  ExpectVertex(d.Csucsok[1], 0, 0, c.positive);
  ExpectVertex(d.Csucsok[2], 0, c.negative, 0);
  ExpectVertex(d.Csucsok[3], c.positive, 0, 0);
  ExpectVertex(d.Csucsok[4], 0, c.positive, 0);
  ExpectVertex(d.Csucsok[5], c.negative, 0, 0);
  for (const tCsucs& v : d.Csucsok) {
    EXPECT_EQ(v.KonstansX, KonstansNincs);
    EXPECT_EQ(v.KonstansZ, KonstansNincs);
    EXPECT_EQ(v.ElojelY, '+');
    EXPECT_EQ(v.Folia, 0);
    EXPECT_EQ(v.Cimke, 0);
    EXPECT_EQ(v.Szin, p.VertexColor);
  }
  ASSERT_EQ(d.Elek.size(), 12u);
  // Cube edge (1, 2) lies on faces z = -1 and y = -1.
  EXPECT_EQ(d.Elek[0].Csucs1, 1);
  EXPECT_EQ(d.Elek[0].Csucs2, 3);
  ASSERT_EQ(d.Lapok.size(), 8u);
  // Around cube vertex 1: faces z = -1, y = -1, x = -1, walked by adjacency.
  EXPECT_EQ(d.Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 3, 6}));
  for (const tLap& f : d.Lapok) {
    EXPECT_EQ(f.Konvex, 1);
    EXPECT_EQ(f.Onmetszo, 0);
    EXPECT_TRUE(f.Haromszogek.empty());
    EXPECT_EQ(f.Szin, p.FaceColor);
    EXPECT_NEAR(std::hypot(f.NX, f.NY, f.NZ), 1, 1e-6);
  }
  for (const tCsucs& v : d.Csucsok) EXPECT_NEAR(std::hypot(v.NX, v.NY, v.NZ), 1, 1e-6);
  // The walk around a vertex does not keep one turning for all faces.
  CheckClosedSurface(d, false);
  EXPECT_TRUE(dual.KozepSikLapok.empty());
  EXPECT_FALSE(host.ControlNamed("f_Dualis.l_Hiba").Visible);
}

INSTANTIATE_TEST_SUITE_P(Radii, CubeToOctahedron, ::testing::ValuesIn(kRadii));

// The octahedron of vertices (+-1, 0, 0), (0, +-1, 0), (0, 0, +-1).
tAlakzat Octahedron() {
  tAlakzat a = SolidOf({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                       {{1, 3, 5}, {3, 2, 5}, {2, 4, 5}, {4, 1, 5}, {3, 1, 6}, {2, 3, 6}, {4, 2, 6}, {1, 4, 6}},
                       {{1, 3}, {3, 2}, {2, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}});
  a.Nev = "Octahedron";
  return a;
}

class OctahedronToCube : public DualSolidTest, public ::testing::WithParamInterface<RadiusCase> {};

// The face x + y + z = 1 lies 1 / sqrt(3) from the centre: its pole is R^2 (1, 1, 1).
TEST_P(OctahedronToCube, PolesCountsAndFlags) {
  const RadiusCase c = GetParam();
  Project({Octahedron()});
  const tAlakzat& d = Build({0, 0, 0}, c.radius);

  // The octants of the faces, in face order.
  const int octants[8][3] = {{1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
                             {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
  ASSERT_EQ(d.Csucsok.size(), 8u);
  const auto coordinate = [&](int sign) { return sign > 0 ? c.positive : c.negative; };
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ExpectVertex(d.Csucsok[i], coordinate(octants[i][0]), coordinate(octants[i][1]), coordinate(octants[i][2]));
  }
  EXPECT_EQ(d.Elek.size(), 12u);
  ASSERT_EQ(d.Lapok.size(), 6u);
  for (const tLap& f : d.Lapok) {
    EXPECT_EQ(f.Csucsok.size(), 4u);
    EXPECT_EQ(f.Konvex, 1);
    EXPECT_EQ(f.Onmetszo, 0);
    EXPECT_TRUE(f.Haromszogek.empty());
  }
  CheckClosedSurface(d, false);
  EXPECT_EQ(d.Nev, "Dual of Octahedron");
}

INSTANTIATE_TEST_SUITE_P(Radii, OctahedronToCube, ::testing::ValuesIn(kRadii));

TEST_F(DualSolidTest, DualSolidTakesTheDialogsLookAndName) {
  Project({Cube()});
  p.ShowVertices = false;
  const tAlakzat& d = Build({0, 0, 0}, 2);
  EXPECT_EQ(d.Nev, "Dual of Cube");
  EXPECT_EQ(d.AlapCsucsSzin, p.VertexColor);
  EXPECT_EQ(d.AlapElSzin, p.EdgeColor);
  EXPECT_EQ(d.AlapLapSzin, p.FaceColor);
  EXPECT_EQ(d.CsucsMeretAlak, 5);
  EXPECT_EQ(d.ElVastagsagAlak, 3);
  EXPECT_EQ(d.CsucsokMutat, 0);
  EXPECT_EQ(d.ElekMutat, 1);
  EXPECT_EQ(d.LapokMutat, 1);
  EXPECT_EQ(d.CsucsCimkeMutat, 0);
  EXPECT_EQ(d.Lathato, 1);
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok.size(), 2u);
  EXPECT_EQ(state.AktAlakzat, 0);
  EXPECT_EQ(host.StatusText, "");
  EXPECT_EQ(host.ControlNamed("f_Dualis.sb_Dualis").Text, "Ready");
  const int calculating = host.TraceIndex("SetText f_Dualis.sb_Dualis=Calculating Dual Solid Dat...");
  EXPECT_EQ(host.TraceIndex("BusyCursor"), calculating - 1);
  EXPECT_LT(calculating, host.TraceIndex("SetText f_Dualis.sb_Dualis=Ready"));
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 1);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
}

TEST_F(DualSolidTest, SecondRunRebuildsThePreviewInPlace) {
  Project({Cube()});
  Build({0, 0, 0}, 2);
  const tAlakzat& d = Build({0, 0, 0}, 3);
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok.size(), 2u);
  EXPECT_EQ(d.Csucsok.size(), 6u);
  EXPECT_EQ(d.Elek.size(), 12u);
  EXPECT_EQ(d.Lapok.size(), 8u);
  EXPECT_EQ(d.Csucsok[3].X, 9);
}

TEST_F(DualSolidTest, FacePlaneThroughTheCentreGivesNoPoleEdgesOrFacesAroundIt) {
  Project({Cube()});
  const tAlakzat& d = Build({1, 0, 0}, 2);
  EXPECT_EQ(dual.KozepSikLapok, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(host.ControlNamed("f_Dualis.l_Hiba").Visible);
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(d.Csucsok.size(), 5u);
  // Face x = -1 lies 2 from the centre: its pole is at distance R^2 / 2 = 2.
  ExpectVertex(d.Csucsok[4], -0.999999f, 0, 0);
  EXPECT_EQ(d.Elek.size(), 8u);
  EXPECT_EQ(d.Lapok.size(), 4u);
}

// The plane holds the centre within max(m, 1) / 50, m the smallest non-zero
// component of the face's first two sides, whatever the size of the normal.
// For the cube face z = -h this reads 4h^2 |h + Cz| <= max(2h, 1) / 50, so a
// small cube about the centre loses every face.
TEST_F(DualSolidTest, CentreInPlaneToleranceOfTheFirstThreeVertices) {
  const struct {
    float halfSide, centreZ;
    std::vector<std::int32_t> listed;
  } cases[] = {{0.17f, 0, {0, 1, 2, 3, 4, 5}}, {0.18f, 0, {}}, {10, -9.9991f, {0}}, {10, -9.9989f, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.halfSide) + " " + std::to_string(c.centreZ));
    state = ProjectState();
    Project({Cube(c.halfSide)});
    const tAlakzat& d = Build({0, 0, c.centreZ}, 2);
    EXPECT_EQ(dual.KozepSikLapok, c.listed);
    EXPECT_EQ(d.Csucsok.size(), 6 - c.listed.size());
    EXPECT_EQ(host.ControlNamed("f_Dualis.l_Hiba").Visible, !c.listed.empty());
  }
}

TEST_F(DualSolidTest, EdgeOnOneFaceAndVertexOnTwoFacesGiveNothing) {
  tAlakzat box = Cube();
  box.Lapok.erase(box.Lapok.begin() + 1);  // the top z = 1 stays open
  Project({box});
  const tAlakzat& d = Build({0, 0, 0}, 2);
  EXPECT_TRUE(dual.KozepSikLapok.empty());
  EXPECT_EQ(d.Csucsok.size(), 5u);
  // The four sides of the opening have one face each.
  EXPECT_EQ(d.Elek.size(), 8u);
  // Only the four bottom vertices lie on three faces.
  EXPECT_EQ(d.Lapok.size(), 4u);
}

// Two fans of three faces that meet only at vertex 1, their faces interleaved
// in face order. With only the first two faces of each fan, the chains are
// too short.
TEST_F(DualSolidTest, VertexOnSeparateFansGivesOneFacePerLongEnoughChain) {
  const std::vector<std::array<float, 3>> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                                    {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  const std::vector<std::vector<std::int32_t>> fans = {{1, 2, 3}, {1, 5, 6}, {1, 3, 4},
                                                       {1, 6, 7}, {1, 4, 2}, {1, 7, 5}};
  const struct {
    std::size_t faces;
    std::vector<std::vector<std::int32_t>> dualFaces;
  } cases[] = {{6, {{1, 3, 5}, {2, 4, 6}}}, {4, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faces);
    state = ProjectState();
    Project({SolidOf(points, {fans.begin(), fans.begin() + static_cast<long>(c.faces)})});
    const tAlakzat& d = Build({0.1f, 0.2f, 0.3f}, 1);
    EXPECT_TRUE(dual.KozepSikLapok.empty());
    EXPECT_EQ(d.Csucsok.size(), c.faces);
    std::vector<std::vector<std::int32_t>> dualFaces;
    for (const tLap& f : d.Lapok) dualFaces.push_back(f.Csucsok);
    EXPECT_EQ(dualFaces, c.dualFaces);
  }
}

TEST_F(DualSolidTest, DualVertexNumbersSkipListedFaces) {
  Project({Cube()});
  // The centre lies on the edge of faces 0 (z = -1) and 2 (y = -1).
  const tAlakzat& d = Build({0, -1, -1}, 2);
  EXPECT_EQ(dual.KozepSikLapok, (std::vector<std::int32_t>{0, 2}));
  ASSERT_EQ(d.Csucsok.size(), 4u);
  // Source face 3 (x = 1) becomes dual vertex 2.
  ExpectVertex(d.Csucsok[1], 4, -0.999999f, -0.999999f);
}

TEST_F(DualSolidTest, CollinearFirstVerticesAndShortFacesCountAsHoldingTheCentre) {
  tAlakzat a = Cube();
  a.Csucsok.push_back(a.Csucsok[0]);
  a.Csucsok.back().X = 3;  // (3, -1, -1): collinear with vertices 1 and 2
  a.Lapok.push_back(a.Lapok[0]);
  a.Lapok.back().Csucsok = {1, 2, 9, 3};
  a.Lapok.push_back(a.Lapok[0]);
  a.Lapok.back().Csucsok = {1, 2};
  Project({a});
  Build({0, 0, 0}, 2);
  EXPECT_EQ(dual.KozepSikLapok, (std::vector<std::int32_t>{6, 7}));
}

TEST_F(DualSolidTest, DualOfTheDualGivesTheSolidBack) {
  for (Vec3 centre : {Vec3{0, 0, 0}, Vec3{0.25f, -0.125f, 0.5f}}) {
    SCOPED_TRACE(centre.X);
    state = ProjectState();
    Project({Cube()});
    Build(centre, 2);
    dual.DualisForras = 1;
    dual.DualisEredetiSzam = 2;
    const tAlakzat& back = Build(centre, 2);
    const tAlakzat& cube = state.Alakzatok[0];
    ASSERT_EQ(back.Csucsok.size(), cube.Csucsok.size());
    for (std::size_t i = 0; i < cube.Csucsok.size(); ++i) {
      EXPECT_NEAR(back.Csucsok[i].X, cube.Csucsok[i].X, 2e-6);
      EXPECT_NEAR(back.Csucsok[i].Y, cube.Csucsok[i].Y, 2e-6);
      EXPECT_NEAR(back.Csucsok[i].Z, cube.Csucsok[i].Z, 2e-6);
    }
    EXPECT_EQ(back.Elek.size(), 12u);
    ASSERT_EQ(back.Lapok.size(), 6u);
    for (const tLap& f : back.Lapok) EXPECT_EQ(f.Csucsok.size(), 4u);
    CheckClosedSurface(back, false);
  }
}

TEST_F(DualSolidTest, PendingEventsEveryThousandFaces) {
  tAlakzat many = Cube();
  const auto faces = many.Lapok;
  while (many.Lapok.size() < 2001) many.Lapok.push_back(faces[many.Lapok.size() % faces.size()]);
  Project({many});
  p.Radius = 2;
  DualisCsucsSzamitas(state, host, dual, p);
  // Faces 0, 1000 and 2000.
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 3);
  EXPECT_EQ(state.Alakzatok[1].Csucsok.size(), 2001u);
}

TEST_F(DualSolidTest, RunStartedByPendingEventsIsIgnored) {
  Project({Cube()});
  // Pending events start a second run with another radius, as a tracked
  // edit of the dialog would.
  PendingEventsHost reentering;
  DualParameters other = p;
  other.Radius = 3;
  int nested = 0;
  reentering.OnEvents = [&] {
    if (nested++ > 0) return;
    DualisCsucsSzamitas(state, reentering, dual, other);
    DualisTopologia(state, reentering, dual, other);
  };
  p.Radius = 2;
  DualisCsucsSzamitas(state, reentering, dual, p);
  reentering.OnEvents = nullptr;
  DualisTopologia(state, reentering, dual, p);
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(dual.Running);
  const tAlakzat& d = state.Alakzatok.at(1);
  CheckSolidInvariants(d);
  ASSERT_EQ(d.Csucsok.size(), 6u);
  EXPECT_EQ(d.Csucsok[3].X, 4);
  EXPECT_EQ(d.Elek.size(), 12u);
  EXPECT_EQ(d.Lapok.size(), 8u);
  EXPECT_EQ(reentering.CountCalls("BusyCursor"), 1);
}

TEST_F(DualSolidTest, SourceOutsideTheProjectIsAnError) {
  Project({Cube()});
  dual.DualisForras = 1;
  EXPECT_THROW(DualisCsucsSzamitas(state, host, dual, p), std::out_of_range);
}

TEST(RoundPole, HalfAddedBeforeTruncationTowardZero) {
  const struct {
    float in, out;
  } cases[] = {{-0.0000014f, 0},   {0.0000016f, 0.000002f}, {-0.0000016f, -0.000001f}, {-4, -3.999999f},
               {4, 4},             {0.25f, 0.25f},          {-0.0000004f, 0},          {1e18f, 1e18f}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundPole(c.in), c.out) << c.in;
    EXPECT_FALSE(std::signbit(RoundPole(c.in)) && c.out == 0) << "negative zero from " << c.in;
  }
}

TEST(PoleOfFacePlane, PoleBeyondTheCoordinateBoundIsRefused) {
  EXPECT_FALSE(PoleOfFacePlane({4, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1e30f).has_value());
  // The largest sphere of the dialog: a plane 1 from the centre has its pole
  // at the bound, one 1e-3 from it would have it at 1e21.
  const auto atBound = PoleOfFacePlane({4, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1e9f);
  ASSERT_TRUE(atBound.has_value());
  EXPECT_FLOAT_EQ(atBound->X, 1e18f);
  EXPECT_FALSE(PoleOfFacePlane({4, 0, 0}, {0.001f, 0, 0}, {0, 0, 0}, 1e9f).has_value());
}

TEST(FaceChains, ChainsFollowEdgeAdjacencyAndRestartWhenStuck) {
  // Two fans of three faces meeting only at vertex 1, their faces interleaved.
  const tAlakzat a = SolidOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
                             {{1, 2, 3}, {1, 5, 6}, {1, 3, 4}, {1, 6, 7}, {1, 4, 2}, {1, 7, 5}});
  const auto facesOfVertices = FacesOfVertices(a);
  ASSERT_EQ(facesOfVertices[0], (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(SzomszedLapokE(a, 0, 1, 2));
  EXPECT_FALSE(SzomszedLapokE(a, 0, 1, 1));
  const auto chains = FaceChains(a, 1, facesOfVertices[0]);
  EXPECT_EQ(chains, (std::vector<std::vector<std::int32_t>>{{0, 2, 4}, {1, 3, 5}}));
}

// The neighbours of v are taken at its last occurrence in a face, and at
// position 0 when the face does not hold it.
TEST(FaceChains, NeighboursAtTheLastOccurrence) {
  const std::vector<std::array<float, 3>> points(6);
  const struct {
    std::vector<std::int32_t> f, g;
    bool adjacent;
  } cases[] = {{{1, 2, 3, 1, 4, 5}, {1, 4, 6}, true},  // last occurrence: 3 and 4
               {{1, 4, 3, 1, 2, 5}, {1, 4, 6}, false},  // first occurrence would give 5 and 4
               {{2, 3, 4}, {1, 3, 5}, true}};          // 1 absent: neighbours of 2 are 4 and 3
  for (const auto& c : cases) {
    const tAlakzat a = SolidOf(points, {c.f, c.g});
    EXPECT_EQ(SzomszedLapokE(a, 0, 1, 1), c.adjacent) << ::testing::PrintToString(c.f);
  }
}

TEST(FaceChains, FaceListingAVertexTwiceCountsOnce) {
  const tAlakzat a = SolidOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 1, 3}, {2, 3, 1}});
  EXPECT_EQ(FacesOfVertices(a)[0], (std::vector<std::int32_t>{0, 1}));
}

TEST(DualDescription, SphereDataWithCarriageReturnsAndTheLocaleSeparator) {
  SetDecimalSeparator('.');
  EXPECT_EQ(DualDescription("", 0, 0, 0, 2),
            "Dual Solid Produced by Spherical Polarity\rSphere Info:\rCentre: [0.00 ; 0.00 ; 0.00]\rRadius: 2.00\r\r");
  SetDecimalSeparator(',');
  EXPECT_EQ(DualDescription("Old\r", 1.005, -2.5, 0.125, 1000000000),
            "Old\rDual Solid Produced by Spherical Polarity\rSphere Info:\rCentre: [1,00 ; -2,50 ; 0,13]\rRadius: "
            "1000000000,00\r\r");
  SetDecimalSeparator('.');
}

}  // namespace
