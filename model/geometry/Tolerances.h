#pragma once
#include <cmath>

// Every tolerance of the geometric tests, in one place. Two values count as
// equal within a tolerance e when |a - b| <= e (never a strict comparison).

// Plane test: max(m, SikTuresAlsoHatar) / TuresOszto, m the smallest
// non-zero component of the plane's normal as the scan finds it.
inline constexpr float SikTuresAlsoHatar = 1.0f;
// Orientation of three points: max(m, IranyitasTuresAlsoHatar) / TuresOszto,
// m the smallest non-zero component of the two difference vectors.
inline constexpr float IranyitasTuresAlsoHatar = 0.1f;
inline constexpr double TuresOszto = 100.0;

// Identical vertices when merging: each coordinate within this.
inline constexpr double CsucsEgyezesTures = 1e-6;
// A bound coordinate keeps its constant within this; a coordinate is bound
// to a constant found within the wider one.
inline constexpr double KonstansMegtartasTures = 1e-6;
inline constexpr double KonstansKeresesTures = 1e-5;

// An animated value is at a start or end value within this.
inline constexpr double AnimVegTures = 0.005;

inline bool Kozel(double a, double b, double e) { return std::fabs(a - b) <= e; }
