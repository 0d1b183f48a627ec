/*
 * Moves the vertices of a solid's working copy as one transformation step prescribes.
 * ApplyTransformStep picks a reflect, translate, rotate or scale routine from Tipus, and each
 * routine switches on the Parameter code. Element numbers are 1-based and resolved against the
 * working copy, so a step sees the vertices as earlier steps left them. Every routine returns
 * false before touching any vertex when its code or element number cannot be used.
 */
#include "constructions/core/transformations/TransformSteps.h"

#include <array>
#include <optional>

#include "constructions/core/transformations/AxisRotation.h"
#include "model/geometry/Predicates.h"

namespace {

Vec3 Point(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
Vec3 Point(const tCsucs& v) { return {v.X, v.Y, v.Z}; }

const tCsucs* VertexNumbered(const tAlakzat& work, std::int32_t number) {
  // Numbers out of range, including 0 and negatives, give null instead of an index, which lets
  // callers turn a bad element into a false result.
  if (number < 1 || static_cast<std::size_t>(number) > work.Csucsok.size()) return nullptr;
  return &work.Csucsok[static_cast<std::size_t>(number - 1)];
}

// The two end points of edge `number` of the working copy.
std::optional<std::array<Vec3, 2>> EdgeEnds(const tAlakzat& work, std::int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > work.Elek.size()) return std::nullopt;
  const tEl& edge = work.Elek[static_cast<std::size_t>(number - 1)];
  const tCsucs* a = VertexNumbered(work, edge.Csucs1);
  const tCsucs* b = VertexNumbered(work, edge.Csucs2);
  // An edge whose end number points past the vertex list also counts as missing.
  if (!a || !b) return std::nullopt;
  return std::array<Vec3, 2>{Point(*a), Point(*b)};
}

void Negate(std::vector<tCsucs>& vertices, float tCsucs::* coordinate) {
  // The product is formed in double and narrowed back to float.
  for (tCsucs& v : vertices) v.*coordinate = static_cast<float>(v.*coordinate * -1.0);
}

// Mirrors every vertex in the plane n.X = d: P' = 2Q - P with
// Q = P + t n, t = (d - n.P) / (n.n). A zero normal mirrors nothing.
bool Mirror(std::vector<tCsucs>& vertices, const Vec3& n, float d) {
  const double nn = static_cast<double>(n.X) * n.X + static_cast<double>(n.Y) * n.Y + static_cast<double>(n.Z) * n.Z;
  // A zero normal comes from collinear points in the three-point case; returning before the loop
  // leaves every vertex unchanged.
  if (nn == 0) return false;
  for (tCsucs& v : vertices) {
    // Example: the plane z = 1 given as n = (0,0,2), d = 2. For P = (0,0,3), t = (2 - 6) / 4 = -1,
    // Q = (0,0,1) and P' = (0,0,-1).
    const double t = (static_cast<double>(d) - Dot(n, Point(v))) / nn;
    v.X = static_cast<float>(2 * (v.X + t * n.X) - v.X);
    v.Y = static_cast<float>(2 * (v.Y + t * n.Y) - v.Y);
    v.Z = static_cast<float>(2 * (v.Z + t * n.Z) - v.Z);
  }
  return true;
}

bool Reflect(const ProjectState& state, int solid, tAlakzat& work, const tTranszformacio& step) {
  switch (step.Parameter) {
    // Mirroring in a coordinate plane only flips the sign of the coordinate normal to that plane:
    // Z for XY, X for YZ, Y for XZ.
    case 1: Negate(work.Csucsok, &tCsucs::Z); return true;
    case 2: Negate(work.Csucsok, &tCsucs::X); return true;
    case 3: Negate(work.Csucsok, &tCsucs::Y); return true;
    case 4: {
      const std::int32_t face = step.Elem;
      if (face < 1 || static_cast<std::size_t>(face) > work.Lapok.size()) return false;
      const auto& list = work.Lapok[static_cast<std::size_t>(face - 1)].Csucsok;
      const tCsucs* first = list.empty() ? nullptr : VertexNumbered(work, list[0]);
      if (!first) return false;
      // FaceNormal takes a 0-based face index, hence face - 1; d puts the plane through the face's
      // first vertex.
      const Vec3 n = FaceNormal(state, solid, face - 1);
      return Mirror(work.Csucsok, n, Dot(n, Point(*first)));
    }
    case 5: {
      const Vec3 p1 = Point(step.Pont1);
      // The normal is (P2 - P1) × (P3 - P1). Its length does not matter, because Mirror divides by
      // n·n.
      const Vec3 n = Cross(Sub(Point(step.Pont2), p1), Sub(Point(step.Pont3), p1));
      return Mirror(work.Csucsok, n, Dot(n, p1));
    }
  }
  return false;
}

bool Translate(tAlakzat& work, const tTranszformacio& step) {
  const float m = step.Mertek;
  switch (step.Parameter) {
    case 1: TranslateVertices(work.Csucsok, {m, 0, 0}); return true;
    case 2: TranslateVertices(work.Csucsok, {0, m, 0}); return true;
    case 3: TranslateVertices(work.Csucsok, {0, 0, m}); return true;
    case 4: {
      const auto ends = EdgeEnds(work, step.Elem);
      if (!ends) return false;
      // The shift runs from the edge's first end to its second, so swapping the edge's ends
      // reverses the direction.
      TranslateVertices(work.Csucsok, Sub((*ends)[1], (*ends)[0]));
      return true;
    }
    case 5: TranslateVertices(work.Csucsok, Sub(Point(step.Pont2), Point(step.Pont1))); return true;
  }
  return false;
}

bool Rotate(tAlakzat& work, const tTranszformacio& step) {
  switch (step.Parameter) {
    case 1: RotateAboutAxis(work.Csucsok, RotationAxis::X, RotationInDegrees(step.Mertek)); return true;
    case 2: RotateAboutAxis(work.Csucsok, RotationAxis::Y, RotationInDegrees(step.Mertek)); return true;
    case 3: RotateAboutAxis(work.Csucsok, RotationAxis::Z, RotationInDegrees(step.Mertek)); return true;
    case 4: {
      const auto ends = EdgeEnds(work, step.Elem);
      if (!ends) return false;
      RotateAboutLine(work.Csucsok, (*ends)[0], (*ends)[1], step.Mertek);
      return true;
    }
    case 5:
      RotateAboutLine(work.Csucsok, Point(step.Pont1), Point(step.Pont2), step.Mertek);
      return true;
  }
  return false;
}

// Which coordinates a scale code multiplies: X, Y, Z.
std::optional<std::array<bool, 3>> ScaledAxes(int direction) {
  // The rows follow direction codes 1..7: XYZ, XY, YZ, XZ, X, Y, Z.
  static constexpr std::array<std::array<bool, 3>, 7> kAxes{{{true, true, true},
                                                             {true, true, false},
                                                             {false, true, true},
                                                             {true, false, true},
                                                             {true, false, false},
                                                             {false, true, false},
                                                             {false, false, true}}};
  if (direction < 1 || direction > 7) return std::nullopt;
  return kAxes[static_cast<std::size_t>(direction - 1)];
}

bool Scale(tAlakzat& work, const tTranszformacio& step) {
  // The tens digit picks the centre (1 the origin, 2 Pont1) and the units digit the axes. Code 23
  // gives centre Pont1 and row 3, which scales Y and Z only.
  const int centre = step.Parameter / 10;
  const auto axes = ScaledAxes(step.Parameter % 10);
  if ((centre != 1 && centre != 2) || !axes) return false;
  const double f = step.Mertek;
  const std::array<double, 3> c = centre == 1 ? std::array<double, 3>{0, 0, 0}
                                              : std::array<double, 3>{step.Pont1[0], step.Pont1[1], step.Pont1[2]};
  for (tCsucs& v : work.Csucsok) {
    float* p[3] = {&v.X, &v.Y, &v.Z};
    // Each chosen coordinate is scaled from the centre: with c = 1 and f = 2, a coordinate of 3
    // becomes (3 - 1)·2 + 1 = 5. Coordinates not chosen stay as they are.
    for (std::size_t i = 0; i < 3; ++i)
      if ((*axes)[i]) *p[i] = static_cast<float>((*p[i] - c[i]) * f + c[i]);
  }
  return true;
}

}  // namespace

bool ApplyTransformStep(const ProjectState& state, int solid, tAlakzat& work, const tTranszformacio& step) {
  switch (step.Tipus) {
    case TransformReflect: return Reflect(state, solid, work, step);
    case TransformTranslate: return Translate(work, step);
    case TransformRotate: return Rotate(work, step);
    case TransformScale: return Scale(work, step);
  }
  // Unknown kinds leave the vertices untouched.
  return false;
}
