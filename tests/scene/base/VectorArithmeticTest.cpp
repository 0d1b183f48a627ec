/*
 * Exercises the VectorGeometry free functions on three-component affine vectors and four-component
 * homogeneous vectors: construction, copying, sums, scaled sums, products, interpolation, scaling,
 * lengths, normalisation and comparison. The chosen inputs give results that are exact in float,
 * so plain equality is used. ExpectNear covers the one case here that rounds.
 */
#include "scene/base/VectorArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VectorGeometry;

namespace {

// Compares the three components one at a time so a failure names the component; the default
// tolerance of 1e-6 suits unit-length results such as 0.6 and 0.8.
void ExpectNear(const TAffineVector& actual, const TAffineVector& expected, float tolerance = 1e-6f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(VectorConstruction, MakesPointsDirectionsAndCopies) {
  EXPECT_EQ(MakeAffine(1, 2, 3), (TAffineVector{1, 2, 3}));
  // Building an affine vector from a TVector drops the fourth component.
  EXPECT_EQ(MakeAffine(TVector{1, 2, 3, 4}), (TAffineVector{1, 2, 3}));
  EXPECT_EQ(MakeVector(1, 2, 3, 4), (TVector{1, 2, 3, 4}));
  // MakePoint and PointFromAffine set w to 1, while VectorFromAffine takes w from its second
  // argument.
  EXPECT_EQ(MakePoint(1, 2, 3), (TVector{1, 2, 3, 1}));
  EXPECT_EQ(PointFromAffine({1, 2, 3}), (TVector{1, 2, 3, 1}));
  EXPECT_EQ(VectorFromAffine({1, 2, 3}, 0), (TVector{1, 2, 3, 0}));
  TAffineVector a;
  MakeAffine(a, 4, 5, 6);
  // CopyAffine from a four-component source also drops w, overwriting the 4, 5, 6 set just before.
  CopyAffine(a, TVector{7, 8, 9, 10});
  EXPECT_EQ(a, (TAffineVector{7, 8, 9}));
  TVector v;
  MakeVector(v, 0, 0, 0, 0);
  CopyVector(v, {1, 2, 3, 4});
  EXPECT_EQ(v, (TVector{1, 2, 3, 4}));
}

TEST(VectorArithmetic, SumsDifferencesAndScaledSums) {
  EXPECT_EQ(Add(TAffineVector{1, 2, 3}, TAffineVector{10, 20, 30}), (TAffineVector{11, 22, 33}));
  EXPECT_EQ(Add(TVector{1, 2, 3, 4}, TVector{1, 1, 1, 1}), (TVector{2, 3, 4, 5}));
  EXPECT_EQ(Subtract(TVector{1, 2, 3, 4}, TVector{1, 1, 1, 1}), (TVector{0, 1, 2, 3}));
  TVector r;
  Subtract(TVector{5, 5, 5, 5}, TVector{1, 2, 3, 4}, r);
  EXPECT_EQ(r, (TVector{4, 3, 2, 1}));

  TAffineVector a = {1, 1, 1};
  AddInPlace(a, {1, 2, 3});
  SubtractInPlace(a, {0, 0, 1});
  EXPECT_EQ(a, (TAffineVector{2, 3, 3}));
  // (2,3,3) plus 2 times (1,0,-1), that is plus (2,0,-2), gives (4,3,1).
  AddScaled(a, {1, 0, -1}, 2);
  EXPECT_EQ(a, (TAffineVector{4, 3, 1}));

  TVector h = {1, 1, 1, 1};
  AddScaled(h, {1, 2, 3, 4}, 0.5f);
  EXPECT_EQ(h, (TVector{1.5f, 2, 2.5f, 3}));
  // With one factor, the first vector plus 2 times the second gives (1+2, 1+4, 1+6, 1+8); with two
  // factors, 2*(1,0,0) + 3*(0,1,0) gives (2,3,0).
  EXPECT_EQ(LinearCombination(TVector{1, 1, 1, 1}, TVector{1, 2, 3, 4}, 2), (TVector{3, 5, 7, 9}));
  EXPECT_EQ(LinearCombination(TAffineVector{1, 0, 0}, TAffineVector{0, 1, 0}, 2, 3), (TAffineVector{2, 3, 0}));

  const TAffineVector source[] = {{1, 2, 3}, {4, 5, 6}};
  TAffineVector dest[2];
  AddToArray(source, {1, 1, 1}, 2, dest);
  EXPECT_EQ(dest[1], (TAffineVector{5, 6, 7}));
}

TEST(VectorArithmetic, ProductsFollowTheRightHandRule) {
  EXPECT_EQ(CrossProduct(TAffineVector{1, 0, 0}, TAffineVector{0, 1, 0}), (TAffineVector{0, 0, 1}));
  // The homogeneous cross product ignores the w of 7 in both inputs and returns w 0.
  EXPECT_EQ(CrossProduct(TVector{0, 1, 0, 7}, TVector{0, 0, 1, 7}), (TVector{1, 0, 0, 0}));
  // The four-component dot product includes w: 1+2+3+4 = 10.
  EXPECT_EQ(DotProduct(TVector{1, 2, 3, 4}, TVector{1, 1, 1, 1}), 10);
  EXPECT_EQ(DotProduct(TAffineVector{1, 2, 3}, TAffineVector{4, 5, 6}), 32);
  // The result fits the point minus the origin dotted with the direction: (3,4,5)-(1,1,1) =
  // (2,3,4), and its y is 3.
  EXPECT_EQ(ProjectOnDirection({3, 4, 5}, {1, 1, 1}, {0, 1, 0}), 3);
}

TEST(VectorArithmetic, LerpScaleAndNegate) {
  EXPECT_EQ(Lerp(TAffineVector{0, 0, 0}, TAffineVector{2, 4, 6}, 0.5f), (TAffineVector{1, 2, 3}));
  const TVector a[] = {{0, 0, 0, 0}}, b[] = {{2, 4, 6, 8}};
  TVector lerped[1];
  // Interpolates the given count of pairs: 0 + 0.25*(2,4,6,8) = (0.5,1,1.5,2).
  LerpArray(a, b, 1, 0.25f, lerped);
  EXPECT_EQ(lerped[0], (TVector{0.5f, 1, 1.5f, 2}));
  const TAffineVector a3[] = {{0, 0, 0}}, b3[] = {{4, 4, 4}};
  TAffineVector lerped3[1];
  LerpArray(a3, b3, 1, 0.75f, lerped3);
  EXPECT_EQ(lerped3[0], (TAffineVector{3, 3, 3}));

  EXPECT_EQ(Scale(TAffineVector{1, 2, 3}, 2), (TAffineVector{2, 4, 6}));
  EXPECT_EQ(Scale(TVector{1, 2, 3, 4}, 2), (TVector{2, 4, 6, 8}));
  TVector v = {1, 2, 3, 4};
  ScaleInPlace(v, -1);
  EXPECT_EQ(v, (TVector{-1, -2, -3, -4}));
  // Multiplies component by component, so the zero factor clears w.
  ScaleComponents(v, {2, 2, 2, 0});
  EXPECT_EQ(v, (TVector{-2, -4, -6, 0}));
  TAffineVector a1 = {1, 2, 3};
  ScaleComponents(a1, {3, 2, 1});
  EXPECT_EQ(a1, (TAffineVector{3, 4, 3}));
  NegateVector(v);
  // Negating the w that was cleared to 0 gives -0.0f.
  EXPECT_EQ(v, (TVector{2, 4, 6, -0.0f}));
}

TEST(VectorLengths, LengthsAndDistances) {
  EXPECT_EQ(VectorLength(3, 4), 5);
  EXPECT_EQ(VectorLength(TAffineVector{2, 3, 6}), 7);
  // The length of a TVector ignores w: sqrt(4+9+36) = 7, and the squared lengths of both types are
  // 1+4+9 = 14.
  EXPECT_EQ(VectorLength(TVector{2, 3, 6, 100}), 7);
  EXPECT_EQ(SquaredLength(TAffineVector{1, 2, 3}), 14);
  EXPECT_EQ(SquaredLength(TVector{1, 2, 3, 4}), 14);
  // The difference (2,3,6) has length 7; the Manhattan distance sums |2|, |-5| and |6| to 13.
  EXPECT_EQ(Distance({1, 1, 1}, {3, 4, 7}), 7);
  EXPECT_EQ(SquaredDistance({1, 1, 1}, {3, 4, 7}), 49);
  EXPECT_EQ(ManhattanDistance({1, 1, 1}, {3, -4, 7}), 13);
}

TEST(VectorLengths, NormalisationKeepsZeroVectorsZero) {
  TAffineVector a = {3, 0, 4};
  NormalizeVectorInPlace(a);
  ExpectNear(a, {0.6f, 0, 0.8f});
  TVector h = {0, 5, 0, 1};
  NormalizeVectorInPlace(h);
  // Normalising a homogeneous vector uses x, y and z and sets w to 0, so (0,5,0,1) becomes
  // (0,1,0,0).
  EXPECT_EQ(h, (TVector{0, 1, 0, 0}));
  // Normalized on an affine vector returns a TVector with w 0.
  EXPECT_EQ(Normalized(TAffineVector{0, 0, 2}), (TVector{0, 0, 1, 0}));
  EXPECT_EQ(Normalized(TVector{2, 0, 0, 1}), (TVector{1, 0, 0, 0}));

  TAffineVector zero = {0, 0, 0};
  NormalizeVectorInPlace(zero);
  // A zero-length vector is left at zero rather than divided by its length.
  EXPECT_EQ(zero, (TAffineVector{0, 0, 0}));
  EXPECT_EQ(Normalized(TVector{0, 0, 0, 1}), (TVector{0, 0, 0, 0}));

  TAffineVector many[] = {{0, 0, 0}, {0, -2, 0}};
  NormalizeArray(many, 2);
  EXPECT_EQ(many[0], (TAffineVector{0, 0, 0}));
  EXPECT_EQ(many[1], (TAffineVector{0, -1, 0}));
}

TEST(VectorComparison, SameVectorComparesBitsIsNullVectorValues) {
  EXPECT_TRUE(SameVector(TAffineVector{1, 2, 3}, TAffineVector{1, 2, 3}));
  // SameVector compares bit patterns, so -0.0f differs from 0 and a NaN matches the same NaN.
  // IsNullVector compares values, so -0.0f counts as zero but 1e-30 does not.
  EXPECT_FALSE(SameVector(TAffineVector{0, 0, 0}, TAffineVector{-0.0f, 0, 0}));
  EXPECT_FALSE(SameVector(TVector{0, 0, 0, 0}, TVector{0, 0, 0, -0.0f}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(SameVector(TVector{nan, 0, 0, 0}, TVector{nan, 0, 0, 0}));
  EXPECT_TRUE(IsNullVector({-0.0f, 0, 0}));
  EXPECT_FALSE(IsNullVector({0, 1e-30f, 0}));
}

}  // namespace
