#pragma once
#include <cmath>

// The largest magnitude of a coordinate or of a named constant's value. Two
// differences of such coordinates stay within 2e18, so every component of
// their cross product (at most 8e36) and its length stay finite in single
// precision: every normal can be formed, and a project can always be saved.
inline constexpr double kMaxCoordinate = 1e18;

// False also for NaN.
inline bool WithinCoordinateBound(double value) { return std::fabs(value) <= kMaxCoordinate; }
