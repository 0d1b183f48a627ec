#pragma once
#include "scene/base/VectorTypes.h"

// Axis-aligned bounding box: min corner, then max corner.
struct TAABB {
  TAffineVector min{0, 0, 0};
  TAffineVector max{0, 0, 0};
};

// Each min component takes the other's when smaller, each max when larger.
void UnionBox(TAABB& box, const TAABB& other);
// max := (|x|, |y|, |z|), min := −max.
void BoxFromExtents(TAABB& box, const TAffineVector& extents);
// The box of the eight corners transformed by the matrix.
void TransformBox(TAABB& box, const TMatrix& m);
// Both corners multiplied component by component.
void ScaleBox(TAABB& box, const TAffineVector& factors);
// Widened to contain the point.
void IncludePoint(TAABB& box, const TAffineVector& point);
