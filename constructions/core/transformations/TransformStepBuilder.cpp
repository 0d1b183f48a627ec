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
Point RowPoint(const TranszfmPontSor& row, const tAlakzat& source) {
  if (row.Csucs <= 0) return EditPoint(row);
  const tCsucs& v = VertexAt(source, row.Csucs);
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

double EdgeLength(const tAlakzat& source, int edge) {
  const tEl& e = source.Elek.at(static_cast<std::size_t>(edge - 1));
  const tCsucs& a = VertexAt(source, e.Csucs1);
  const tCsucs& b = VertexAt(source, e.Csucs2);
  return Distance(Point{a.X, a.Y, a.Z}, Point{b.X, b.Y, b.Z});
}

// Two rows differ when their coordinate edits, read as floats, differ somewhere.
bool Different(const TranszfmPontSor& a, const TranszfmPontSor& b) { return EditPoint(a) != EditPoint(b); }

tTranszformacio Step(int kind, int parameter, double amount, int element, const TranszfmOldal& oldal,
                     const tAlakzat& source, int points) {
  tTranszformacio t;
  t.Tipus = kind;
  t.Parameter = parameter;
  t.Mertek = static_cast<float>(amount);
  t.Elem = element;
  const std::array<Point*, 3> out{&t.Pont1, &t.Pont2, &t.Pont3};
  for (std::size_t i = 0; i < static_cast<std::size_t>(points); ++i) *out[i] = RowPoint(oldal.Pontok[i], source);
  return t;
}

TranszfmEpites Refused(const TranszfmUzenet& message, std::optional<double> extent = std::nullopt) {
  return {std::nullopt, message, extent};
}

TranszfmEpites Reflect(const TranszfmOldal& o, const tAlakzat& source) {
  const auto& p = o.Pontok;
  if (o.Opcio == OptionTwoOrThreePoints && !(Different(p[0], p[1]) && Different(p[1], p[2]) && Different(p[0], p[2])))
    return Refused(ThreeVerticesEqual);
  return {Step(TransformReflect, o.Opcio + 1, 0, o.ElemSzam, o, source, 3), std::nullopt, std::nullopt};
}

TranszfmEpites Translate(const TranszfmOldal& o, const tAlakzat& source) {
  if (o.Opcio == OptionTwoOrThreePoints && !Different(o.Pontok[0], o.Pontok[1])) return Refused(TwoVerticesEqual);
  std::optional<double> length;
  if (o.Opcio == OptionGivenElement) length = AsValueEdit(EdgeLength(source, o.ElemSzam));
  if (o.Opcio == OptionTwoOrThreePoints)
    length = AsValueEdit(Distance(o.Pontok[0].Koordinatak, o.Pontok[1].Koordinatak));
  const double extent = length.value_or(o.Ertek);
  if (extent == 0) return Refused(ZeroTranslation, length);
  return {Step(TransformTranslate, o.Opcio + 1, extent, o.ElemSzam, o, source, 2), std::nullopt, length};
}

TranszfmEpites Rotate(const TranszfmOldal& o, const tAlakzat& source) {
  if (o.Opcio == OptionTwoOrThreePoints && !Different(o.Pontok[0], o.Pontok[1])) return Refused(TwoVerticesEqual);
  if (o.Ertek == 0) return Refused(ZeroRotation);
  return {Step(TransformRotate, o.Opcio + 1, o.Ertek, o.ElemSzam, o, source, 2), std::nullopt, std::nullopt};
}

TranszfmEpites Scale(const TranszfmOldal& o, const tAlakzat& source) {
  if (o.Ertek == 0) return Refused(ZeroScale);
  const int parameter = (o.Opcio == OptionGivenCenter ? 21 : 11) + o.Irany;
  return {Step(TransformScale, parameter, o.Ertek, o.Pontok[0].Csucs, o, source, 1), std::nullopt, std::nullopt};
}

}  // namespace

std::optional<TranszfmUzenet> TransformOptionShortfall(int oldal, int option, const tAlakzat& source) {
  const std::size_t faces = source.Lapok.size(), edges = source.Elek.size(), vertices = source.Csucsok.size();
  switch (oldal) {
    case OldalTukrozes:
      if (option == OptionGivenElement && faces < 1) return NotEnoughFaces;
      if (option == OptionTwoOrThreePoints && vertices < 4) return NotEnoughVertices;
      break;
    case OldalEltolas:
    case OldalForgatas:
      if (option == OptionGivenElement && edges < 1) return NotEnoughEdges;
      if (option == OptionTwoOrThreePoints && vertices < 3) return NotEnoughVertices;
      break;
    case OldalNyujtas:
      if (option == OptionGivenCenter && vertices < 1) return NotEnoughVertices;
      break;
  }
  return std::nullopt;
}

TranszfmEpites BuildTransformStep(const TranszfmOldal& oldal, const tAlakzat& source) {
  switch (oldal.Oldal) {
    case OldalTukrozes: return Reflect(oldal, source);
    case OldalEltolas: return Translate(oldal, source);
    case OldalForgatas: return Rotate(oldal, source);
    case OldalNyujtas: return Scale(oldal, source);
  }
  return {};
}

int VertexAtPoint(const tAlakzat& source, const std::array<float, 3>& point) {
  for (std::size_t i = source.Csucsok.size(); i > 0; --i) {
    const tCsucs& v = source.Csucsok[i - 1];
    if (v.X == point[0] && v.Y == point[1] && v.Z == point[2]) return static_cast<int>(i);
  }
  return 0;
}
