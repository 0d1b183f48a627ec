/*
 * Works out the orientation value of three points from their cross product, the dominant axis of a
 * normal, and the plane test's tolerance. Both orientation entry points build the difference
 * vectors a and b and c = a x b, pick a scalar s from c, and hand all four to OrientationOf.
 * OrientationOf compares s with zero within a tolerance scaled by the smallest non-zero difference
 * component. PlaneTolerance reuses the same scan on a normal.
 */
#include "model/geometry/OrientationValue.h"

#include <cmath>
#include <initializer_list>

#include "model/geometry/Tolerances.h"

namespace {

// m starts as the first value's magnitude; each later value replaces it when
// non-zero and smaller. A zero first value therefore keeps m at zero.
float SmallestNonZeroScan(std::initializer_list<float> values) {
  auto it = values.begin();
  // The list must not be empty; the callers pass six or three values.
  float m = std::fabs(*it);
  for (++it; it != values.end(); ++it) {
    const float v = std::fabs(*it);
    if (v < m && v != 0) m = v;
  }
  return m;
}

int OrientationOf(const Vec3& a, const Vec3& b, const Vec3& c, float s) {
  float m = SmallestNonZeroScan({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
  if (m < OrientationToleranceFloor) m = OrientationToleranceFloor;
  // Example: a = (0.5, 0, 0) and b = (0, 2, 0) give m = 0.5 and a tolerance of 0.005. Then |s| <=
  // 0.005 gives 0, or 2 when c is exactly zero, even if other components of c are not zero.
  if (WithinTolerance(s, 0, m / ToleranceDivisor)) return c.IsZero() ? OrientationCollinear : 0;
  return s < 0 ? -1 : 1;
}

}  // namespace

Axis DominantAxis(const Vec3& n) {
  float m = std::fabs(n.X);
  if (std::fabs(n.Y) > m) m = std::fabs(n.Y);
  if (std::fabs(n.Z) > m) m = std::fabs(n.Z);
  // Equal magnitudes resolve in X, Y, Z order.
  if (std::fabs(n.X) == m) return AxisX;
  if (std::fabs(n.Y) == m) return AxisY;
  return AxisZ;
}

int OrientationOnAxis(const Vec3& p0, const Vec3& p1, const Vec3& p2, Axis axis) {
  const Vec3 a = Sub(p1, p0), b = Sub(p2, p0), c = Cross(a, b);
  return OrientationOf(a, b, c, OnAxis(c, axis));
}

int OrientationBySum(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
  const Vec3 a = Sub(p1, p0), b = Sub(p2, p0), c = Cross(a, b);
  // The sum is taken in double and rounded to float once.
  const float s = static_cast<float>(static_cast<double>(c.X) + c.Y + c.Z);
  return OrientationOf(a, b, c, s);
}

double PlaneTolerance(const Vec3& n) {
  float m = SmallestNonZeroScan({n.X, n.Y, n.Z});
  if (m < PlaneToleranceFloor) m = PlaneToleranceFloor;
  return m / ToleranceDivisor;
}
