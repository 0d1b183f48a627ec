#pragma once
#include "model/Records.h"

// A point or direction in single precision. Each named quantity (difference,
// cross-product component, dot product) is formed in double and rounded to
// single once, so results do not depend on the optimiser.
struct Vektor3 {
  float x = 0, y = 0, z = 0;
};

inline Vektor3 Pont(const tCsucs& c) { return {c.X, c.Y, c.Z}; }

inline Vektor3 Kulonbseg(Vektor3 a, Vektor3 b) {
  return {static_cast<float>(double(a.x) - b.x), static_cast<float>(double(a.y) - b.y),
          static_cast<float>(double(a.z) - b.z)};
}

inline Vektor3 Vektorialis(Vektor3 a, Vektor3 b) {
  return {static_cast<float>(double(a.y) * b.z - double(a.z) * b.y),
          static_cast<float>(double(a.z) * b.x - double(a.x) * b.z),
          static_cast<float>(double(a.x) * b.y - double(a.y) * b.x)};
}

inline float Skalaris(Vektor3 a, Vektor3 b) {
  return static_cast<float>(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}

inline bool Nullvektor(Vektor3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }

// The smallest absolute value among the non-zero components of two vectors;
// 0 when every component is zero.
float LegkisebbNemNullaKomponens(Vektor3 a, Vektor3 b);
