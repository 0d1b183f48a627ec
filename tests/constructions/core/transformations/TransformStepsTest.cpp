/*
 * Tests ApplyTransformStep, which applies one stored step to a working copy of a solid and returns
 * whether it moved anything. Each test builds a project, takes WorkingCopy of solid 0 and applies
 * steps to the copy in order, then checks the copy's vertices. The project is passed alongside the
 * copy, and a face reflection takes its normal from the project while taking its point from the
 * copy. So every step acts on what the previous steps left, and unknown codes or missing geometry
 * return false without touching the copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "constructions/core/transformations/TransformSteps.h"
#include "constructions/core/transformations/WorkingCopy.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

using namespace transform_fixtures;

// Every optional part defaults to zero: measure, element and the three points.
tTranszformacio Step(int kind, int parameter, float measure = 0, int element = 0, std::array<float, 3> p1 = {},
                     std::array<float, 3> p2 = {}, std::array<float, 3> p3 = {}) {
  tTranszformacio t;
  t.Tipus = kind, t.Parameter = parameter, t.Mertek = measure, t.Elem = element;
  t.Pont1 = p1, t.Pont2 = p2, t.Pont3 = p3;
  return t;
}

// One vertex at `p` plus a unit triangle (vertices 2..4, edge 1 from 2 to
// 3, face 1) that face and edge steps refer to.
ProjectState OnePointProject(Vec3 p) {
  // Vertex 1 is the point under test. Vertices 2 to 4 lie at z = 1, so face 1 lies in the plane z
  // = 1 and edge 1 is a unit vector along +X starting at (0,0,1).
  tAlakzat a;
  a.Csucsok = {Vertex(p.X, p.Y, p.Z), Vertex(0, 0, 1), Vertex(1, 0, 1), Vertex(0, 1, 1)};
  a.Elek = {Edge(2, 3)};
  a.Lapok = {Face({2, 3, 4})};
  return ProjectOf({a});
}

struct StepCase {
  const char* name;
  tTranszformacio step;
  Vec3 from, to;
};

class SingleStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(SingleStepTest, MovesThePoint) {
  const StepCase& c = GetParam();
  ProjectState st = OnePointProject(c.from);
  tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
  // Every listed case is a valid step, so the call must report that it applied.
  EXPECT_TRUE(ApplyTransformStep(st, 0, copy, c.step));
  // A tolerance of 1e-6 absorbs the sine and cosine rounding of the rotations.
  EXPECT_NEAR(copy.Csucsok[0].X, c.to.X, 1e-6);
  EXPECT_NEAR(copy.Csucsok[0].Y, c.to.Y, 1e-6);
  EXPECT_NEAR(copy.Csucsok[0].Z, c.to.Z, 1e-6);
}

// The slanted plane through (0,0,0), (0,0,1) and (1,1,0) is x = y, so (1,0,5) swaps to (0,1,5). A
// two-point translation moves by p2 - p1 = (1,2,3) even with measure 0. Positive angles turn
// counterclockwise seen from the axis tip, so Z90 takes (1,0,0) to (0,1,0). Codes 21 to 27 scale
// about Pont1, so (2,3,4) about (1,1,1) by 2 gives (3,5,7).
INSTANTIATE_TEST_SUITE_P(
    Codes, SingleStepTest,
    testing::Values(StepCase{"ReflectXY", Step(1, 1), {1, 2, 3}, {1, 2, -3}},
                    StepCase{"ReflectYZ", Step(1, 2), {1, 2, 3}, {-1, 2, 3}},
                    StepCase{"ReflectXZ", Step(1, 3), {1, 2, 3}, {1, -2, 3}},
                    StepCase{"ReflectFacePlaneZ1", Step(1, 4, 0, 1), {1, 2, 3}, {1, 2, -1}},
                    StepCase{"ReflectThreePointPlaneZ1", Step(1, 5, 0, 0, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}),
                             {0, 0, 0}, {0, 0, 2}},
                    StepCase{"ReflectSlantedPlane", Step(1, 5, 0, 0, {0, 0, 0}, {0, 0, 1}, {1, 1, 0}),
                             {1, 0, 5}, {0, 1, 5}},
                    StepCase{"TranslateX", Step(2, 1, 1.5f), {1, 2, 3}, {2.5f, 2, 3}},
                    StepCase{"TranslateY", Step(2, 2, -2), {1, 2, 3}, {1, 0, 3}},
                    StepCase{"TranslateZ", Step(2, 3, 0.25f), {1, 2, 3}, {1, 2, 3.25f}},
                    StepCase{"TranslateAlongEdge", Step(2, 4, 1, 1), {1, 2, 3}, {2, 2, 3}},
                    StepCase{"TranslateByTwoPoints", Step(2, 5, 0, 0, {1, 1, 1}, {2, 3, 4}), {0, 0, 0}, {1, 2, 3}},
                    StepCase{"RotateX90", Step(3, 1, 90), {0, 1, 0}, {0, 0, 1}},
                    StepCase{"RotateY90", Step(3, 2, 90), {0, 0, 1}, {1, 0, 0}},
                    StepCase{"RotateZ90", Step(3, 3, 90), {1, 0, 0}, {0, 1, 0}},
                    StepCase{"RotateAboutEdgeAlongX", Step(3, 4, 90, 1), {0, 1, 1}, {0, 0, 2}},
                    StepCase{"RotateAboutTwoPoints", Step(3, 5, 180, 0, {0, 0, 0}, {0, 1, 1}), {0, 1, 0}, {0, 0, 1}},
                    StepCase{"ScaleXYZ", Step(4, 11, 2), {1, 2, 3}, {2, 4, 6}},
                    StepCase{"ScaleXY", Step(4, 12, 2), {1, 2, 3}, {2, 4, 3}},
                    StepCase{"ScaleYZ", Step(4, 13, 2), {1, 2, 3}, {1, 4, 6}},
                    StepCase{"ScaleXZ", Step(4, 14, 2), {1, 2, 3}, {2, 2, 6}},
                    StepCase{"ScaleX", Step(4, 15, -1), {1, 2, 3}, {-1, 2, 3}},
                    StepCase{"ScaleY", Step(4, 16, 0.5f), {1, 2, 3}, {1, 1, 3}},
                    StepCase{"ScaleZ", Step(4, 17, 3), {1, 2, 3}, {1, 2, 9}},
                    StepCase{"ScaleXYZAboutPoint", Step(4, 21, 2, 0, {1, 1, 1}), {2, 3, 4}, {3, 5, 7}},
                    StepCase{"ScaleXYAboutPoint", Step(4, 22, 2, 0, {1, 1, 1}), {2, 3, 4}, {3, 5, 4}},
                    StepCase{"ScaleYZAboutPoint", Step(4, 23, 2, 0, {1, 1, 1}), {2, 3, 4}, {2, 5, 7}},
                    StepCase{"ScaleXZAboutPoint", Step(4, 24, 2, 0, {1, 1, 1}), {2, 3, 4}, {3, 3, 7}},
                    StepCase{"ScaleXAboutPoint", Step(4, 25, 2, 0, {1, 1, 1}), {2, 3, 4}, {3, 3, 4}},
                    StepCase{"ScaleYAboutPoint", Step(4, 26, 2, 0, {1, 1, 1}), {2, 3, 4}, {2, 5, 4}},
                    StepCase{"ScaleZAboutPoint", Step(4, 27, 2, 0, {1, 1, 1}), {2, 3, 4}, {2, 3, 7}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Each coordinate plane is applied once and only negates one coordinate, so even 1e-7 survives bit
// for bit and EXPECT_EQ is enough.
TEST(ApplyTransformStepTest, ReflectionsInCoordinatePlanesAreExact) {
  ProjectState st = OnePointProject({0.1f, -0.3f, 1e-7f});
  tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
  for (int p : {1, 2, 3}) ApplyTransformStep(st, 0, copy, Step(1, p));
  EXPECT_EQ(copy.Csucsok[0].X, -0.1f);
  EXPECT_EQ(copy.Csucsok[0].Y, 0.3f);
  EXPECT_EQ(copy.Csucsok[0].Z, -1e-7f);
}

TEST(ApplyTransformStepTest, UnknownKindsAndCodesChangeNothing) {
  // Step(4, 1, 2) and Step(4, 10, 2) show that a scale code needs both a valid tens digit and a
  // valid units digit.
  for (const tTranszformacio& step : {Step(0, 1), Step(5, 1), Step(1, 6), Step(2, 0), Step(3, 6, 10),
                                      Step(4, 10, 2), Step(4, 18, 2), Step(4, 31, 2), Step(4, 1, 2)}) {
    ProjectState st = OnePointProject({1, 2, 3});
    tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
    const tAlakzat before = copy;
    // A false return must come with coordinates equal to the copy taken before the call.
    EXPECT_FALSE(ApplyTransformStep(st, 0, copy, step)) << step.Tipus << "/" << step.Parameter;
    for (std::size_t i = 0; i < copy.Csucsok.size(); ++i) {
      EXPECT_EQ(copy.Csucsok[i].X, before.Csucsok[i].X);
      EXPECT_EQ(copy.Csucsok[i].Y, before.Csucsok[i].Y);
      EXPECT_EQ(copy.Csucsok[i].Z, before.Csucsok[i].Z);
    }
  }
}

// Planes without a normal and elements the solid does not have skip the step
// instead of writing undefined coordinates.
TEST(ApplyTransformStepTest, StepsWithoutAPlaneOrElementAreSkipped) {
  ProjectState st = OnePointProject({1, 2, 3});
  st.Alakzatok[0].Lapok.push_back(Face({2, 3, 3}));  // face 2: first three vertices collinear
  st.Alakzatok[0].Elek.push_back(Edge(2, 9));        // edge 2: its end is missing
  // Collinear points, coincident points and collinear face 2 have no normal. Face 3, face 0, edge
  // 3 and edge 0 do not exist, and edge 2 ends at a vertex that does not exist.
  for (const tTranszformacio& step :
       {Step(1, 5, 0, 0, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}), Step(1, 5, 0, 0, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}),
        Step(1, 4, 0, 2), Step(1, 4, 0, 3), Step(1, 4, 0, 0), Step(2, 4, 1, 2), Step(2, 4, 1, 3), Step(3, 4, 30, 0)}) {
    tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
    EXPECT_FALSE(ApplyTransformStep(st, 0, copy, step)) << step.Tipus << "/" << step.Parameter << " " << step.Elem;
    // PointOf reads a vertex as a Vec3, so all three coordinates are compared at once.
    EXPECT_EQ(PointOf(copy.Csucsok[0]), (Vec3{1, 2, 3}));
  }
}

// The plane of a face reflection: the normal as the project stores the face,
// through the face's first vertex where the earlier steps moved it.
TEST(ApplyTransformStepTest, FaceReflectionUsesTheStoredNormalThroughTheMovedFirstVertex) {
  {
    ProjectState st = OnePointProject({1, 2, 3});
    tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
    // Translating along X moves the face's vertices within the plane z = 1, so the mirror plane
    // stays z = 1 and (2,2,3) reflects to (2,2,-1).
    ApplyTransformStep(st, 0, copy, Step(2, 1, 1));     // translate X by 1: the plane stays z = 1
    ApplyTransformStep(st, 0, copy, Step(1, 4, 0, 1));  // reflect in face 1
    EXPECT_EQ(PointOf(copy.Csucsok[0]), (Vec3{2, 2, -1}));
  }
  {
    // Face 1 in the plane x = 1 with normal +X; after a quarter turn about Z
    // its first vertex is at (0, 1, 0) but the normal stays +X: the mirror is
    // the plane x = 0, not the turned face's plane y = 1.
    tAlakzat a;
    a.Csucsok = {Vertex(1, 0, 0), Vertex(1, 1, 0), Vertex(1, 0, 1), Vertex(3, 2, 5)};
    a.Lapok = {Face({1, 2, 3})};
    ProjectState st = ProjectOf({a});
    tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
    ApplyTransformStep(st, 0, copy, Step(3, 3, 90));
    ApplyTransformStep(st, 0, copy, Step(1, 4, 0, 1));
    // The looser 1e-5 tolerance allows for the rotation's rounding carried into the reflection.
    EXPECT_NEAR(copy.Csucsok[3].X, 2, 1e-5);  // (3, 2, 5) turned to (-2, 3, 5), mirrored in x = 0
    EXPECT_NEAR(copy.Csucsok[3].Y, 3, 1e-5);
    EXPECT_NEAR(copy.Csucsok[3].Z, 5, 1e-5);
  }
}

// The edge vector (1,0,0) is read before any vertex moves, and with measure 0 the points still
// move by that vector. Vertex 3 reaches (2,0,1) only because of this; if the vector were read
// after vertex 2 moved to (1,0,1), it would be zero.
TEST(ApplyTransformStepTest, EdgeTranslationTakesTheVectorBeforeMoving) {
  ProjectState st = OnePointProject({0, 0, 0});
  tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
  ApplyTransformStep(st, 0, copy, Step(2, 4, 0, 1));  // edge 1 runs from (0,0,1) to (1,0,1)
  EXPECT_EQ(PointOf(copy.Csucsok[1]), (Vec3{1, 0, 1}));
  EXPECT_EQ(PointOf(copy.Csucsok[2]), (Vec3{2, 0, 1}));
}

TEST(ApplyTransformStepTest, StepsActOnTheCoordinatesTheEarlierOnesLeft) {
  ProjectState st = OnePointProject({1, 0, 0});
  tAlakzat copy = WorkingCopy(st.Alakzatok[0]);
  ApplyTransformStep(st, 0, copy, Step(3, 3, 90));   // (1,0,0) -> (0,1,0)
  ApplyTransformStep(st, 0, copy, Step(2, 2, 1));    // -> (0,2,0)
  // The vertex has Z 0 throughout, and neither the turn about Z nor the later steps change it, so
  // Z compares exactly.
  ApplyTransformStep(st, 0, copy, Step(4, 16, 3));   // -> (0,6,0)
  EXPECT_NEAR(copy.Csucsok[0].X, 0, 1e-6);
  EXPECT_NEAR(copy.Csucsok[0].Y, 6, 1e-6);
  EXPECT_EQ(copy.Csucsok[0].Z, 0);
}

}  // namespace
