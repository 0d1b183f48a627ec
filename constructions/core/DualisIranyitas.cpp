#include "constructions/core/DualisIranyitas.h"

#include <cmath>

#include "constructions/core/DualisGeometria.h"
#include "constructions/core/Vektor3.h"

namespace {

std::size_t Ciklikus(int i, std::size_t hossz) {
  const auto h = static_cast<long long>(hossz);
  return static_cast<std::size_t>(((i % h) + h) % h);
}

Vektor3 ListaPont(const tAlakzat& alakzat, const std::vector<std::int32_t>& lista, int i) {
  return Pont(alakzat.Csucsok[static_cast<std::size_t>(lista[Ciklikus(i, lista.size())] - 1)]);
}

// The component of c on the axis where |n| is largest (ties: x, then y, then z).
float TengelyKomponens(Vektor3 n, Vektor3 c) {
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  if (ax >= ay && ax >= az) return c.x;
  if (ay >= az) return c.y;
  return c.z;
}

// -1, 0, 1 or 2 from the cross product c of the differences a and b.
int Irany(Vektor3 n, Vektor3 a, Vektor3 b, Vektor3 c) {
  float m = LegkisebbNemNullaKomponens(a, b);
  if (m < 0.1f) m = 0.1f;
  const float ertek = TengelyKomponens(n, c);
  if (std::fabs(double(ertek)) <= double(m) / 50.0) return Nullvektor(c) ? 2 : 0;
  return ertek >= 0 ? 1 : -1;
}

Vektor3 Szorzat1000(Vektor3 a) {
  return {static_cast<float>(double(a.x) * 1000), static_cast<float>(double(a.y) * 1000),
          static_cast<float>(double(a.z) * 1000)};
}

// The cross product a x b multiplied by 1000, each component rounded once.
Vektor3 Vektorialis1000(Vektor3 a, Vektor3 b) {
  return {static_cast<float>((double(a.y) * b.z - double(a.z) * b.y) * 1000),
          static_cast<float>((double(a.z) * b.x - double(a.x) * b.z) * 1000),
          static_cast<float>((double(a.x) * b.y - double(a.y) * b.x) * 1000)};
}

// The turn of (p, q, r) for the ear test: unscaled differences, scaled cross product.
int EarIrany(Vektor3 n, Vektor3 p, Vektor3 q, Vektor3 r) {
  const Vektor3 a = Kulonbseg(q, p);
  const Vektor3 b = Kulonbseg(r, p);
  return Irany(n, a, b, Vektorialis1000(a, b));
}

}  // namespace

int DualisIranyitas(const tAlakzat& alakzat, const std::vector<std::int32_t>& lista, int i0, int i1, int i2) {
  const Vektor3 p0 = ListaPont(alakzat, lista, i0);
  const Vektor3 d1 = Szorzat1000(Kulonbseg(ListaPont(alakzat, lista, i1), p0));
  const Vektor3 d2 = Szorzat1000(Kulonbseg(ListaPont(alakzat, lista, i2), p0));
  return Irany(HaromPontSik(alakzat, lista), d1, d2, Vektorialis(d1, d2));
}

bool PontHaromszogbenE(const tAlakzat& alakzat, const std::vector<std::int32_t>& w, int i0, int i1, int i2) {
  const Vektor3 n = HaromPontSik(alakzat, w);
  const Vektor3 a = ListaPont(alakzat, w, i0);
  const Vektor3 b = ListaPont(alakzat, w, i1);
  const Vektor3 t = ListaPont(alakzat, w, i2);
  const int hossz = static_cast<int>(w.size());
  for (int s = 1; s <= hossz - 3; ++s) {
    const Vektor3 q = ListaPont(alakzat, w, i2 + s);
    int pozitiv = 0, negativ = 0, nulla = 0;
    for (int e : {EarIrany(n, a, b, q), EarIrany(n, b, t, q), EarIrany(n, t, a, q)}) {
      if (e > 0) ++pozitiv;
      else if (e < 0) ++negativ;
      else ++nulla;
    }
    if (pozitiv == 3 || negativ == 3 || (nulla == 1 && (pozitiv == 2 || negativ == 2))) return true;
  }
  return false;
}
