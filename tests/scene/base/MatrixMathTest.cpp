/*
 * Tests the 4x4 matrix and rotation helpers under the row-vector convention, v * M with the
 * translation in row 3. Golden rotations pin the sign convention, and small-step orbits must match
 * a single step. Further tests cover the order of matrix products, affine transforms, the
 * determinant, adjugate, transpose and scale, and the identity fallback for singular matrices.
 * Random frames check the general and rigid inverses against each other, and orthonormalisation
 * rebuilds the third row.
 */
#include "scene/base/MatrixMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "scene/base/ScalarMath.h"
#include "scene/base/VectorArithmetic.h"

using namespace VectorGeometry;

namespace {

// Only float precision, so angles built from it are inexact and checks use tolerances.
constexpr float kPi = 3.14159265f;

void ExpectNear(const TVector& actual, const TVector& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

void ExpectNear(const TMatrix& actual, const TMatrix& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(actual[i][j], expected[i][j], tolerance) << "element " << i << "," << j;
}

struct RotationCase {
  TVector v;
  TAffineVector axis;
  float degrees;
  TVector expected;
};

// Row vectors times the rotation matrix: a positive angle turns clockwise
// when looking down the axis towards the origin.
TEST(Rotation, GoldenValuesPinTheSignConvention) {
  // Rotating (1,0,0) by +90 degrees about z gives (0,-1,0), and 120 degrees about (1,1,1) carries
  // x onto z.
  const RotationCase cases[] = {
      {{1, 0, 0, 0}, {0, 0, 1}, 90, {0, -1, 0, 0}},
      {{0, 1, 0, 0}, {0, 0, 1}, 90, {1, 0, 0, 0}},
      {{0, 0, 10, 1}, {0, 1, 0}, 90, {-10, 0, 0, 1}},
      {{0, 0, 10, 1}, {1, 0, 0}, 30, {0, 5, 8.660254f, 1}},
      {{0, 1, 0, 0}, {2, 0, 0}, 90, {0, 0, -1, 0}},  // the axis is normalised
      {{1, 0, 0, 0}, {1, 1, 1}, 120, {0, 0, 1, 0}},
      {{3, 4, 5, 7}, {0, 0, 1}, 180, {-3, -4, 5, 7}},  // w unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    ExpectNear(RotateAroundAxis(c.v, c.axis, DegToRad(c.degrees)), c.expected);
  }
}

TEST(Rotation, MatrixRowsFollowTheAxisAngleFormula) {
  const TMatrix r = RotationMatrix(TAffineVector{0, 0, 1}, kPi / 2);
  // Row i is the image of axis i: x goes to (0,-1,0) and y goes to (1,0,0).
  ExpectNear(r, {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
  // The four-component overload ignores w and normalises the length-3 axis, giving the same
  // matrix.
  ExpectNear(RotationMatrix(TVector{0, 0, 3, 1}, kPi / 2), r);
  // A zero axis gives the identity rather than NaNs.
  EXPECT_EQ(RotationMatrix(TAffineVector{0, 0, 0}, 1), IdentityHmgMatrix);
}

TEST(Rotation, OrbitInSmallStepsMatchesOneStepAndClosesTheCircle) {
  TVector p = {0, 3, 10, 1};
  // Ninety 1-degree steps must match one 90-degree step, and 360 steps must close the circle
  // within accumulated error.
  for (int step = 0; step < 90; ++step) p = RotateAroundAxis(p, {0, 1, 0}, DegToRad(1.0f));
  ExpectNear(p, RotateAroundAxis({0, 3, 10, 1}, {0, 1, 0}, DegToRad(90.0f)), 1e-4f);
  for (int step = 90; step < 360; ++step) p = RotateAroundAxis(p, {0, 1, 0}, DegToRad(1.0f));
  ExpectNear(p, {0, 3, 10, 1}, 1e-3f);
  // The length counts x, y and z only: sqrt(9 + 100), with w = 1 left out.
  EXPECT_NEAR(VectorLength(p), std::sqrt(109.0f), 1e-4f);
}

TEST(Matrices, ProductAppliesTheLeftMatrixFirst) {
  const TMatrix rotate = RotationMatrix(TAffineVector{0, 0, 1}, kPi / 2);
  const TMatrix translate = ScaleTranslateMatrix({1, 1, 1}, {10, 0, 0});
  const TVector p = {1, 0, 0, 1};
  // The left matrix acts first: rotating gives (0,-1,0) and translating then gives (10,-1,0); in
  // the other order, (11,0,0) is rotated to (0,-11,0).
  ExpectNear(TransformVector(p, MultiplyMatrices(rotate, translate)), {10, -1, 0, 1});
  ExpectNear(TransformVector(p, MultiplyMatrices(translate, rotate)), {0, -11, 0, 1});

  TMatrix m = rotate;
  // The output aliases the first input, and the result must still equal the product computed into
  // a fresh matrix.
  MultiplyMatrices(m, translate, m);  // the result may be an input
  ExpectNear(m, MultiplyMatrices(rotate, translate));
}

TEST(Matrices, TransformVectorAffineAddsTheTranslationRow) {
  const TMatrix m = ScaleTranslateMatrix({2, 3, 4}, {1, 1, 1});
  EXPECT_EQ(m, (TMatrix{{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 1, 1, 1}}}));
  // An affine vector is taken with w = 1, so the translation is added, (2+1, 3+1, 4+1); a w = 0
  // vector skips it.
  EXPECT_EQ(TransformVector(TAffineVector{1, 1, 1}, m), (TAffineVector{3, 4, 5}));
  EXPECT_EQ(TransformVector(TVector{1, 1, 1, 0}, m), (TVector{2, 3, 4, 0}));
}

TEST(Matrices, DeterminantAdjugateTransposeScale) {
  const TMatrix m = {{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {5, 6, 7, 1}}};
  // Row 3 does not change the determinant of this triangular matrix, which is 2 * 3 * 4 * 1 = 24;
  // swapping two rows of the identity gives -1.
  EXPECT_EQ(Determinant(m), 24);
  EXPECT_EQ(Determinant(IdentityHmgMatrix), 1);
  const TMatrix swapped = {{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  EXPECT_EQ(Determinant(swapped), -1);

  TMatrix adjugate = m;
  AdjugateMatrix(adjugate);
  // adj(M) * M equals det(M) times I, hence 24 on the diagonal.
  ExpectNear(MultiplyMatrices(adjugate, m), {{{24, 0, 0, 0}, {0, 24, 0, 0}, {0, 0, 24, 0}, {0, 0, 0, 24}}});

  TMatrix t = m;
  TransposeMatrix(t);
  // Transposing moves the translation 5 from row 3 into column 3 of row 0.
  EXPECT_EQ(t[0][3], 5);
  EXPECT_EQ(t[3][0], 0);
  // All 16 elements are scaled, [3][3] included.
  ScaleMatrix(t, 2);
  EXPECT_EQ(t[2][2], 8);
  EXPECT_EQ(t[3][3], 2);
}

TEST(Matrices, SingularMatrixInvertsToIdentity) {
  TMatrix m = {{{1, 2, 3, 0}, {2, 4, 6, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  // Row 1 is twice row 0, so the determinant is 0 and the matrix becomes the identity instead of
  // an inverse.
  InvertMatrix(m);
  EXPECT_EQ(m, IdentityHmgMatrix);
  TMatrix tiny = IdentityHmgMatrix;
  ScaleMatrix(tiny, 1e-11f);  // determinant 1e-44
  InvertMatrix(tiny);
  EXPECT_EQ(tiny, IdentityHmgMatrix);
}

TEST(Matrices, TinyButRegularMatrixInvertsToFiniteValues) {
  // Determinant 1e-39: above NearZero, yet its reciprocal is beyond the
  // single range and the translation's cofactors are denormal singles.
  const TMatrix m = ScaleTranslateMatrix({1e-13f, 1e-13f, 1e-13f}, {2e-13f, 0, -1e-13f});
  TMatrix inverse = m;
  InvertMatrix(inverse);
  const TMatrix expected = ScaleTranslateMatrix({1e13f, 1e13f, 1e13f}, {-2, 0, 1});
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(inverse[i][j], expected[i][j], 1e-5 * std::max(1.0f, std::fabs(expected[i][j])))
          << "element " << i << "," << j;
}

TMatrix RandomFrame(std::mt19937& rng, float scale) {
  std::uniform_real_distribution<float> d(-1, 1);
  // The axis's z of d + 2 lies in [1, 3], so the axis is never near zero length.
  TMatrix m = RotationMatrix(TAffineVector{d(rng), d(rng), d(rng) + 2}, d(rng) * kPi);
  ScaleMatrix(m, scale);
  // Row 3 is set after scaling, so the translation is not scaled and w stays 1.
  m[3] = {d(rng) * 10, d(rng) * 10, d(rng) * 10, 1};
  return m;
}

TEST(Matrices, InverseTimesMatrixIsTheIdentity) {
  std::mt19937 rng(11);
  for (int i = 0; i < 50; ++i) {
    const TMatrix m = RandomFrame(rng, 1);
    TMatrix inverse = m;
    InvertMatrix(inverse);
    ExpectNear(MultiplyMatrices(inverse, m), IdentityHmgMatrix, 1e-4f);
    TMatrix rigid;
    InvertRigidMatrix(m, rigid);
    // For a pure rotation plus translation, the rigid inverse must agree with the general one.
    ExpectNear(rigid, inverse, 1e-4f);
  }
}

TEST(Matrices, RigidInverseHandlesUniformScaleAndZeroScale) {
  std::mt19937 rng(5);
  TMatrix m = RandomFrame(rng, 1);
  // Only the 3x3 part is doubled, a uniform scale, and the rigid inverse must still undo it.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] *= 2;
  TMatrix rigid;
  InvertRigidMatrix(m, rigid);
  ExpectNear(MultiplyMatrices(m, rigid), IdentityHmgMatrix, 1e-4f);

  TMatrix flat = IdentityHmgMatrix;
  // A zero row gives a zero scale, and the result falls back to the identity.
  flat[0] = {0, 0, 0, 0};
  InvertRigidMatrix(flat, rigid);
  EXPECT_EQ(rigid, IdentityHmgMatrix);
}

TEST(Matrices, OrthonormalizeBuildsARightHandedFrame) {
  TMatrix m = {{{0, 0, 2, 5}, {0, 3, 0, 6}, {9, 9, 9, 9}, {1, 2, 3, 4}}};
  // Rows 0 and 1 are normalised to (0,0,1) and (0,1,0), and row 2 is replaced by their cross
  // product (-1,0,0); column 3 is cleared and row 3 becomes (0,0,0,1).
  OrthonormalizeMatrix(m);
  ExpectNear(m, {{{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}}});

  // Rows 0 and 1 at an angle: row 1 keeps its direction, the rows become
  // perpendicular, row 2 is as long as the sine of the angle.
  TMatrix skew = {{{1, 1, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
  OrthonormalizeMatrix(skew);
  ExpectNear(skew[1], {0, 1, 0, 0});
  EXPECT_NEAR(DotProduct(skew[0], skew[1]), 0, 1e-6f);
  EXPECT_NEAR(DotProduct(skew[0], skew[2]), 0, 1e-6f);
  // (1,1,0) normalised and crossed with (0,1,0) gives (0,0,sqrt(0.5)), which matches the expected
  // length.
  EXPECT_NEAR(VectorLength(skew[2]), std::sqrt(0.5f), 1e-6f);
}

}  // namespace
