/*
 * Tests for the plane and culling geometry. A plane is a vector (a, b, c, d) holding the plane ax
 * + by + cz + d = 0. The tests cover normalizing and evaluating planes, and extracting the six
 * frustum planes from an OpenGL-style projection matrix. They also cover sphere and box culling
 * against those planes, ray and sphere intersections, and the apparent radius of a sphere. The
 * frustum fixture builds one asymmetric frustum that all the culling tests share.
 */
#include "scene/base/PlaneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VectorGeometry;

namespace {

TEST(Planes, NormalizeAndEvaluate) {
  // Dividing by the normal's length 2 gives {0,0,1,-2}. Evaluating at (5,5,3) then gives 3 - 2 =
  // 1, and the point (0,0,2) on the plane gives 0.
  TVector plane = {0, 0, 2, -4};  // z = 2
  NormalizePlane(plane);
  EXPECT_EQ(plane, (TVector{0, 0, 1, -2}));
  EXPECT_EQ(EvaluatePlane(plane, {5, 5, 3}), 1);
  EXPECT_EQ(EvaluatePlane(plane, {0, 0, 2}), 0);

  TVector degenerate = {0, 0, 0, 3};
  NormalizePlane(degenerate);
  // A zero normal has no length to divide by, and the result is the null vector.
  EXPECT_EQ(degenerate, NullHmgVector);
}

// Squaring 3e20 or 1e-21 in single precision overflows or underflows, so the length must be found
// without squaring the raw values.
TEST(Planes, NormalizeKeepsHugeAndTinyCoefficients) {
  // Squares of these leave the single range; the plane x = 2 must survive.
  for (const float scale : {3e20f, 1e-21f}) {
    SCOPED_TRACE(scale);
    TVector plane = {scale, 0, 0, -2 * scale};
    NormalizePlane(plane);
    EXPECT_EQ(plane, (TVector{1, 0, 0, -2}));
  }
}

// The matrix of a perspective frustum as OpenGL loads it (row vectors).
TMatrix FrustumMatrix(float l, float r, float b, float t, float n, float f) {
  // Row-vector layout: the projection terms sit in row 2 and row 3 rather than in columns, which
  // the extraction must read the same way.
  TMatrix m{};
  m[0][0] = 2 * n / (r - l);
  m[1][1] = 2 * n / (t - b);
  m[2][0] = (r + l) / (r - l);
  m[2][1] = (t + b) / (t - b);
  m[2][2] = -(f + n) / (f - n);
  m[2][3] = -1;
  m[3][2] = -2 * f * n / (f - n);
  return m;
}

class FrustumTest : public ::testing::Test {
 protected:
  // Left and right are asymmetric (-1 and 2), so a mix-up between the left and right planes would
  // show.
  const float l = -1, r = 2, b = -1, t = 1, n = 1, f = 10;
  const TFrustum frustum = FrustumFromMatrix(FrustumMatrix(l, r, b, t, n, f));
};

TEST_F(FrustumTest, PlanesPassThroughTheCornersAndFaceInwards) {
  const TVector* planes[] = {&frustum.pLeft, &frustum.pTop, &frustum.pRight,
                             &frustum.pBottom, &frustum.pNear, &frustum.pFar};
  // Each extracted normal must have unit length.
  for (const TVector* p : planes) EXPECT_NEAR(std::sqrt((*p)[0] * (*p)[0] + (*p)[1] * (*p)[1] + (*p)[2] * (*p)[2]), 1, 1e-6f);
  // Corners on the near plane at z = -n scale by f/n out to the far plane. With n = 1 and f = 10,
  // the near corner (-1,-1,-1) becomes (-10,-10,-10).
  const float k = f / n;
  const TAffineVector nearLeftBottom = {l, b, -n}, nearRightTop = {r, t, -n};
  const TAffineVector farLeftBottom = {l * k, b * k, -f}, farRightTop = {r * k, t * k, -f};
  EXPECT_NEAR(EvaluatePlane(frustum.pLeft, nearLeftBottom), 0, 1e-5f);
  EXPECT_NEAR(EvaluatePlane(frustum.pBottom, farLeftBottom), 0, 1e-4f);
  EXPECT_NEAR(EvaluatePlane(frustum.pRight, farRightTop), 0, 1e-4f);
  EXPECT_NEAR(EvaluatePlane(frustum.pTop, nearRightTop), 0, 1e-5f);
  EXPECT_NEAR(EvaluatePlane(frustum.pNear, nearRightTop), 0, 1e-5f);
  EXPECT_NEAR(EvaluatePlane(frustum.pFar, farLeftBottom), 0, 1e-4f);
  const TAffineVector inside = {0.2f, 0, -5};
  // Every plane must give a positive value at an inner point, so all six normals face inward.
  for (const TVector* p : planes) EXPECT_GT(EvaluatePlane(*p, inside), 0);
}

TEST_F(FrustumTest, SpheresWhollyOutsideOnePlaneAreOutside) {
  // A sphere is outside only when it lies wholly behind at least one plane. At z = -10.5 with
  // radius 1 it reaches to -9.5, inside the far plane at -10.
  EXPECT_FALSE(IsOutsideFrustum({0, 0, -5}, 1, frustum));
  EXPECT_TRUE(IsOutsideFrustum({0, 0, 5}, 1, frustum));      // behind the eye
  EXPECT_TRUE(IsOutsideFrustum({0, 0, -20}, 1, frustum));    // past the far plane
  EXPECT_FALSE(IsOutsideFrustum({0, 0, -10.5f}, 1, frustum));  // straddles it
  EXPECT_TRUE(IsOutsideFrustum({-50, 0, -5}, 1, frustum));
  // The box spans x from -50 to 50, across the whole frustum, so it is not outside. Shifted to x
  // from -52 to -48 it lies wholly left.
  EXPECT_FALSE(IsOutsideFrustum({-50, -1, -6}, {50, 1, -4}, frustum));  // a box reaching in
  EXPECT_TRUE(IsOutsideFrustum({-52, -1, -6}, {-48, 1, -4}, frustum));
}

struct RayCase {
  const char* name;
  TVector start;
  int count;
  TVector first, second;
};

// The ray runs along +z against the unit sphere at the origin. Starting inside counts only the
// exit point, and a sphere behind the start counts nothing.
TEST(RaySphere, IntersectionsAlongTheRay) {
  const TVector direction = {0, 0, 1, 0}, centre = {0, 0, 0, 1};
  const RayCase cases[] = {
      {"through", {0, 0, -10, 1}, 2, {0, 0, -1, 1}, {0, 0, 1, 1}},
      {"from inside", {0, 0, 0.5f, 1}, 1, {0, 0, 1, 1}, {}},
      {"tangent", {1, 0, -10, 1}, 1, {1, 0, 0, 1}, {}},
      {"tangent behind", {1, 0, 10, 1}, 0, {}, {}},
      {"miss", {2, 0, -10, 1}, 0, {}, {}},
      {"behind", {0, 0, 10, 1}, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 9s act as sentinels; i2 must keep them unless there are two hits.
    TVector i1 = {9, 9, 9, 9}, i2 = {9, 9, 9, 9};
    ASSERT_EQ(RaySphereIntersections(c.start, direction, centre, 1, i1, i2), c.count);
    if (c.count >= 1) {
      EXPECT_EQ(i1, c.first);
    }
    EXPECT_EQ(i2, (c.count == 2 ? c.second : TVector{9, 9, 9, 9}));
  }
}

TEST(ApparentSphereRadius, VisibleDiscAndEyeInside) {
  // The expectations equal d·r/√(d²−r²), taking the distance first and the radius second. At
  // distance 2 this gives 2/√3, and at distance 1000 it is nearly r. An eye inside or on the
  // sphere gives infinity.
  EXPECT_NEAR(ApparentSphereRadius(2, 1), 2 / std::sqrt(3.0f), 1e-6f);
  EXPECT_NEAR(ApparentSphereRadius(1000, 1), 1, 1e-5f);
  EXPECT_EQ(ApparentSphereRadius(0.5f, 1), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ApparentSphereRadius(1, 1), std::numeric_limits<float>::infinity());
}

}  // namespace
