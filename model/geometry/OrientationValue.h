#pragma once
#include "model/geometry/Vec3.h"

// The orientation of three points P0, P1, P2: with a = P1 - P0, b = P2 - P0
// and c = a x b, a scalar s taken from c is compared with zero. Results:
// -1 (s < 0), +1 (s >= 0), 0 (s within the tolerance of zero), and 2 when
// c is exactly the zero vector (the points are collinear or coincide).
inline constexpr int OrientationCollinear = 2;

// Whether two orientation values put their points on different sides of a
// line, as the crossing tests read them. A value within the tolerance (0)
// is on neither side: a point that near the line makes no crossing by
// itself, else a convex face with a nearly straight corner would cross
// itself. Every other pair of different values differs, so a point exactly
// on the line (2) still tells from one on a side.
inline bool OnDifferentSides(int a, int b) { return a != b && a != 0 && b != 0; }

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
