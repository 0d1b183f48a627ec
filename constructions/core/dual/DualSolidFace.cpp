#include "constructions/core/dual/DualSolidFace.h"

#include <algorithm>

#include "constructions/core/dual/DualSolidOrientation.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"

namespace {

// Appends the triangle at positions i, i + 1, i + 2 of the work polygon, in
// boundary order for a '+' face and reversed for a '-' face.
void AddTriangle(tLap& face, const std::vector<std::int32_t>& w, int i) {
  std::int32_t a = AtPosition(w, i);
  const std::int32_t b = AtPosition(w, i + 1);
  std::int32_t c = AtPosition(w, i + 2);
  if (face.Elojel != '+') std::swap(a, c);
  tHaromszog h;
  h.Csucs1 = a;
  h.Csucs2 = b;
  h.Csucs3 = c;
  face.Haromszogek.push_back(h);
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

void AddDualFace(tAlakzat& dual, const std::vector<std::int32_t>& vertexNumbers, TColor color) {
  tLap face;
  face.Csucsok = vertexNumbers;
  face.Szin = color;
  face.Konvex = 1;
  const auto& l = face.Csucsok;
  const int k = static_cast<int>(l.size());
  const int e = ExtremePosition(dual, l);
  const int ref = DualisIranyitas(dual, l, e - 1, e, e + 1);
  face.Elojel = ref >= 1 ? '+' : '-';

  bool collinear = false;
  for (int i = 0; i < k; ++i)
    if (DualisIranyitas(dual, l, i, i + 1, i + 2) == 2) collinear = true;
  if (collinear) face.Onmetszo = 1;

  if (!collinear && k > 3) {
    face.Onmetszo = SelfIntersecting(dual, l) ? 1 : 0;
    for (int i = 0; i < k; ++i)
      if (DualisIranyitas(dual, l, i, i + 1, i + 2) != ref) face.Konvex = 0;
    if (face.Konvex == 0 && face.Onmetszo == 0) ClipDualFaceEars(dual, face);
  }
  dual.Lapok.push_back(std::move(face));
}

void ClipDualFaceEars(tAlakzat& dual, tLap& face) {
  const auto& l = face.Csucsok;
  const int k = static_cast<int>(l.size());
  const int e = ExtremePosition(dual, l);
  std::vector<std::int32_t> w;
  w.reserve(l.size());
  const int step = DualisIranyitas(dual, l, e, e - 1, e + 1) < 0 ? 1 : -1;
  for (int j = 0; j < k; ++j) w.push_back(AtPosition(l, e + step * j));

  int i = 0;
  int errors = 0;
  while (w.size() >= 4) {
    ++errors;
    if (DualisIranyitas(dual, w, i, i + 1, i + 2) >= 0 && !PontHaromszogbenE(dual, w, i, i + 1, i + 2)) {
      AddTriangle(face, w, i);
      const int length = static_cast<int>(w.size());
      w.erase(w.begin() + (i == length - 1 ? 0 : i + 1));
      errors = 0;
    }
    ++i;
    const int length = static_cast<int>(w.size());
    if (i >= length) i = 0;
    if (errors > length) std::reverse(w.begin(), w.end());
    // No ear in either turning: a degenerate boundary that the face tests let
    // through. Stop instead of reversing for ever.
    if (errors >= 2 * length) return;
  }
  AddTriangle(face, w, i);
}
