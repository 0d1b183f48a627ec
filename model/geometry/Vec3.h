#pragma once
#include <cmath>

// A point or vector of single-precision coordinates. Every quantity derived
// from them (difference, cross-product component, dot product, sum, length)
// is computed in double and rounded to float once, so results do not depend
// on how the compiler evaluates intermediate values.
struct Vec3 {
  float X = 0, Y = 0, Z = 0;
  bool operator==(const Vec3&) const = default;
  bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
};

inline Vec3 Sub(const Vec3& a, const Vec3& b) {
  return {static_cast<float>(static_cast<double>(a.X) - b.X), static_cast<float>(static_cast<double>(a.Y) - b.Y),
          static_cast<float>(static_cast<double>(a.Z) - b.Z)};
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {static_cast<float>(static_cast<double>(a.Y) * b.Z - static_cast<double>(a.Z) * b.Y),
          static_cast<float>(static_cast<double>(a.Z) * b.X - static_cast<double>(a.X) * b.Z),
          static_cast<float>(static_cast<double>(a.X) * b.Y - static_cast<double>(a.Y) * b.X)};
}

inline float Dot(const Vec3& a, const Vec3& b) {
  return static_cast<float>(static_cast<double>(a.X) * b.X + static_cast<double>(a.Y) * b.Y +
                            static_cast<double>(a.Z) * b.Z);
}

inline float Length(const Vec3& v) {
  return static_cast<float>(std::sqrt(static_cast<double>(v.X) * v.X + static_cast<double>(v.Y) * v.Y +
                                      static_cast<double>(v.Z) * v.Z));
}

// The normal of three points, (P1 - P0) x (P2 - P0), not normalised.
inline Vec3 TriangleNormal(const Vec3& p0, const Vec3& p1, const Vec3& p2) { return Cross(Sub(p1, p0), Sub(p2, p0)); }

// The vector divided by its length. The zero vector stays zero, and so does
// a vector whose length is not a finite single (an overflowed or NaN
// component): a normal is never NaN.
inline Vec3 Normalized(const Vec3& v) {
  const float len = Length(v);
  if (len == 0 || !std::isfinite(len)) return {};
  return {static_cast<float>(v.X / static_cast<double>(len)), static_cast<float>(v.Y / static_cast<double>(len)),
          static_cast<float>(v.Z / static_cast<double>(len))};
}
