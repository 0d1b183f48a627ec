#pragma once
#include "model/geometry/Vec3.h"

// The orientation of three points P0, P1, P2: with a = P1 - P0, b = P2 - P0
// and c = a x b, a scalar s taken from c is compared with zero. Results:
// -1 (s < 0), +1 (s >= 0), 0 (s within the tolerance of zero), and 2 when
// c is exactly the zero vector (the points are collinear or coincide).
inline constexpr int OrientationCollinear = 2;

// Coordinate axes of a normal.
enum Axis : int { AxisX = 0, AxisY = 1, AxisZ = 2 };

// A vector's component on an axis.
inline float OnAxis(const Vec3& v, Axis axis) { return axis == AxisX ? v.X : axis == AxisY ? v.Y : v.Z; }

// The axis of the largest absolute component; a later axis wins only when
// strictly larger, so ties go to X before Y before Z (and the zero vector
// gives X).
Axis DominantAxis(const Vec3& n);

// s is the component of c on the axis.
int OrientationOnAxis(const Vec3& p0, const Vec3& p1, const Vec3& p2, Axis axis);
// s is cx + cy + cz.
int OrientationBySum(const Vec3& p0, const Vec3& p1, const Vec3& p2);

// The plane test's tolerance for a plane normal n: m starts as |nx|; ny, then
// nz, replaces it when non-zero and smaller; then at least 1.0; divided by 100.
double PlaneTolerance(const Vec3& n);
