#include <gtest/gtest.h>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/ImportNumberText.h"
#include "model/geometry/AxisLengths.h"
#include "model/geometry/OrientationValue.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/VertexReading.h"
#include "platform/core/NumberText.h"

using fixtures::P;

namespace {

Vec3 V(float x, float y, float z) { return {x, y, z}; }

// --- Plane test --------------------------------------------------------------------

struct PlaneCase {
  const char* name;
  P p0, p1, p2;  // the plane's first three vertices
  P v;           // the tested vertex
  bool inPlane;
};

class PlaneTest : public testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneTest, VertexAgainstThePlaneOfTheFirstThree) {
  const PlaneCase& c = GetParam();
  ProjectState st = fixtures::With(fixtures::Solid({c.p0, c.p1, c.p2, c.v}, {{1, 2, 3, 4}}));
  FakeHost host;
  EXPECT_EQ(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 3, 0), c.inPlane);
  // The face being built reads the tested vertex by its number.
  st.UjLapCsucsok = {1, 2, 3};
  EXPECT_EQ(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 4, -1), c.inPlane);
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, PlaneTest,
    testing::Values(
        // n = (0,0,1): m = 1.0, tolerance 0.01.
        PlaneCase{"HalfHundredthOff", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3f, 0.3f, 0.005f}, true},
        PlaneCase{"TwoHundredthsOff", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3f, 0.3f, 0.02f}, false},
        // n = (0,5,5): nx = 0 keeps m at 0, so the tolerance is 0.01, not 0.05.
        PlaneCase{"ZeroFirstComponentIn", {0, 0, 0}, {5, 0, 0}, {0, 1, -1}, {0, 0.0015f, 0}, true},
        PlaneCase{"ZeroFirstComponentOut", {0, 0, 0}, {5, 0, 0}, {0, 1, -1}, {0, 0.003f, 0}, false},
        // n = (-5,0,-5): the zero ny is skipped, m = 5, tolerance 0.05.
        PlaneCase{"ZeroMiddleComponentIn", {0, 0, 0}, {0, 5, 0}, {1, 0, -1}, {0.009f, 0, 0}, true},
        PlaneCase{"ZeroMiddleComponentOut", {0, 0, 0}, {0, 5, 0}, {1, 0, -1}, {0.011f, 0, 0}, false},
        // n = (3,6,9): m = 3, tolerance 0.03.
        PlaneCase{"SmallestComponentIn", {0, 0, 0}, {3, 0, -1}, {0, 3, -2}, {0.008f, 0, 0}, true},
        PlaneCase{"SmallestComponentOut", {0, 0, 0}, {3, 0, -1}, {0, 3, -2}, {0.012f, 0, 0}, false},
        // Collinear first three vertices: n = 0 and every vertex is in the plane.
        PlaneCase{"CollinearPlane", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, -7, 9}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneToleranceTest, FollowsTheNonZeroAndSmallerScan) {
  EXPECT_DOUBLE_EQ(PlaneTolerance(V(0, 5, 5)), 1.0f / 100.0);
  EXPECT_DOUBLE_EQ(PlaneTolerance(V(10, 20, 30)), 10.0f / 100.0);
  EXPECT_DOUBLE_EQ(PlaneTolerance(V(30, 0, 20)), 20.0f / 100.0);
  EXPECT_DOUBLE_EQ(PlaneTolerance(V(0.5f, 0.2f, 0.1f)), 1.0f / 100.0);
}

// --- Orientation of three points ---------------------------------------------------

struct OrientationCase {
  const char* name;
  Vec3 p0, p1, p2;
  Axis axis;
  int onAxis;  // value on the axis
  int bySum;   // value of the component sum
};

class OrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, Value) {
  const OrientationCase& c = GetParam();
  EXPECT_EQ(OrientationOnAxis(c.p0, c.p1, c.p2, c.axis), c.onAxis);
  EXPECT_EQ(OrientationBySum(c.p0, c.p1, c.p2), c.bySum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationTest,
    testing::Values(
        OrientationCase{"CounterClockwise", V(0, 0, 0), V(1, 0, 0), V(0, 1, 0), AxisZ, 1, 1},
        OrientationCase{"Clockwise", V(0, 0, 0), V(0, 1, 0), V(1, 0, 0), AxisZ, -1, -1},
        OrientationCase{"Collinear", V(0, 0, 0), V(1, 1, 1), V(2, 2, 2), AxisZ, 2, 2},
        OrientationCase{"Coincident", V(1, 2, 3), V(1, 2, 3), V(4, 5, 6), AxisX, 2, 2},
        // Nearly collinear: m = 0.1 (a floor), tolerance 0.001, cz = 0.0005.
        OrientationCase{"NearlyCollinear", V(0, 0, 0), V(1, 0, 0), V(2, 0.0005f, 0), AxisZ, 0, 0},
        // ax = 0 keeps m at 0, so the floor 0.1 applies: cx = 0.002 is outside 0.001.
        OrientationCase{"ZeroFirstComponent", V(0, 0, 0), V(0, 1, 1), V(1, 1, 1.002f), AxisX, 1, 1},
        // With ax = 1, m = 1 and cx = 0.002 is within 0.01.
        OrientationCase{"NonZeroFirstComponent", V(0, 0, 0), V(1, 1, 1), V(1, 1, 1.002f), AxisX, 0, 0},
        // Every component at least 10: tolerance 0.1 swallows cz = 0.01.
        OrientationCase{"LargeComponents", V(0, 0, 0), V(10, 10, 0), V(20, 20.001f, 0), AxisZ, 0, 0},
        // A component other than the axis's does not count.
        OrientationCase{"OffAxisComponent", V(0, 0, 0), V(0, 1, 0), V(0, 0, 1), AxisZ, 0, 1},
        // In the plane x = y the components of c sum to zero: the sum sees nothing.
        OrientationCase{"PlaneXEqualsY", V(0, 0, 0), V(1, 1, 0), V(0, 0, 1), AxisX, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DominantAxisTest, TiesGoToTheEarlierAxis) {
  EXPECT_EQ(DominantAxis(V(1, 0, 0)), AxisX);
  EXPECT_EQ(DominantAxis(V(0, 0, -2)), AxisZ);
  EXPECT_EQ(DominantAxis(V(1, 1, 0)), AxisX);
  EXPECT_EQ(DominantAxis(V(0, -3, 3)), AxisY);
  EXPECT_EQ(DominantAxis(V(2, -2, 2)), AxisX);
  EXPECT_EQ(DominantAxis(V(0, 0, 0)), AxisX);
}

// SikIranyitas mode 1 takes the axis from the face's own normal.
struct FaceAxisCase {
  const char* name;
  P p0, p1, p2;
  int forward;  // value of positions (0, 1, 2); (0, 2, 1) gives the opposite
};

class FaceAxisTest : public testing::TestWithParam<FaceAxisCase> {};

TEST_P(FaceAxisTest, SignOfTheFacesOwnTurn) {
  const FaceAxisCase& c = GetParam();
  ProjectState st = fixtures::With(fixtures::Solid({c.p0, c.p1, c.p2}, {{1, 2, 3}}));
  FakeHost host;
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 1, 2, 1, 0, 0), c.forward);
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 2, 1, 1, 0, 0), -c.forward);
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 1, 0, 1, 0, 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Planes, FaceAxisTest,
                         testing::Values(
                             // Plane x = 0: n = (1,0,0), compares cx.
                             FaceAxisCase{"PlaneX0", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},
                             // Plane z = 0 turning clockwise: n = (0,0,-1), compares cz.
                             FaceAxisCase{"PlaneZ0", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, -1},
                             // Plane x = y: n = (1,-1,0)·k, the tie goes to X.
                             FaceAxisCase{"PlaneXEqualsY", {0, 0, 0}, {0, 0, 1}, {1, 1, 0}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SikIranyitasTest, PolygonModeSearchesForAReferenceNormal) {
  // The first triple of the work list is collinear; the next one gives (0,0,1).
  ProjectState st = fixtures::With(fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}));
  st.SokszogCsucsok = {1, 2, 3, 4};
  FakeHost host;
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 1, 2, 2, 0, 0), 2);
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 2, 3, 2, 0, 0), 1);
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 3, 2, 2, 0, 0), -1);
  // Only collinear triples: no reference normal, the search still ends.
  st.Alakzatok[0].Csucsok[3].Y = 0;
  st.Alakzatok[0].Csucsok[3].X = 3;
  EXPECT_TRUE(PolygonReferenceNormal(st, 0, 0).IsZero());
  EXPECT_EQ(SikIranyitas(st, EditedVertexReader(st, host), 0, 1, 3, 2, 0, 0), 2);
}

