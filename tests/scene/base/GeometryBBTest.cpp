/*
 * Tests the axis-aligned box helpers. It covers building a box from half extents, growing it to
 * include points, union, per-axis scaling, and transforming a box by bounding its eight
 * transformed corners.
 */
#include "scene/base/GeometryBB.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scene/base/MatrixMath.h"
#include "scene/base/ScalarMath.h"

namespace {

void ExpectNear(const TAffineVector& a, const TAffineVector& b) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-5f) << i;
}

TEST(Boxes, FromExtentsIncludeUnionScale) {
  TAABB box;
  // The signs of the extents are ignored: -1 still gives -1 to 1 on x.
  BoxFromExtents(box, {-1, 2, -3});
  EXPECT_EQ(box.min, (TAffineVector{-1, -2, -3}));
  EXPECT_EQ(box.max, (TAffineVector{1, 2, 3}));

  const TAABB before = box;
  // A point already inside, even on a face, leaves the box unchanged.
  IncludePoint(box, {0.5f, -2, 3});
  EXPECT_EQ(box.min, before.min);
  EXPECT_EQ(box.max, before.max);
  IncludePoint(box, {5, -7, 0});
  EXPECT_EQ(box.min, (TAffineVector{-1, -7, -3}));
  EXPECT_EQ(box.max, (TAffineVector{5, 2, 3}));

  TAABB other{{-10, 0, 0}, {0, 0, 10}};
  UnionBox(box, other);
  EXPECT_EQ(box.min, (TAffineVector{-10, -7, -3}));
  EXPECT_EQ(box.max, (TAffineVector{5, 2, 10}));

  // Both corners are scaled per axis: -10 * 2 = -20 and 3 * 0.5 = 1.5.
  ScaleBox(box, {2, 1, 0.5f});
  EXPECT_EQ(box.min, (TAffineVector{-20, -7, -1.5f}));
  EXPECT_EQ(box.max, (TAffineVector{10, 2, 5}));
}

TEST(Boxes, TransformBoxBoundsTheEightTransformedCorners) {
  TAABB box{{-1, -1, -1}, {1, 1, 1}};
  TMatrix m = VectorGeometry::RotationMatrix(TAffineVector{0, 0, 1}, VectorGeometry::DegToRad(45.0f));
  m[3] = {10, 0, 0, 1};
  TransformBox(box, m);
  // Rotating the cube 45 degrees about z pushes its corners out to sqrt(2) on x and y, while z
  // stays within -1 to 1; row 3 then shifts x by 10.
  const float r = std::sqrt(2.0f);
  ExpectNear(box.min, {10 - r, -r, -1});
  ExpectNear(box.max, {10 + r, r, 1});
}

}  // namespace
