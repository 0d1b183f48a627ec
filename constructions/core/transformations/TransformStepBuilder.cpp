/*
 * Turns the values read from a Transformations page into one stored step, and refuses a page whose
 * points coincide or whose amount is exactly zero. BuildTransformStep hands the page to its
 * builder. Each builder checks the page, then Step copies the kind, code, amount and element and
 * fills up to three points through RowPoint. Point equality and translation lengths are judged
 * from the coordinate edits, while a stored point comes from the source vertex whenever its row
 * names one.
 */
#include "constructions/core/transformations/TransformStepBuilder.h"

#include <cmath>

#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"

namespace {

using Point = std::array<float, 3>;

// A value as the two-decimal edits read it back after it was written (their
// text carries the locale's separator).
double AsValueEdit(double v) { return ParseNumber(FormatFixedLocal(v, 2)); }

// Narrowed to float, so two edits that differ only past single precision give the same point.
Point EditPoint(const TransformPointRow& row) {
  return {static_cast<float>(row.Coordinates[0]), static_cast<float>(row.Coordinates[1]),
          static_cast<float>(row.Coordinates[2])};
}

// The point a row stands for: the vertex's exact coordinates, or the typed ones.
Point RowPoint(const TransformPointRow& row, const tAlakzat& source) {
  // A vertex number of 0 or less means the typed coordinates; a positive number is a 1-based index
  // into the source's vertices.
  if (row.Vertex <= 0) return EditPoint(row);
  const tCsucs& v = VertexAt(source, row.Vertex);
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
  // Edge numbers are 1-based, and at() range-checks the index, so edge 0 or a number past the list
  // fails there instead of reading outside the list.
  const tEl& e = source.Elek.at(static_cast<std::size_t>(edge - 1));
  const tCsucs& a = VertexAt(source, e.Csucs1);
  const tCsucs& b = VertexAt(source, e.Csucs2);
  return Distance(Point{a.X, a.Y, a.Z}, Point{b.X, b.Y, b.Z});
}

// Two rows differ when their coordinate edits, read as floats, differ somewhere.
bool Different(const TransformPointRow& a, const TransformPointRow& b) { return EditPoint(a) != EditPoint(b); }

tTranszformacio Step(int kind, int parameter, double amount, int element, const TransformPage& page,
                     const tAlakzat& source, int points) {
  tTranszformacio t;
  t.Tipus = kind;
  t.Parameter = parameter;
  t.Mertek = static_cast<float>(amount);
  t.Elem = element;
  // Pointers to the three point fields let the loop fill the first `points` of them in order.
  // Callers pass 1 to 3, and the fields past `points` keep their default-constructed values.
  const std::array<Point*, 3> out{&t.Pont1, &t.Pont2, &t.Pont3};
  for (std::size_t i = 0; i < static_cast<std::size_t>(points); ++i) *out[i] = RowPoint(page.Points[i], source);
  return t;
}

// A refusal can carry the extent too, so a zero-length translation still reports the rounded
// length it computed.
TransformBuildResult Refused(const TransformMessage& message, std::optional<double> extent = std::nullopt) {
  return {std::nullopt, message, extent};
}

TransformBuildResult Reflect(const TransformPage& page, const tAlakzat& source) {
  const auto& p = page.Points;
  // Only the three-point option compares rows; the other options take the plane from the code or
  // from the face number.
  if (page.Option == OptionTwoOrThreePoints &&
      !(Different(p[0], p[1]) && Different(p[1], p[2]) && Different(p[0], p[2])))
    return Refused(ThreeVerticesEqual);
  // Option items 0..4 become codes 1..5, so OptionTwoOrThreePoints (4) gives code 5, the plane
  // through three points. All three rows are copied even when the code ignores them.
  return {Step(TransformReflect, page.Option + 1, 0, page.ElementNumber, page, source, 3), std::nullopt, std::nullopt};
}

TransformBuildResult Translate(const TransformPage& page, const tAlakzat& source) {
  if (page.Option == OptionTwoOrThreePoints && !Different(page.Points[0], page.Points[1]))
    return Refused(TwoVerticesEqual);
  std::optional<double> length;
  if (page.Option == OptionGivenElement) length = AsValueEdit(EdgeLength(source, page.ElementNumber));
  // The length comes from the rows' double coordinate edits, not from the vertices they name, and
  // is rounded as the edit would show it. For example, (0,0,0) and (1,1,0) give 1.41421…, which
  // becomes 1.41.
  if (page.Option == OptionTwoOrThreePoints)
    length = AsValueEdit(Distance(page.Points[0].Coordinates, page.Points[1].Coordinates));
  const double extent = length.value_or(page.Value);
  // Zero is tested after rounding, so an edge of length 0.004 shows 0.00 and is refused, with
  // Extent 0 returned.
  if (extent == 0) return Refused(ZeroTranslation, length);
  return {Step(TransformTranslate, page.Option + 1, extent, page.ElementNumber, page, source, 2), std::nullopt, length};
}

TransformBuildResult Rotate(const TransformPage& page, const tAlakzat& source) {
  if (page.Option == OptionTwoOrThreePoints && !Different(page.Points[0], page.Points[1]))
    return Refused(TwoVerticesEqual);
  // Only exactly 0 is refused; negative angles pass.
  if (page.Value == 0) return Refused(ZeroRotation);
  return {Step(TransformRotate, page.Option + 1, page.Value, page.ElementNumber, page, source, 2), std::nullopt,
          std::nullopt};
}

TransformBuildResult Scale(const TransformPage& page, const tAlakzat& source) {
  if (page.Value == 0) return Refused(ZeroScale);
  // The centre option gives the tens digit and Direction 0..6 the units digit 1..7. Scaling about
  // a point along X (Direction 4) gives 25, which the step code reads as centre 2 and axis row 5.
  const int parameter = (page.Option == OptionGivenCenter ? 21 : 11) + page.Direction;
  // The centre row's vertex number is stored as the step's element.
  return {Step(TransformScale, parameter, page.Value, page.Points[0].Vertex, page, source, 1), std::nullopt, std::nullopt};
}

}  // namespace

