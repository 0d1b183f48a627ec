#include "constructions/core/dual/DualSolidOrientation.h"

#include <cmath>

#include "constructions/core/dual/DualSolidPolarity.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/VertexReading.h"

namespace {

Vec3 ListPoint(const tAlakzat& solid, const std::vector<std::int32_t>& list, int i) {
  return StoredVertex(solid, AtPosition(list, i));
}

// The component of c on the axis where |n| is largest (ties: x, then y, then z).
float AxisComponent(Vec3 n, Vec3 c) {
  const float ax = std::fabs(n.X), ay = std::fabs(n.Y), az = std::fabs(n.Z);
  if (ax >= ay && ax >= az) return c.X;
  if (ay >= az) return c.Y;
  return c.Z;
}

// -1, 0, 1 or 2 from the cross product c of the differences a and b.
int TurnSign(Vec3 n, Vec3 a, Vec3 b, Vec3 c) {
  float m = SmallestNonZeroComponent(a, b);
  if (m < 0.1f) m = 0.1f;
  const float value = AxisComponent(n, c);
  if (std::fabs(double(value)) <= double(m) / 50.0) return c.IsZero() ? 2 : 0;
  return value >= 0 ? 1 : -1;
}

Vec3 Scaled1000(Vec3 a) {
  return {static_cast<float>(double(a.X) * 1000), static_cast<float>(double(a.Y) * 1000),
          static_cast<float>(double(a.Z) * 1000)};
}

// The cross product a x b multiplied by 1000, each component rounded once.
Vec3 Cross1000(Vec3 a, Vec3 b) {
  return {static_cast<float>((double(a.Y) * b.Z - double(a.Z) * b.Y) * 1000),
          static_cast<float>((double(a.Z) * b.X - double(a.X) * b.Z) * 1000),
          static_cast<float>((double(a.X) * b.Y - double(a.Y) * b.X) * 1000)};
}

// The turn of (p, q, r) for the ear test: unscaled differences, scaled cross product.
int EarOrientation(Vec3 n, Vec3 p, Vec3 q, Vec3 r) {
  const Vec3 a = Sub(q, p);
  const Vec3 b = Sub(r, p);
  return TurnSign(n, a, b, Cross1000(a, b));
}

}  // namespace

int DualisIranyitas(const tAlakzat& solid, const std::vector<std::int32_t>& list, int i0, int i1, int i2) {
  const Vec3 p0 = ListPoint(solid, list, i0);
  const Vec3 d1 = Scaled1000(Sub(ListPoint(solid, list, i1), p0));
  const Vec3 d2 = Scaled1000(Sub(ListPoint(solid, list, i2), p0));
  return TurnSign(HaromPontSik(solid, list), d1, d2, Cross(d1, d2));
}

bool PontHaromszogbenE(const tAlakzat& solid, const std::vector<std::int32_t>& w, int i0, int i1, int i2) {
  const Vec3 n = HaromPontSik(solid, w);
  const Vec3 a = ListPoint(solid, w, i0);
  const Vec3 b = ListPoint(solid, w, i1);
  const Vec3 t = ListPoint(solid, w, i2);
  const int length = static_cast<int>(w.size());
  for (int s = 1; s <= length - 3; ++s) {
    const Vec3 q = ListPoint(solid, w, i2 + s);
    int positive = 0, negative = 0, zero = 0;
    for (int e : {EarOrientation(n, a, b, q), EarOrientation(n, b, t, q), EarOrientation(n, t, a, q)}) {
      if (e > 0) ++positive;
      else if (e < 0) ++negative;
      else ++zero;
    }
    if (positive == 3 || negative == 3 || (zero == 1 && (positive == 2 || negative == 2))) return true;
  }
  return false;
}
