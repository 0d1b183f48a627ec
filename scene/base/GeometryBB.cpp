/*
 * Axis-aligned box operations that change the box in place; TransformBox uses IncludePoint to fold
 * in each transformed corner.
 */
#include "scene/base/GeometryBB.h"

#include <cmath>

#include "scene/base/MatrixMath.h"
#include "scene/base/VectorArithmetic.h"

void UnionBox(TAABB& box, const TAABB& other) {
  for (int i = 0; i < 3; ++i) {
    if (other.min[i] < box.min[i]) box.min[i] = other.min[i];
    if (other.max[i] > box.max[i]) box.max[i] = other.max[i];
  }
}

void BoxFromExtents(TAABB& box, const TAffineVector& extents) {
  for (int i = 0; i < 3; ++i) {
    box.max[i] = std::fabs(extents[i]);
    box.min[i] = -box.max[i];
  }
}

void TransformBox(TAABB& box, const TMatrix& m) {
  // A copy is needed because box is overwritten while corners are still being generated from it.
  const TAABB source = box;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the corner number choose min or max for x, y and z; e.g. corner 5 (binary
    // 101) is (max.x, min.y, max.z).
    const TAffineVector p = {(corner & 1) ? source.max[0] : source.min[0], (corner & 2) ? source.max[1] : source.min[1],
                             (corner & 4) ? source.max[2] : source.min[2]};
    const TAffineVector t = VectorGeometry::TransformVector(p, m);
    if (corner == 0) {
      box.min = t;
      box.max = t;
    } else {
      IncludePoint(box, t);
    }
  }
}

void ScaleBox(TAABB& box, const TAffineVector& factors) {
  // A negative factor reverses the order along that axis, so min can end above max.
  VectorGeometry::ScaleComponents(box.min, factors);
  VectorGeometry::ScaleComponents(box.max, factors);
}

void IncludePoint(TAABB& box, const TAffineVector& point) {
  for (int i = 0; i < 3; ++i) {
    if (point[i] < box.min[i]) box.min[i] = point[i];
    if (point[i] > box.max[i]) box.max[i] = point[i];
  }
}
