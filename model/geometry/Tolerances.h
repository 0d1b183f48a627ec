#pragma once
#include <cmath>

// Every tolerance of the geometric tests, in one place. Two values count as
// equal within a tolerance e when |a - b| <= e (never a strict comparison).

// Plane test: max(m, PlaneToleranceFloor) / ToleranceDivisor, m the smallest
// non-zero component of the plane's normal as the scan finds it.
inline constexpr float PlaneToleranceFloor = 1.0f;
// Orientation of three points: max(m, OrientationToleranceFloor) / ToleranceDivisor,
// m the smallest non-zero component of the two difference vectors.
inline constexpr float OrientationToleranceFloor = 0.1f;
inline constexpr double ToleranceDivisor = 100.0;

// Identical vertices when merging: each coordinate within this.
inline constexpr double VertexMatchTolerance = 1e-6;
// A bound coordinate keeps its constant within this; a coordinate is bound
// to a constant found within the wider one.
inline constexpr double ConstantKeepTolerance = 1e-6;
inline constexpr double ConstantSearchTolerance = 1e-5;

// An animated value is at a start or end value within this.
inline constexpr double AnimationEndTolerance = 0.005;

inline bool WithinTolerance(double a, double b, double e) { return std::fabs(a - b) <= e; }
