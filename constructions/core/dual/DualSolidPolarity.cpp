/*
 * Computes face-plane normals, the test for a face plane through the centre, and the rounded pole
 * of a face plane. SmallestNonZeroComponent also sets the tolerance of the orientation tests.
 * PoleOfFacePlane returns empty when the rounded pole leaves the coordinate bound.
 */
#include "constructions/core/dual/DualSolidPolarity.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/VertexReading.h"
#include "platform/core/CoordinateBound.h"

Vec3 HaromPontSik(const tAlakzat& solid, const std::vector<std::int32_t>& vertexNumbers) {
  if (vertexNumbers.size() < 3) return {};
  return TriangleNormal(StoredVertex(solid, vertexNumbers[0]), StoredVertex(solid, vertexNumbers[1]),
                        StoredVertex(solid, vertexNumbers[2]));
}

bool KozeppontLapSikjabanE(const tAlakzat& solid, int face, Vec3 center) {
  const auto& vertices = solid.Lapok[static_cast<std::size_t>(face)].Csucsok;
  if (vertices.size() < 3) return true;
  const Vec3 p0 = StoredVertex(solid, vertices[0]);
  const Vec3 a = Sub(StoredVertex(solid, vertices[1]), p0);
  const Vec3 b = Sub(StoredVertex(solid, vertices[2]), p0);
  // The tolerance is compared with a distance scaled by the unnormalised |n|. For example, a = (2,
  // 0, 0) and b = (0, 3, 0) give m = 2, n = (0, 0, 6) and tolerance 0.04, so the centre's z may
  // differ from p0's by up to 0.04 / 6.
  const float m = SmallestNonZeroComponent(a, b);
  const Vec3 n = Cross(a, b);
  const float tolerance = static_cast<float>(std::max(m, 1.0f) / 50.0);
  return std::fabs(double(Dot(n, p0)) - Dot(n, center)) <= tolerance;
}

float SmallestNonZeroComponent(Vec3 a, Vec3 b) {
  float m = 0;
  for (float v : {a.X, a.Y, a.Z, b.X, b.Y, b.Z}) {
    const float abs = std::fabs(v);
    // m == 0 means nothing has been found yet, so the first non-zero component is taken and later
    // ones replace it only when smaller.
    if (abs != 0 && (m == 0 || abs < m)) m = abs;
  }
  return m;
}

float RoundPole(float v) {
  const long double unit = 1e-6L;
  // Adding +0 turns the -0 of a small negative value into 0.
  return static_cast<float>(std::trunc(v / unit + 0.5L) * unit + 0.0L);
}

std::optional<Vec3> PoleOfFacePlane(Vec3 n, Vec3 p0, Vec3 c, float radius) {
  // The foot f of the perpendicular from c to the plane n·x = d is c + t n, with t = (d − n·c) /
  // (n·n).
  const float d = Dot(n, p0);
  const double nc = double(n.X) * c.X + double(n.Y) * c.Y + double(n.Z) * c.Z;
  const double nn = double(n.X) * n.X + double(n.Y) * n.Y + double(n.Z) * n.Z;
  const auto t = static_cast<float>((d - nc) / nn);
  const Vec3 f{static_cast<float>(c.X + double(t) * n.X), static_cast<float>(c.Y + double(t) * n.Y),
               static_cast<float>(c.Z + double(t) * n.Z)};
  const double fx = double(f.X) - c.X, fy = double(f.Y) - c.Y, fz = double(f.Z) - c.Z;
  const auto distance = static_cast<float>(std::sqrt(fx * fx + fy * fy + fz * fz));
  // The pole lies on the ray from the centre through the foot, at distance R² / distance. For
  // example, R = 2 and distance 1 give k = 4 and ratio 4, so the pole is c + 4 (f − c).
  const auto k = static_cast<float>(double(radius) * radius / distance);
  const double ratio = double(k) / distance;
  const Vec3 p{RoundPole(static_cast<float>(c.X + fx * ratio)), RoundPole(static_cast<float>(c.Y + fy * ratio)),
               RoundPole(static_cast<float>(c.Z + fz * ratio))};
  if (!WithinCoordinateBound(p.X) || !WithinCoordinateBound(p.Y) || !WithinCoordinateBound(p.Z)) return std::nullopt;
  return p;
}