std::optional<TransformMessage> TransformOptionShortfall(int page, int option, const tAlakzat& source) {
  const std::size_t faces = source.Lapok.size(), edges = source.Elek.size(), vertices = source.Csucsok.size();
  // A page or option not listed here needs nothing and gives nullopt.
  switch (page) {
    case ReflectPage:
      if (option == OptionGivenElement && faces < 1) return NotEnoughFaces;
      if (option == OptionTwoOrThreePoints && vertices < 4) return NotEnoughVertices;
      break;
    case TranslatePage:
    case RotatePage:
      if (option == OptionGivenElement && edges < 1) return NotEnoughEdges;
      if (option == OptionTwoOrThreePoints && vertices < 3) return NotEnoughVertices;
      break;
    case ScalePage:
      if (option == OptionGivenCenter && vertices < 1) return NotEnoughVertices;
      break;
  }
  return std::nullopt;
}

TransformBuildResult BuildTransformStep(const TransformPage& page, const tAlakzat& source) {
  switch (page.Page) {
    case ReflectPage: return Reflect(page, source);
    case TranslatePage: return Translate(page, source);
    case RotatePage: return Rotate(page, source);
    case ScalePage: return Scale(page, source);
  }
  // An unknown page gives an empty result: no step and no warning.
  return {};
}

int VertexAtPoint(const tAlakzat& source, const std::array<float, 3>& point) {
  // Walking back from the last vertex makes the highest-numbered exact match win. The result is
  // 1-based, which leaves 0 free to mean no match.
  for (std::size_t i = source.Csucsok.size(); i > 0; --i) {
    const tCsucs& v = source.Csucsok[i - 1];
    if (v.X == point[0] && v.Y == point[1] && v.Z == point[2]) return static_cast<int>(i);
  }
  return 0;
}