TEST(PontIranyitasTest, PairAndPointComeFromDifferentLists) {
  ProjectState st = fixtures::With(
      fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}}, {{1, 2, 3}}));
  st.UjLapCsucsok = {4, 5, 1};
  FakeHost host;
  // Pair (1,2) of face 0, point 4 = (0,-1): right of the x axis.
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 0, 1, 0, -1, 0, 0), -1);
  // Point 5 = (1,1): left.
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 0, 1, 1, -1, 0, 0), 1);
  // Pair (4,5) of the face being built, point 3 = (0,1) of face 0.
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 0, 1, 2, 0, -1, 0), 1);
  // Positions wrap around.
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 3, 4, 3, -1, 0, 0), -1);
}

TEST(PontIranyitasTest, PlaneXEqualsYGivesOnlyZeroOrCollinear) {
  ProjectState st = fixtures::With(fixtures::Solid({{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {2, 2, 2}}, {{1, 2, 3}}));
  st.UjLapCsucsok = {4, 1, 2};
  FakeHost host;
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 0, 1, 0, -1, 0, 0), 0);
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 0, 2, 0, -1, 0, 0), 0);
  EXPECT_EQ(PontIranyitas(st, EditedVertexReader(st, host), 1, 2, 2, 0, -1, 0), 0);
}

// --- Reading a pending edit ------------------------------------------------------------

class EditedReadingTest : public testing::Test {
 protected:
  void SetUp() override {
    tAlakzat square = fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{1, 2, 3, 4}});
    square.Csucsok[3].KonstansZ = 0;  // z of vertex 4 bound to constant 0 with '-'
    square.Csucsok[3].ElojelZ = '-';
    st = fixtures::With(square);
    st.Alakzatok.push_back(st.Alakzatok[0]);
    st.AlakzatSzam = 2;
    st.KonstansBetuk = {'A'};
    st.KonstansErtekek = {0};
  }
  ProjectState st;
  FakeHost host;
};

TEST_F(EditedReadingTest, VertexEditMovesTheVertexOfTheCurrentSolidOnly) {
  EXPECT_TRUE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 3, 0));
  st.CsucsSzerkesztes = true;
  st.SzerkCsucs = 4;
  st.UjCsucs.X = 0, st.UjCsucs.Y = 1, st.UjCsucs.Z = 0.5f;
  EXPECT_FALSE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 3, 0));
  EXPECT_TRUE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 1, 3, 0));
  // The face being built reads its own entries as edited, the tested vertex as stored.
  st.UjLapCsucsok = {1, 2, 3};
  EXPECT_TRUE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 4, -1));
  st.UjLapCsucsok = {4, 1, 2};
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 4), V(0, -0.5f, 1));
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 5), V(0, 0, 1));
}

