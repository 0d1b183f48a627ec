#pragma once
#include <cmath>
#include <cstdint>

// Rounding to the nearest whole number with halves going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), the rounding the controls and
// the grid use for colour mixing, proportional sizes and number conversion.
// Independent of the floating-point environment's current rounding mode.
inline double RoundHalfEvenValue(double value) {
  const double down = std::floor(value);
  const double diff = value - down;
  if (diff < 0.5) return down;
  if (diff > 0.5) return down + 1.0;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// The same as a 64-bit integer; the caller keeps the value in range.
inline std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(RoundHalfEvenValue(value));
}
