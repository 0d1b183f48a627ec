/*
 * Computes the header's vector operations on std::array vectors, with three file-local helpers
 * behind the length, normalisation and distance routines: a double-precision squared length over
 * the first three floats, an in-place normalisation built on it, and a squared distance. Most
 * routines widen each float to double, combine, and round back once through F. The plain Add,
 * Subtract, Scale and ScaleComponents work in float throughout. Each output component is written
 * only after the inputs it needs are read, so outputs may alias inputs.
 */
#include "scene/base/VectorArithmetic.h"

#include <cmath>
#include <cstring>

namespace VectorGeometry {
namespace {

// The single rounding step from a double intermediate to the stored float.
float F(double v) { return static_cast<float>(v); }

// Reads only indexes 0..2, so through data() it serves both vector types and leaves out w.
double SquaredLength3(const float* v) {
  const double x = v[0], y = v[1], z = v[2];
  return x * x + y * y + z * z;
}

// Divides x, y, z by their length; leaves a zero-length vector alone.
void Normalize3(float* v) {
  const double length = std::sqrt(SquaredLength3(v));
  // Exact zero only: any non-zero length divides, and a NaN length turns every component into NaN.
  if (length == 0) return;
  for (int i = 0; i < 3; ++i) v[i] = F(v[i] / length);
}

double SquaredDistance3(const TAffineVector& a, const TAffineVector& b) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    // Subtracted and squared in double: for points 1e20 apart, d·d = 1e40 would overflow a float,
    // yet Distance still returns 1e20.
    const double d = static_cast<double>(a[i]) - b[i];
    sum += d * d;
  }
  return sum;
}

}  // namespace

TAffineVector MakeAffine(float x, float y, float z) { return {x, y, z}; }
void MakeAffine(TAffineVector& v, float x, float y, float z) { v = {x, y, z}; }
// Drops w without dividing by it: {2,4,6,2} gives {2,4,6}, not {1,2,3}.
TAffineVector MakeAffine(const TVector& v) { return {v[X], v[Y], v[Z]}; }
TVector MakeVector(float x, float y, float z, float w) { return {x, y, z, w}; }
void MakeVector(TVector& v, float x, float y, float z, float w) { v = {x, y, z, w}; }
TVector MakePoint(float x, float y, float z) { return {x, y, z, 1}; }
TVector PointFromAffine(const TAffineVector& v) { return {v[X], v[Y], v[Z], 1}; }
TVector VectorFromAffine(const TAffineVector& v, float w) { return {v[X], v[Y], v[Z], w}; }
void CopyAffine(TAffineVector& dest, const TAffineVector& source) { dest = source; }
void CopyAffine(TAffineVector& dest, const TVector& source) { dest = {source[X], source[Y], source[Z]}; }
void CopyVector(TVector& dest, const TVector& source) { dest = source; }

TAffineVector Add(const TAffineVector& a, const TAffineVector& b) {
  return {a[X] + b[X], a[Y] + b[Y], a[Z] + b[Z]};
}

TVector Add(const TVector& a, const TVector& b) { return {a[X] + b[X], a[Y] + b[Y], a[Z] + b[Z], a[W] + b[W]}; }

void AddInPlace(TAffineVector& v, const TAffineVector& delta) { v = Add(v, delta); }
void AddInPlace(TVector& v, const TVector& delta) { v = Add(v, delta); }

// Each dest[i] reads only source[i], so dest may be source; n ≤ 0 writes nothing.
void AddToArray(const TAffineVector* source, const TAffineVector& delta, int n, TAffineVector* dest) {
  for (int i = 0; i < n; ++i) dest[i] = Add(source[i], delta);
}

TAffineVector Subtract(const TAffineVector& a, const TAffineVector& b) {
  return {a[X] - b[X], a[Y] - b[Y], a[Z] - b[Z]};
}

TVector Subtract(const TVector& a, const TVector& b) {
  return {a[X] - b[X], a[Y] - b[Y], a[Z] - b[Z], a[W] - b[W]};
}

void Subtract(const TVector& a, const TVector& b, TVector& result) { result = Subtract(a, b); }
void SubtractInPlace(TAffineVector& v, const TAffineVector& delta) { v = Subtract(v, delta); }
void SubtractInPlace(TVector& v, const TVector& delta) { v = Subtract(v, delta); }

void AddScaled(TAffineVector& v1, const TAffineVector& v2, float factor) {
  // v2[i]·factor and the sum are formed in double and rounded once; v1 may be v2, as only
  // component i is read and written.
  for (int i = 0; i < 3; ++i) v1[i] = F(v1[i] + static_cast<double>(v2[i]) * factor);
}

void AddScaled(TVector& v1, const TVector& v2, float factor) {
  for (int i = 0; i < 4; ++i) v1[i] = F(v1[i] + static_cast<double>(v2[i]) * factor);
}

TAffineVector LinearCombination(const TAffineVector& v1, const TAffineVector& v2, float f1, float f2) {
  TAffineVector r;
  for (int i = 0; i < 3; ++i) r[i] = F(static_cast<double>(f1) * v1[i] + static_cast<double>(f2) * v2[i]);
  return r;
}

TVector LinearCombination(const TVector& v1, const TVector& v2, float f) {
  TVector r = v1;
  AddScaled(r, v2, f);
  return r;
}

float DotProduct(const TAffineVector& a, const TAffineVector& b) {
  return F(static_cast<double>(a[X]) * b[X] + static_cast<double>(a[Y]) * b[Y] + static_cast<double>(a[Z]) * b[Z]);
}