TEST_F(EditedReadingTest, ConstantEditMovesEveryBoundCoordinateWithItsSign) {
  st.KonstansSzerkesztes = true;
  st.SzerkKonstans = 0;
  host.SetText("fe_KonstansErtek", "0.5");
  EXPECT_FALSE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 0, 3, 0));
  EXPECT_FALSE(CsucsLapSikjaban(st, EditedVertexReader(st, host), 1, 3, 0));
  st.UjLapCsucsok = {4, 1, 2};
  // Mode 5 applies the constant edit: vertex 4 reads as (0, 1, -0.5).
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 5), V(0, 0.5f, 1));
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 4), V(0, 0, 1));
}

TEST_F(EditedReadingTest, TheConstantEditWinsOverAVertexEdit) {
  st.CsucsSzerkesztes = true;
  st.SzerkCsucs = 4;
  st.UjCsucs.X = 5, st.UjCsucs.Y = 6, st.UjCsucs.Z = 7;
  EXPECT_EQ(EditedVertexReader(st, host).Read(0, 4), V(5, 6, 7));
  st.KonstansSzerkesztes = true;
  st.SzerkKonstans = 0;
  host.SetText("fe_KonstansErtek", "0.5");
  EXPECT_EQ(EditedVertexReader(st, host).Read(0, 4), V(0, 1, -0.5f));
  EXPECT_EQ(EditedVertexReader(st, host).InView(EditView::VertexEdit).Read(0, 4), V(5, 6, 7));
  EXPECT_EQ(EditedVertexReader(st, host).InView(EditView::ConstantEdit).Read(1, 4), V(0, 1, -0.5f));
  EXPECT_THROW(EditedVertexReader(st, host).Read(0, 5), std::out_of_range);
}

TEST(NormalVektorTest, ModesAndShortLists) {
  ProjectState st = fixtures::With(fixtures::LHexagon());
  FakeHost host;
  tHaromszog t;
  t.Csucs1 = 1, t.Csucs2 = 3, t.Csucs3 = 2;
  st.Alakzatok[0].Lapok[0].Haromszogek.push_back(t);
  st.SokszogCsucsok = {4, 5, 6};
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 1), V(0, 0, 2));
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 2), V(0, 0, -2));
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 1, 3), V(0, 0, 1));
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 4), V(0, 0, 0));
  EXPECT_THROW(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 6), std::invalid_argument);
  st.Alakzatok[0].Lapok[0].Csucsok = {1, 2};
  EXPECT_EQ(NormalVektor(st, EditedVertexReader(st, host), 0, 0, 0, 1), V(0, 0, 0));
}

// --- Axis lengths and number text ----------------------------------------------------

TEST(TengelyMeretekTest, LargestSignedCoordinateOrOne) {
  ProjectState empty;
  TengelyMeretek(empty);
  EXPECT_EQ(empty.TengelyMaxX, 1.0f);
  EXPECT_EQ(empty.TengelyMaxY, 1.0f);
  EXPECT_EQ(empty.TengelyMaxZ, 1.0f);

  ProjectState st = fixtures::With(fixtures::Solid({{-4, 2, 0}, {-1, 3.5f, 0}}));
  st.Alakzatok.push_back(fixtures::Solid({{-2, -1, 6}}));
  st.Alakzatok[1].Lathato = 0;
  st.AlakzatSzam = 2;
  TengelyMeretek(st);
  EXPECT_EQ(st.TengelyMaxX, 1.0f);
  EXPECT_EQ(st.TengelyMaxY, 3.5f);
  EXPECT_EQ(st.TengelyMaxZ, 6.0f);

  st.UjCsucs.X = 9;
  TengelyMeretek(st);
  EXPECT_EQ(st.TengelyMaxX, 1.0f);
  st.CsucsFelvetel = true;
  TengelyMeretek(st);
  EXPECT_EQ(st.TengelyMaxX, 9.0f);
}

TEST(PontbolTizedesJelTest, UsesTheLocaleSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(PontbolTizedesJel("1.5"), "1,5");
  EXPECT_EQ(PontbolTizedesJel("-2.25e.1"), "-2,25e,1");
  SetDecimalSeparator('.');
  EXPECT_EQ(PontbolTizedesJel("1.5"), "1.5");
}

}  // namespace
