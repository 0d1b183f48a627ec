#include "constructions/core/transformations/TransformSteps.h"

#include <array>
#include <optional>

#include "constructions/core/transformations/AxisRotation.h"
#include "model/geometry/Predicates.h"

namespace {

Vec3 Point(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
Vec3 Point(const tCsucs& v) { return {v.X, v.Y, v.Z}; }

const tCsucs* VertexNumbered(const tAlakzat& munka, std::int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > munka.Csucsok.size()) return nullptr;
  return &munka.Csucsok[static_cast<std::size_t>(number - 1)];
}

// The two end points of edge `number` of the working copy.
std::optional<std::array<Vec3, 2>> EdgeEnds(const tAlakzat& munka, std::int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > munka.Elek.size()) return std::nullopt;
  const tEl& el = munka.Elek[static_cast<std::size_t>(number - 1)];
  const tCsucs* a = VertexNumbered(munka, el.Csucs1);
  const tCsucs* b = VertexNumbered(munka, el.Csucs2);
  if (!a || !b) return std::nullopt;
  return std::array<Vec3, 2>{Point(*a), Point(*b)};
}

void Negate(std::vector<tCsucs>& csucsok, float tCsucs::* coordinate) {
  for (tCsucs& v : csucsok) v.*coordinate = static_cast<float>(v.*coordinate * -1.0);
}

// Mirrors every vertex in the plane n.X = d: P' = 2Q - P with
// Q = P + t n, t = (d - n.P) / (n.n). A zero normal mirrors nothing.
bool Mirror(std::vector<tCsucs>& csucsok, const Vec3& n, float d) {
  const double nn = static_cast<double>(n.X) * n.X + static_cast<double>(n.Y) * n.Y + static_cast<double>(n.Z) * n.Z;
  if (nn == 0) return false;
  for (tCsucs& v : csucsok) {
    const double t = (static_cast<double>(d) - Dot(n, Point(v))) / nn;
    v.X = static_cast<float>(2 * (v.X + t * n.X) - v.X);
    v.Y = static_cast<float>(2 * (v.Y + t * n.Y) - v.Y);
    v.Z = static_cast<float>(2 * (v.Z + t * n.Z) - v.Z);
  }
  return true;
}

bool Reflect(const ProjectState& state, int solid, tAlakzat& munka, const tTranszformacio& lepes) {
  switch (lepes.Parameter) {
    case 1: Negate(munka.Csucsok, &tCsucs::Z); return true;
    case 2: Negate(munka.Csucsok, &tCsucs::X); return true;
    case 3: Negate(munka.Csucsok, &tCsucs::Y); return true;
    case 4: {
      const std::int32_t face = lepes.Elem;
      if (face < 1 || static_cast<std::size_t>(face) > munka.Lapok.size()) return false;
      const auto& list = munka.Lapok[static_cast<std::size_t>(face - 1)].Csucsok;
      const tCsucs* first = list.empty() ? nullptr : VertexNumbered(munka, list[0]);
      if (!first) return false;
      const Vec3 n = FaceNormal(state, solid, face - 1);
      return Mirror(munka.Csucsok, n, Dot(n, Point(*first)));
    }
    case 5: {
      const Vec3 p1 = Point(lepes.Pont1);
      const Vec3 n = Cross(Sub(Point(lepes.Pont2), p1), Sub(Point(lepes.Pont3), p1));
      return Mirror(munka.Csucsok, n, Dot(n, p1));
    }
  }
  return false;
}

bool Translate(tAlakzat& munka, const tTranszformacio& lepes) {
  const float m = lepes.Mertek;
  switch (lepes.Parameter) {
    case 1: TranslateVertices(munka.Csucsok, {m, 0, 0}); return true;
    case 2: TranslateVertices(munka.Csucsok, {0, m, 0}); return true;
    case 3: TranslateVertices(munka.Csucsok, {0, 0, m}); return true;
    case 4: {
      const auto ends = EdgeEnds(munka, lepes.Elem);
      if (!ends) return false;
      TranslateVertices(munka.Csucsok, Sub((*ends)[1], (*ends)[0]));
      return true;
    }
    case 5: TranslateVertices(munka.Csucsok, Sub(Point(lepes.Pont2), Point(lepes.Pont1))); return true;
  }
  return false;
}

bool Rotate(tAlakzat& munka, const tTranszformacio& lepes) {
  switch (lepes.Parameter) {
    case 1: RotateAboutAxis(munka.Csucsok, Tengely::X, RotationInDegrees(lepes.Mertek)); return true;
    case 2: RotateAboutAxis(munka.Csucsok, Tengely::Y, RotationInDegrees(lepes.Mertek)); return true;
    case 3: RotateAboutAxis(munka.Csucsok, Tengely::Z, RotationInDegrees(lepes.Mertek)); return true;
    case 4: {
      const auto ends = EdgeEnds(munka, lepes.Elem);
      if (!ends) return false;
      RotateAboutLine(munka.Csucsok, (*ends)[0], (*ends)[1], lepes.Mertek);
      return true;
    }
    case 5:
      RotateAboutLine(munka.Csucsok, Point(lepes.Pont1), Point(lepes.Pont2), lepes.Mertek);
      return true;
  }
  return false;
}

// Which coordinates a scale code multiplies: X, Y, Z.
std::optional<std::array<bool, 3>> ScaledAxes(int direction) {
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

bool Scale(tAlakzat& munka, const tTranszformacio& lepes) {
  const int centre = lepes.Parameter / 10;
  const auto axes = ScaledAxes(lepes.Parameter % 10);
  if ((centre != 1 && centre != 2) || !axes) return false;
  const double f = lepes.Mertek;
  const std::array<double, 3> c = centre == 1 ? std::array<double, 3>{0, 0, 0}
                                              : std::array<double, 3>{lepes.Pont1[0], lepes.Pont1[1], lepes.Pont1[2]};
  for (tCsucs& v : munka.Csucsok) {
    float* p[3] = {&v.X, &v.Y, &v.Z};
    for (std::size_t i = 0; i < 3; ++i)
      if ((*axes)[i]) *p[i] = static_cast<float>((*p[i] - c[i]) * f + c[i]);
  }
  return true;
}

}  // namespace

bool ApplyTransformStep(const ProjectState& state, int solid, tAlakzat& munka, const tTranszformacio& lepes) {
  switch (lepes.Tipus) {
    case TrTukrozes: return Reflect(state, solid, munka, lepes);
    case TrEltolas: return Translate(munka, lepes);
    case TrForgatas: return Rotate(munka, lepes);
    case TrNagyitas: return Scale(munka, lepes);
  }
  return false;
}