float DotProduct(const TVector& a, const TVector& b) {
  return F(static_cast<double>(a[X]) * b[X] + static_cast<double>(a[Y]) * b[Y] + static_cast<double>(a[Z]) * b[Z] +
           static_cast<double>(a[W]) * b[W]);
}

float ProjectOnDirection(const TAffineVector& p, const TAffineVector& origin, const TAffineVector& direction) {
  double sum = 0;
  // Each difference and product is taken in double: p = (3,4,0), origin = (1,1,0), direction =
  // (1,0,0) gives 2.
  for (int i = 0; i < 3; ++i) sum += (static_cast<double>(p[i]) - origin[i]) * direction[i];
  return F(sum);
}

TAffineVector CrossProduct(const TAffineVector& a, const TAffineVector& b) {
  // Widened first so each difference of products, such as ay·bz − az·by, is formed in double and
  // rounded once by F.
  const double ax = a[X], ay = a[Y], az = a[Z];
  return {F(ay * b[Z] - az * b[Y]), F(az * b[X] - ax * b[Z]), F(ax * b[Y] - ay * b[X])};
}

TVector CrossProduct(const TVector& a, const TVector& b) {
  // Only x, y, z take part; both w values are ignored.
  const TAffineVector c = CrossProduct(TAffineVector{a[X], a[Y], a[Z]}, TAffineVector{b[X], b[Y], b[Z]});
  return {c[X], c[Y], c[Z], 0};
}

TAffineVector Lerp(const TAffineVector& v1, const TAffineVector& v2, float t) {
  TAffineVector r;
  // t is not clamped: t = 2 extrapolates to 2·v2 − v1.
  for (int i = 0; i < 3; ++i) r[i] = F(v1[i] + (static_cast<double>(v2[i]) - v1[i]) * t);
  return r;
}

void LerpArray(const TAffineVector* src1, const TAffineVector* src2, int n, float t, TAffineVector* dest) {
  for (int k = 0; k < n; ++k) dest[k] = Lerp(src1[k], src2[k], t);
}

void LerpArray(const TVector* src1, const TVector* src2, int n, float t, TVector* dest) {
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 4; ++i) dest[k][i] = F(src1[k][i] + (static_cast<double>(src2[k][i]) - src1[k][i]) * t);
}

TAffineVector Scale(const TAffineVector& v, float factor) {
  return {v[X] * factor, v[Y] * factor, v[Z] * factor};
}

TVector Scale(const TVector& v, float factor) { return {v[X] * factor, v[Y] * factor, v[Z] * factor, v[W] * factor}; }

void ScaleInPlace(TVector& v, float factor) { v = Scale(v, factor); }

void ScaleComponents(TAffineVector& v, const TAffineVector& factors) {
  for (int i = 0; i < 3; ++i) v[i] *= factors[i];
}

void ScaleComponents(TVector& v, const TVector& factors) {
  for (int i = 0; i < 4; ++i) v[i] *= factors[i];
}

void NegateVector(TVector& v) {
  for (float& c : v) c = -c;
}

float VectorLength(float x, float y) {
  // Squares are summed in double, so (3e20, 4e20) gives 5e20 instead of overflowing to infinity.
  return F(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float VectorLength(const TAffineVector& v) { return F(std::sqrt(SquaredLength3(v.data()))); }
// w is ignored: {3,4,0,7} has length 5.
float VectorLength(const TVector& v) { return F(std::sqrt(SquaredLength3(v.data()))); }
float SquaredLength(const TAffineVector& v) { return F(SquaredLength3(v.data())); }
float SquaredLength(const TVector& v) { return F(SquaredLength3(v.data())); }

void NormalizeVectorInPlace(TAffineVector& v) { Normalize3(v.data()); }

void NormalizeVectorInPlace(TVector& v) {
  Normalize3(v.data());
  // Set after normalising, so a zero-length input also ends as the null direction {0,0,0,0}.
  v[W] = 0;
}

TVector Normalized(const TAffineVector& v) {
  TVector r = {v[X], v[Y], v[Z], 0};
  Normalize3(r.data());
  return r;
}

TVector Normalized(const TVector& v) {
  TVector r = v;
  NormalizeVectorInPlace(r);
  return r;
}

void NormalizeArray(TAffineVector* v, int n) {
  // Zero vectors in the array stay zero; n ≤ 0 does nothing.
  for (int i = 0; i < n; ++i) Normalize3(v[i].data());
}

float Distance(const TAffineVector& a, const TAffineVector& b) { return F(std::sqrt(SquaredDistance3(a, b))); }
float SquaredDistance(const TAffineVector& a, const TAffineVector& b) { return F(SquaredDistance3(a, b)); }

float ManhattanDistance(const TAffineVector& a, const TAffineVector& b) {
  double sum = 0;
  // Sum of the per-axis |a − b|: from (0,0,0) to (1,−2,3) it gives 6.
  for (int i = 0; i < 3; ++i) sum += std::fabs(static_cast<double>(a[i]) - b[i]);
  return F(sum);
}

// Compares raw bytes, so two NaNs with identical bits count as the same even though NaN == NaN is
// false.
bool SameVector(const TAffineVector& a, const TAffineVector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameVector(const TVector& a, const TVector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool IsNullVector(const TAffineVector& v) { return v[X] == 0 && v[Y] == 0 && v[Z] == 0; }

}  // namespace VectorGeometry
