/*
 * Plane geometry for the spherical-polarity dual. It gives a face's normal from its first three
 * vertices and tests whether a point lies in the face's plane. It also gives the plane's pole: the
 * point on the perpendicular from the centre at distance r²/d, rounded to millionths.
 */
#include "constructions/core/DualisGeometria.h"

#include <algorithm>
#include <cmath>

Vektor3 HaromPontSik(const tAlakzat& alakzat, const std::vector<std::int32_t>& csucsSzamok) {
  // Vertex numbers are 1-based; fewer than three give the zero vector.
  if (csucsSzamok.size() < 3) return {};
  const auto pont = [&](std::size_t i) { return Pont(alakzat.Csucsok[static_cast<std::size_t>(csucsSzamok[i] - 1)]); };
  const Vektor3 p0 = pont(0);
  return Vektorialis(Kulonbseg(pont(1), p0), Kulonbseg(pont(2), p0));
}

bool KozeppontLapSikjabanE(const tAlakzat& alakzat, int lap, Vektor3 kozeppont) {
  const auto& csucsok = alakzat.Lapok[static_cast<std::size_t>(lap)].Csucsok;
  if (csucsok.size() < 3) return true;
  const auto pont = [&](std::size_t i) { return Pont(alakzat.Csucsok[static_cast<std::size_t>(csucsok[i] - 1)]); };
  const Vektor3 p0 = pont(0);
  const Vektor3 a = Kulonbseg(pont(1), p0);
  const Vektor3 b = Kulonbseg(pont(2), p0);
  const float m = LegkisebbNemNullaKomponens(a, b);
  const Vektor3 n = Vektorialis(a, b);
  // The tolerance follows the smallest non-zero edge component, at least 1: edges (2,0,0) and
  // (0,3,0) give 0.04.
  const float tures = static_cast<float>(std::max(m, 1.0f) / 50.0);
  return std::fabs(double(Skalaris(n, p0)) - Skalaris(n, kozeppont)) <= tures;
}

float PolusKerekites(float v) {
  // 0.0000027 becomes 2.7 + 0.5, truncated to 3, so 0.000003.
  const long double egyseg = 1e-6L;
  // Adding +0 turns the -0 of a small negative value into 0.
  return static_cast<float>(std::trunc(v / egyseg + 0.5L) * egyseg + 0.0L);
}

std::optional<Vektor3> DualisPolus(Vektor3 n, Vektor3 p0, Vektor3 c, float sugar) {
  const float d = Skalaris(n, p0);
  const double nc = double(n.x) * c.x + double(n.y) * c.y + double(n.z) * c.z;
  const double nn = double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z;
  const auto t = static_cast<float>((d - nc) / nn);
  const Vektor3 f{static_cast<float>(c.x + double(t) * n.x), static_cast<float>(c.y + double(t) * n.y),
                  static_cast<float>(c.z + double(t) * n.z)};
  const double fx = double(f.x) - c.x, fy = double(f.y) - c.y, fz = double(f.z) - c.z;
  const auto tav = static_cast<float>(std::sqrt(fx * fx + fy * fy + fz * fz));
  // Example: centre at the origin, plane z = 4, radius 2 gives t = 4, tav = 4, k = 1, arany = 0.25
  // and pole (0,0,1). A plane through the centre gives tav 0 and a NaN coordinate, which the
  // finiteness test below catches.
  const auto k = static_cast<float>(double(sugar) * sugar / tav);
  const double arany = double(k) / tav;
  const Vektor3 p{PolusKerekites(static_cast<float>(c.x + fx * arany)),
                  PolusKerekites(static_cast<float>(c.y + fy * arany)),
                  PolusKerekites(static_cast<float>(c.z + fz * arany))};
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
  return p;
}
