#pragma once
#include "scene/base/VectorTypes.h"

// Construction, arithmetic, lengths and comparison of vectors. Each named
// quantity is computed at double precision and rounded to single once when
// stored. Results go to a return value or an out-parameter that may be the
// same object as an input.
namespace VectorGeometry {

// Construction and copying
TAffineVector MakeAffine(float x, float y, float z);
void MakeAffine(TAffineVector& v, float x, float y, float z);
// x, y and z of a homogeneous vector.
TAffineVector MakeAffine(const TVector& v);
TVector MakeVector(float x, float y, float z, float w);
void MakeVector(TVector& v, float x, float y, float z, float w);
TVector MakePoint(float x, float y, float z);
TVector PointFromAffine(const TAffineVector& v);
TVector VectorFromAffine(const TAffineVector& v, float w);
void CopyAffine(TAffineVector& dest, const TAffineVector& source);
void CopyAffine(TAffineVector& dest, const TVector& source);
void CopyVector(TVector& dest, const TVector& source);

// Sums and differences
TAffineVector Add(const TAffineVector& a, const TAffineVector& b);
TVector Add(const TVector& a, const TVector& b);
void AddInPlace(TAffineVector& v, const TAffineVector& delta);
void AddInPlace(TVector& v, const TVector& delta);
// dest[i] := source[i] + delta for n elements; dest may be source.
void AddToArray(const TAffineVector* source, const TAffineVector& delta, int n, TAffineVector* dest);
TAffineVector Subtract(const TAffineVector& a, const TAffineVector& b);
TVector Subtract(const TVector& a, const TVector& b);
void Subtract(const TVector& a, const TVector& b, TVector& result);
void SubtractInPlace(TAffineVector& v, const TAffineVector& delta);
void SubtractInPlace(TVector& v, const TVector& delta);

// v1 := v1 + v2·factor (3 or 4 components).
void AddScaled(TAffineVector& v1, const TAffineVector& v2, float factor);
void AddScaled(TVector& v1, const TVector& v2, float factor);
// f1·v1 + f2·v2.
TAffineVector LinearCombination(const TAffineVector& v1, const TAffineVector& v2, float f1, float f2);
// v1 + v2·f on all four components.
TVector LinearCombination(const TVector& v1, const TVector& v2, float f);

// Products
float DotProduct(const TAffineVector& a, const TAffineVector& b);
// Over all four components.
float DotProduct(const TVector& a, const TVector& b);
// (p − origin)·direction over x, y, z.
float ProjectOnDirection(const TAffineVector& p, const TAffineVector& origin, const TAffineVector& direction);
TAffineVector CrossProduct(const TAffineVector& a, const TAffineVector& b);
// x, y, z as the affine product; w = 0.
TVector CrossProduct(const TVector& a, const TVector& b);

// v1 + (v2 − v1)·t.
TAffineVector Lerp(const TAffineVector& v1, const TAffineVector& v2, float t);
void LerpArray(const TAffineVector* src1, const TAffineVector* src2, int n, float t, TAffineVector* dest);
void LerpArray(const TVector* src1, const TVector* src2, int n, float t, TVector* dest);

TAffineVector Scale(const TAffineVector& v, float factor);
TVector Scale(const TVector& v, float factor);
void ScaleInPlace(TVector& v, float factor);
// Component-wise product.
void ScaleComponents(TAffineVector& v, const TAffineVector& factors);
void ScaleComponents(TVector& v, const TVector& factors);
// All four components negated.
void NegateVector(TVector& v);

// Lengths and distances
float VectorLength(float x, float y);
float VectorLength(const TAffineVector& v);
// Over x, y, z.
float VectorLength(const TVector& v);
float SquaredLength(const TAffineVector& v);
float SquaredLength(const TVector& v);
// Divided by its length. A zero-length vector stays the zero vector instead
// of turning into infinities or NaN.
void NormalizeVectorInPlace(TAffineVector& v);
// x, y, z normalised, w set to 0.
void NormalizeVectorInPlace(TVector& v);
// The affine vector normalised, as a direction (w = 0).
TVector Normalized(const TAffineVector& v);
// x, y, z normalised, w = 0.
TVector Normalized(const TVector& v);
void NormalizeArray(TAffineVector* v, int n);
float Distance(const TAffineVector& a, const TAffineVector& b);
float SquaredDistance(const TAffineVector& a, const TAffineVector& b);
float ManhattanDistance(const TAffineVector& a, const TAffineVector& b);

// Bit-for-bit equality: 0 and −0 differ.
bool SameVector(const TAffineVector& a, const TAffineVector& b);
bool SameVector(const TVector& a, const TVector& b);
// x, y and z compare equal to 0 by value: −0 counts as 0.
bool IsNullVector(const TAffineVector& v);

}  // namespace VectorGeometry
