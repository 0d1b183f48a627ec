#pragma once
#include "scene/base/VectorTypes.h"

// 4×4 matrices for row vectors: v·M transforms v, M1·M2 applies M1 first,
// row 3 holds the translation.
namespace VectorGeometry {

// Identity with the diagonal set to the scale and row 3 to the offset.
TMatrix ScaleTranslateMatrix(const TAffineVector& scale, const TAffineVector& offset);
// Rotation about the axis through the origin. With row vectors, rotating
// (1, 0, 0) by +90° about Z gives (0, −1, 0). A zero-length axis gives the
// identity instead of NaN.
TMatrix RotationMatrix(const TAffineVector& axis, float angle);
TMatrix RotationMatrix(const TVector& axis, float angle);

TMatrix MultiplyMatrices(const TMatrix& m1, const TMatrix& m2);
// result may be m1 or m2.
void MultiplyMatrices(const TMatrix& m1, const TMatrix& m2, TMatrix& result);
// v·M on all four components.
TVector TransformVector(const TVector& v, const TMatrix& m);
// x·row0 + y·row1 + z·row2 + row3 on x, y, z.
TAffineVector TransformVector(const TAffineVector& v, const TMatrix& m);
// v rotated about the axis (v·RotationMatrix(axis, angle)); w unchanged.
TVector RotateAroundAxis(const TVector& v, const TAffineVector& axis, float angle);

float Determinant(const TMatrix& m);
// The transposed matrix of cofactors.
void AdjugateMatrix(TMatrix& m);
// All 16 elements multiplied.
void ScaleMatrix(TMatrix& m, float factor);
void TransposeMatrix(TMatrix& m);
// A matrix whose determinant is below NearZero in magnitude becomes the
// identity; no error is reported.
void InvertMatrix(TMatrix& m);
// Inverse of a rotation, uniform-scale and translation matrix; the identity
// when the scale is below NearZero.
void InvertRigidMatrix(const TMatrix& m, TMatrix& result);
// Rows 0 and 1 normalised, row 2 := row 0 × row 1, row 0 := row 1 × row 2,
// row 3 := (0, 0, 0, 1).
void OrthonormalizeMatrix(TMatrix& m);

}  // namespace VectorGeometry
