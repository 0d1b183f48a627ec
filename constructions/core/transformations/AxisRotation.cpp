#include "constructions/core/transformations/AxisRotation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

float Comb(float p, float q, float c, float s, int sign) {
  return static_cast<float>(static_cast<double>(p) * c + sign * static_cast<double>(q) * s);
}

Vec3 VertexPoint(const tCsucs& v) { return {v.X, v.Y, v.Z}; }

// The turn whose cosine is `c` and whose sine is not negative (the angle
// arccos c, with c kept in [-1, 1] so that rounding never gives NaN).
Rotation ArcCos(float c) {
  const float clamped = std::clamp(c, -1.0f, 1.0f);
  return {clamped, static_cast<float>(std::sin(std::acos(static_cast<double>(clamped))))};
}

Rotation Inverse(Rotation turn) { return {turn.C, -turn.S}; }

// The cosine of the angle between the vector (p, q) and the axis of its
// second component, whichever way that axis points: |q| / |(p, q)|; 1 for
// the zero vector. Computed in double, so tiny components do not vanish.
float AxisCosine(double p, double q) {
  const double length = std::sqrt(p * p + q * q);
  if (length == 0) return 1;
  return static_cast<float>(std::fabs(q) / length);
}

}  // namespace

Rotation RotationInRadians(double radian) {
  return {static_cast<float>(std::cos(radian)), static_cast<float>(std::sin(radian))};
}

Rotation RotationInDegrees(double degrees) { return RotationInRadians(degrees * kRadiansPerDegree); }

Vec3 RotateAboutAxis(const Vec3& p, RotationAxis axis, Rotation turn) {
  switch (axis) {
    case RotationAxis::X: return {p.X, Comb(p.Y, p.Z, turn.C, turn.S, -1), Comb(p.Z, p.Y, turn.C, turn.S, +1)};
    case RotationAxis::Y: return {Comb(p.X, p.Z, turn.C, turn.S, +1), p.Y, Comb(p.Z, p.X, turn.C, turn.S, -1)};
    case RotationAxis::Z: return {Comb(p.X, p.Y, turn.C, turn.S, -1), Comb(p.Y, p.X, turn.C, turn.S, +1), p.Z};
  }
  return p;
}

void RotateAboutAxis(std::vector<tCsucs>& vertices, RotationAxis axis, Rotation turn) {
  for (tCsucs& v : vertices) {
    const Vec3 p = RotateAboutAxis(VertexPoint(v), axis, turn);
    v.X = p.X, v.Y = p.Y, v.Z = p.Z;
  }
}

void TranslateVertices(std::vector<tCsucs>& vertices, const Vec3& d) {
  for (tCsucs& v : vertices) {
    v.X = static_cast<float>(static_cast<double>(v.X) + d.X);
    v.Y = static_cast<float>(static_cast<double>(v.Y) + d.Y);
    v.Z = static_cast<float>(static_cast<double>(v.Z) + d.Z);
  }
}

void RotateAboutLine(std::vector<tCsucs>& vertices, const Vec3& a, const Vec3& b, double degrees) {
  const Rotation turn = RotationInDegrees(degrees);
  TranslateVertices(vertices, {-a.X, -a.Y, -a.Z});
  Vec3 d = Sub(b, a);

  // A line along a coordinate axis turns about that axis.
  if (d.Y == 0 && d.Z == 0) {
    RotateAboutAxis(vertices, RotationAxis::X, turn);
  } else if (d.X == 0 && d.Z == 0) {
    RotateAboutAxis(vertices, RotationAxis::Y, turn);
  } else if (d.X == 0 && d.Y == 0) {
    RotateAboutAxis(vertices, RotationAxis::Z, turn);
  } else {
    // Into the YZ plane by a turn about Y.
    float cY = AxisCosine(d.X, d.Z);
    if (static_cast<double>(d.X) * d.Z > 0) cY = -cY;
    const Rotation turnY = ArcCos(cY);
    RotateAboutAxis(vertices, RotationAxis::Y, turnY);
    d = RotateAboutAxis(d, RotationAxis::Y, turnY);

    if (d.X == 0 && d.Y == 0) {
      RotateAboutAxis(vertices, RotationAxis::Z, turn);
    } else {
      // Onto the Z axis by a turn about X, then the turn itself.
      float cX = AxisCosine(d.Y, d.Z);
      if (static_cast<double>(d.Y) * d.Z < 0) cX = -cX;
      const Rotation turnX = ArcCos(cX);
      RotateAboutAxis(vertices, RotationAxis::X, turnX);
      RotateAboutAxis(vertices, RotationAxis::Z, turn);
      RotateAboutAxis(vertices, RotationAxis::X, Inverse(turnX));
    }
    RotateAboutAxis(vertices, RotationAxis::Y, Inverse(turnY));
  }
  TranslateVertices(vertices, a);
}
