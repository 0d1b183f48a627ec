#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Records.h"
#include "model/geometry/Vec3.h"

// Spherical polarity: the pole of a face plane with respect to the sphere of
// centre C and radius R, and the test for planes through the centre, which
// have no pole.

// The unnormalised normal (P1 - P0) x (P2 - P0) of the vertices numbered by
// the first three entries of the list (a face's vertex list or the work
// polygon of the ear clipping); the zero vector for a shorter list.
Vec3 HaromPontSik(const tAlakzat& solid, const std::vector<std::int32_t>& vertexNumbers);

// True when the plane of the face's first three vertices holds the centre,
// within max(m, 1) / 50 where m is the smallest non-zero component of the two
// difference vectors. Collinear first vertices (zero normal) and faces of
// fewer than three vertices count as holding it.
bool KozeppontLapSikjabanE(const tAlakzat& solid, int face, Vec3 center);

// The smallest absolute value among the non-zero components of two vectors;
// 0 when every component is zero.
float SmallestNonZeroComponent(Vec3 a, Vec3 b);

// A pole coordinate rounded to six decimals as Trunc(v / 1e-6 + 0.5) * 1e-6:
// the half is added before truncation toward zero, so -4 becomes -3.999999
// and -0.0000014 becomes 0. Rounded in floating point: no integer overflow
// for the huge poles of planes close to the centre.
float RoundPole(float v);

// The rounded pole of the plane through p0 with normal n. Empty when the
// pole would lie beyond the coordinate bound or is not a finite point (a
// plane so close to the centre that single precision cannot place it): such
// a face is listed like a plane through the centre.
std::optional<Vec3> PoleOfFacePlane(Vec3 n, Vec3 p0, Vec3 center, float radius);
