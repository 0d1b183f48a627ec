/*
 * Provides the plane tests of view culling and sphere ray casting. FrustumFromMatrix builds six
 * normalised planes from a matrix's columns, and IsOutsideFrustum rejects a bounding sphere, or
 * the sphere around a box, when EvaluatePlane puts it wholly behind one of them. Sums and products
 * are taken at double precision and rounded to single once at the end. The ray and disc routines
 * work on the xyz parts of their vectors.
 */
#include "scene/base/PlaneGeometry.h"

#include <cmath>
#include <limits>

#include "scene/base/VectorArithmetic.h"

namespace VectorGeometry {
namespace {

float F(double v) { return static_cast<float>(v); }

TAffineVector Affine(const TVector& v) { return {v[X], v[Y], v[Z]}; }

// Column j of the matrix, gathered from m[0][j] to m[3][j].
TVector Column(const TMatrix& m, int j) { return {m[0][j], m[1][j], m[2][j], m[3][j]}; }

TVector NormalizedPlane(TVector plane) {
  NormalizePlane(plane);
  return plane;
}

TVector PointAlong(const TAffineVector& start, const TAffineVector& direction, float t) {
  TAffineVector p = start;
  AddScaled(p, direction, t);
  return PointFromAffine(p);
}

}  // namespace

void NormalizePlane(TVector& plane) {
  // The squared length at double precision: at single precision it
  // overflows for coefficients past 1e19 and vanishes below 1e-19.
  const double normalLength2 = static_cast<double>(plane[X]) * plane[X] + static_cast<double>(plane[Y]) * plane[Y] +
                               static_cast<double>(plane[Z]) * plane[Z];
  if (normalLength2 == 0) {
    plane = NullHmgVector;
    return;
  }
  const double inverseLength = 1 / std::sqrt(normalLength2);
  // The d coefficient is scaled too, so EvaluatePlane then gives the signed distance of a point
  // from the plane.
  for (float& c : plane) c = F(c * inverseLength);
}

float EvaluatePlane(const TVector& plane, const TAffineVector& point) {
  return F(static_cast<double>(plane[X]) * point[X] + static_cast<double>(plane[Y]) * point[Y] +
           static_cast<double>(plane[Z]) * point[Z] + plane[W]);
}

TFrustum FrustumFromMatrix(const TMatrix& m) {
  const TVector c0 = Column(m, 0), c1 = Column(m, 1), c2 = Column(m, 2), c3 = Column(m, 3);
  TFrustum f;
  // For the identity matrix c0 = (1,0,0,0) and c3 = (0,0,0,1), so the left plane is (1,0,0,1): x +
  // 1 ≥ 0 inside, the bound x ≥ −1.
  f.pLeft = NormalizedPlane(Add(c3, c0));
  f.pTop = NormalizedPlane(Subtract(c3, c1));
  f.pRight = NormalizedPlane(Subtract(c3, c0));
  f.pBottom = NormalizedPlane(Add(c3, c1));
  f.pNear = NormalizedPlane(Add(c3, c2));
  f.pFar = NormalizedPlane(Subtract(c3, c2));
  return f;
}

bool IsOutsideFrustum(const TAffineVector& centre, float radius, const TFrustum& frustum) {
  for (const TVector* plane :
       {&frustum.pLeft, &frustum.pTop, &frustum.pRight, &frustum.pBottom, &frustum.pNear, &frustum.pFar})
    if (EvaluatePlane(*plane, centre) < -radius) return true;
  return false;
}

bool IsOutsideFrustum(const TAffineVector& minCorner, const TAffineVector& maxCorner, const TFrustum& frustum) {
  const TAffineVector centre = Lerp(minCorner, maxCorner, 0.5f);
  // Half the diagonal encloses the box, so a box outside the volume can pass the test, but a box
  // partly inside is never rejected.
  return IsOutsideFrustum(centre, F(0.5 * Distance(minCorner, maxCorner)), frustum);
}

int RaySphereIntersections(const TVector& rayStart, const TVector& rayDirection, const TVector& centre, float radius,
                           TVector& intersection1, TVector& intersection2) {
  const TAffineVector start = Affine(rayStart), direction = Affine(rayDirection), c = Affine(centre);
  // p is then used as the ray parameter of the point `nearest`, and d2 compares the radius with
  // that point's distance from the centre.
  const float p = ProjectOnDirection(c, start, direction);
  TAffineVector nearest = start;
  AddScaled(nearest, direction, p);
  const float d2 = F(static_cast<double>(radius) * radius - SquaredDistance(c, nearest));
  if (d2 < 0) return 0;
  // A tangent ray touches once, counted only when the touching point lies ahead of the start.
  if (d2 == 0) {
    if (p <= 0) return 0;
    intersection1 = PointAlong(start, direction, p);
    return 1;
  }
  const float e = F(std::sqrt(static_cast<double>(d2)));
  // Start (0,0,0), direction (1,0,0), centre (5,0,0), radius 1: p = 5, e = 1, points at parameters
  // 4 and 6.
  if (p >= e) {
    intersection1 = PointAlong(start, direction, F(static_cast<double>(p) - e));
    intersection2 = PointAlong(start, direction, F(static_cast<double>(p) + e));
    return 2;
  }
  // The start lies inside or past the near side, so only the far point p + e can be ahead; if even
  // it is behind, the sphere lies behind the ray.
  const float exitParameter = F(static_cast<double>(p) + e);
  if (exitParameter < 0) return 0;
  intersection1 = PointAlong(start, direction, exitParameter);
  return 1;
}

float ApparentSphereRadius(float distance, float radius) {
  const float d2 = F(static_cast<double>(distance) * distance);
  const float r2 = F(static_cast<double>(radius) * radius);
  const float visible2 = F(static_cast<double>(d2) - r2);
  if (visible2 <= 0) return std::numeric_limits<float>::infinity();
  const float ir = F(std::sqrt(static_cast<double>(visible2)));
  // Distance 5, radius 3: visible2 = 16, ir = 4, tr = 18 / 8 = 2.25, result √(2.25² + 9) = 3.75.
  const float tr = F((static_cast<double>(d2) + r2 - static_cast<double>(ir) * ir) / (2.0 * ir));
  return F(std::sqrt(static_cast<double>(tr) * tr + r2));
}

}  // namespace VectorGeometry
