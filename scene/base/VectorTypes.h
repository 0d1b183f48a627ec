#pragma once
#include <array>
#include <cstdint>

// The scene engine's vector and matrix types. Components are single-precision
// floats stored contiguously, so a vector or matrix can be handed to OpenGL
// as a plain array. Vectors are row vectors: a transformed vector is v·M,
// M1·M2 applies M1 first, and the translation sits in row 3.

// A point or direction in 3D: x, y, z.
using TAffineVector = std::array<float, 3>;
// Homogeneous vector x, y, z, w (w = 1 point, w = 0 direction); also a plane
// (a, b, c, d with a·x + b·y + c·z + d = 0) and an RGBA colour.
using TVector = std::array<float, 4>;
// Four rows, row 0 first; rows 0..2 are the X, Y, Z axes of a frame, row 3
// its translation (x, y, z, 1).
using TMatrix = std::array<TVector, 4>;

// A texture coordinate pair.
struct TTexPoint {
  float S = 0, T = 0;
  friend bool operator==(const TTexPoint&, const TTexPoint&) = default;
};

// A view volume: six normalised planes with their normals pointing inwards.
struct TFrustum {
  TVector pLeft, pTop, pRight, pBottom, pNear, pFar;
};

namespace VectorGeometry {

// Component indexes.
inline constexpr int X = 0, Y = 1, Z = 2, W = 3;

inline constexpr TMatrix IdentityHmgMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
inline constexpr TVector NullHmgPoint = {0, 0, 0, 1};
inline constexpr TVector NullHmgVector = {0, 0, 0, 0};
inline constexpr TVector XHmgVector = {1, 0, 0, 0};
inline constexpr TVector YHmgVector = {0, 1, 0, 0};
inline constexpr TVector ZHmgVector = {0, 0, 1, 0};

// Angle factors as single-precision values, and at double precision for the
// double-precision conversions.
inline constexpr float cPIdiv180 = 0.017453292f;
inline constexpr float c180divPI = 57.29578f;
inline constexpr double cPIdiv180Precise = 3.14159265358979323846 / 180.0;
inline constexpr double c180divPIPrecise = 180.0 / 3.14159265358979323846;
inline constexpr float cInv360 = 0.0027777778f;
inline constexpr float c180 = 180;
inline constexpr float c360 = 360;

// The smallest determinant or scale treated as non-zero.
inline constexpr float NearZero = 1e-40f;

// The code path of the routines: 1 for a vector instruction set, 0 for plain
// arithmetic. Only the plain path is built; the results are what bind.
inline constexpr std::uint8_t UseSIMD = 0;

}  // namespace VectorGeometry
