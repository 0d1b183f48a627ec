#include "constructions/core/dual/DualSolidFace.h"

#include <algorithm>

#include "constructions/core/dual/DualSolidOrientation.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"

namespace {

// Appends the triangle at positions i, i + 1, i + 2 of the work polygon, in
// boundary order for a '+' face and reversed for a '-' face.
void AddTriangle(tLap& lap, const std::vector<std::int32_t>& w, int i) {
  std::int32_t a = AtPosition(w, i);
  const std::int32_t b = AtPosition(w, i + 1);
  std::int32_t c = AtPosition(w, i + 2);
  if (lap.Elojel != '+') std::swap(a, c);
  tHaromszog h;
  h.Csucs1 = a;
  h.Csucs2 = b;
  h.Csucs3 = c;
  lap.Haromszogek.push_back(h);
}

bool SidesIntersect(const tAlakzat& d, const std::vector<std::int32_t>& l, int i, int j) {
  return DualisIranyitas(d, l, i, i + 1, j) != DualisIranyitas(d, l, i, i + 1, j + 1) &&
         DualisIranyitas(d, l, j, j + 1, i) != DualisIranyitas(d, l, j, j + 1, i + 1);
}

// Sides (i, i + 1), the last one closing the boundary; every pair of sides
// without a common vertex is tested.
bool SelfIntersecting(const tAlakzat& d, const std::vector<std::int32_t>& l) {
  const int k = static_cast<int>(l.size());
  for (int i = 0; i < k; ++i)
    for (int j = i + 2; j < k; ++j)
      if (!(i == 0 && j == k - 1) && SidesIntersect(d, l, i, j)) return true;
  return false;
}

}  // namespace

void AddDualFace(tAlakzat& dualis, const std::vector<std::int32_t>& csucsSzamok, TColor szin) {
  tLap lap;
  lap.Csucsok = csucsSzamok;
  lap.Szin = szin;
  lap.Konvex = 1;
  const auto& l = lap.Csucsok;
  const int k = static_cast<int>(l.size());
  const int e = ExtremePosition(dualis, l);
  const int ref = DualisIranyitas(dualis, l, e - 1, e, e + 1);
  lap.Elojel = ref >= 1 ? '+' : '-';

  bool kollinearis = false;
  for (int i = 0; i < k; ++i)
    if (DualisIranyitas(dualis, l, i, i + 1, i + 2) == 2) kollinearis = true;
  if (kollinearis) lap.Onmetszo = 1;

  if (!kollinearis && k > 3) {
    lap.Onmetszo = SelfIntersecting(dualis, l) ? 1 : 0;
    for (int i = 0; i < k; ++i)
      if (DualisIranyitas(dualis, l, i, i + 1, i + 2) != ref) lap.Konvex = 0;
    if (lap.Konvex == 0 && lap.Onmetszo == 0) ClipDualFaceEars(dualis, lap);
  }
  dualis.Lapok.push_back(std::move(lap));
}

void ClipDualFaceEars(tAlakzat& dualis, tLap& lap) {
  const auto& l = lap.Csucsok;
  const int k = static_cast<int>(l.size());
  const int e = ExtremePosition(dualis, l);
  std::vector<std::int32_t> w;
  w.reserve(l.size());
  const int lepes = DualisIranyitas(dualis, l, e, e - 1, e + 1) < 0 ? 1 : -1;
  for (int j = 0; j < k; ++j) w.push_back(AtPosition(l, e + lepes * j));

  int i = 0;
  int hibak = 0;
  while (w.size() >= 4) {
    ++hibak;
    if (DualisIranyitas(dualis, w, i, i + 1, i + 2) >= 0 && !PontHaromszogbenE(dualis, w, i, i + 1, i + 2)) {
      AddTriangle(lap, w, i);
      const int hossz = static_cast<int>(w.size());
      w.erase(w.begin() + (i == hossz - 1 ? 0 : i + 1));
      hibak = 0;
    }
    ++i;
    const int hossz = static_cast<int>(w.size());
    if (i >= hossz) i = 0;
    if (hibak > hossz) std::reverse(w.begin(), w.end());
    // No ear in either turning: a degenerate boundary that the face tests let
    // through. Stop instead of reversing for ever.
    if (hibak >= 2 * hossz) return;
  }
  AddTriangle(lap, w, i);
}
