#include "constructions/core/transformations/TransformStepBuilder.h"

#include <cmath>

#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"

namespace {

using Point = std::array<float, 3>;

// A value as the two-decimal edits read it back after it was written (their
// text carries the locale's separator).
double AsValueEdit(double v) { return ParseNumber(FormatFixedLocal(v, 2)); }

Point EditPoint(const TranszfmPontSor& row) {
  return {static_cast<float>(row.Koordinatak[0]), static_cast<float>(row.Koordinatak[1]),
          static_cast<float>(row.Koordinatak[2])};
}

// The point a row stands for: the vertex's exact coordinates, or the typed ones.
Point RowPoint(const TranszfmPontSor& row, const tAlakzat& forras) {
  if (row.Csucs <= 0) return EditPoint(row);
  const tCsucs& v = VertexAt(forras, row.Csucs);
  return {v.X, v.Y, v.Z};
}

double Distance(const Point& a, const Point& b) {
  double sum = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double d = static_cast<double>(b[i]) - a[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

double EdgeLength(const tAlakzat& forras, int edge) {
  const tEl& e = forras.Elek.at(static_cast<std::size_t>(edge - 1));
  const tCsucs& a = VertexAt(forras, e.Csucs1);
  const tCsucs& b = VertexAt(forras, e.Csucs2);
  return Distance(Point{a.X, a.Y, a.Z}, Point{b.X, b.Y, b.Z});
}

// Two rows differ when their coordinate edits, read as floats, differ somewhere.
bool Different(const TranszfmPontSor& a, const TranszfmPontSor& b) { return EditPoint(a) != EditPoint(b); }

tTranszformacio Step(int tipus, int parameter, double mertek, int elem, const TranszfmOldal& oldal,
                     const tAlakzat& forras, int points) {
  tTranszformacio t;
  t.Tipus = tipus;
  t.Parameter = parameter;
  t.Mertek = static_cast<float>(mertek);
  t.Elem = elem;
  const std::array<Point*, 3> out{&t.Pont1, &t.Pont2, &t.Pont3};
  for (std::size_t i = 0; i < static_cast<std::size_t>(points); ++i) *out[i] = RowPoint(oldal.Pontok[i], forras);
  return t;
}

TranszfmEpites Refused(const TranszfmUzenet& uzenet, std::optional<double> kiterjedes = std::nullopt) {
  return {std::nullopt, uzenet, kiterjedes};
}

TranszfmEpites Reflect(const TranszfmOldal& o, const tAlakzat& forras) {
  const auto& p = o.Pontok;
  if (o.Opcio == OpcioKetVagyHaromPont && !(Different(p[0], p[1]) && Different(p[1], p[2]) && Different(p[0], p[2])))
    return Refused(HaromCsucsEgyezik);
  return {Step(TrTukrozes, o.Opcio + 1, 0, o.ElemSzam, o, forras, 3), std::nullopt, std::nullopt};
}

TranszfmEpites Translate(const TranszfmOldal& o, const tAlakzat& forras) {
  if (o.Opcio == OpcioKetVagyHaromPont && !Different(o.Pontok[0], o.Pontok[1])) return Refused(KetCsucsEgyezik);
  std::optional<double> length;
  if (o.Opcio == OpcioMegadottElem) length = AsValueEdit(EdgeLength(forras, o.ElemSzam));
  if (o.Opcio == OpcioKetVagyHaromPont)
    length = AsValueEdit(Distance(o.Pontok[0].Koordinatak, o.Pontok[1].Koordinatak));
  const double extent = length.value_or(o.Ertek);
  if (extent == 0) return Refused(EltolasNulla, length);
  return {Step(TrEltolas, o.Opcio + 1, extent, o.ElemSzam, o, forras, 2), std::nullopt, length};
}

TranszfmEpites Rotate(const TranszfmOldal& o, const tAlakzat& forras) {
  if (o.Opcio == OpcioKetVagyHaromPont && !Different(o.Pontok[0], o.Pontok[1])) return Refused(KetCsucsEgyezik);
  if (o.Ertek == 0) return Refused(ForgatasNulla);
  return {Step(TrForgatas, o.Opcio + 1, o.Ertek, o.ElemSzam, o, forras, 2), std::nullopt, std::nullopt};
}

TranszfmEpites Scale(const TranszfmOldal& o, const tAlakzat& forras) {
  if (o.Ertek == 0) return Refused(NyujtasNulla);
  const int parameter = (o.Opcio == OpcioMegadottKozeppont ? 21 : 11) + o.Irany;
  return {Step(TrNagyitas, parameter, o.Ertek, o.Pontok[0].Csucs, o, forras, 1), std::nullopt, std::nullopt};
}

}  // namespace

std::optional<TranszfmUzenet> TransformOptionShortfall(int oldal, int opcio, const tAlakzat& forras) {
  const std::size_t faces = forras.Lapok.size(), edges = forras.Elek.size(), vertices = forras.Csucsok.size();
  switch (oldal) {
    case OldalTukrozes:
      if (opcio == OpcioMegadottElem && faces < 1) return NincsElegLap;
      if (opcio == OpcioKetVagyHaromPont && vertices < 4) return NincsElegCsucs;
      break;
    case OldalEltolas:
    case OldalForgatas:
      if (opcio == OpcioMegadottElem && edges < 1) return NincsElegEl;
      if (opcio == OpcioKetVagyHaromPont && vertices < 3) return NincsElegCsucs;
      break;
    case OldalNyujtas:
      if (opcio == OpcioMegadottKozeppont && vertices < 1) return NincsElegCsucs;
      break;
  }
  return std::nullopt;
}

TranszfmEpites BuildTransformStep(const TranszfmOldal& oldal, const tAlakzat& forras) {
  switch (oldal.Oldal) {
    case OldalTukrozes: return Reflect(oldal, forras);
    case OldalEltolas: return Translate(oldal, forras);
    case OldalForgatas: return Rotate(oldal, forras);
    case OldalNyujtas: return Scale(oldal, forras);
  }
  return {};
}

int VertexAtPoint(const tAlakzat& forras, const std::array<float, 3>& pont) {
  for (std::size_t i = forras.Csucsok.size(); i > 0; --i) {
    const tCsucs& v = forras.Csucsok[i - 1];
    if (v.X == pont[0] && v.Y == pont[1] && v.Z == pont[2]) return static_cast<int>(i);
  }
  return 0;
}
