#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Records.h"

// Whether a face's stored triangles tile it: every corner one of the face's
// own vertices, every triangle turning the way the boundary turns, their
// areas adding up to the face's. Worked out in double, apart from the code
// under test.
namespace cover {

struct D3 {
  double X = 0, Y = 0, Z = 0;
};

inline D3 At(const tAlakzat& a, std::int32_t v) {
  const tCsucs& c = a.Csucsok.at(static_cast<std::size_t>(v - 1));
  return {c.X, c.Y, c.Z};
}

inline D3 Cross(const D3& p, const D3& q, const D3& r) {
  const D3 u{q.X - p.X, q.Y - p.Y, q.Z - p.Z}, w{r.X - p.X, r.Y - p.Y, r.Z - p.Z};
  return {u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X};
}

inline double Dot(const D3& a, const D3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Length(const D3& a) { return std::sqrt(Dot(a, a)); }

// Twice the vector area of a plane polygon (Newell): its length is twice the
// area, its direction the way the boundary turns.
inline D3 VectorArea(const tAlakzat& a, const std::vector<std::int32_t>& boundary) {
  D3 sum;
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const D3 p = At(a, boundary[i]), q = At(a, boundary[(i + 1) % boundary.size()]);
    sum.X += (p.Y - q.Y) * (p.Z + q.Z);
    sum.Y += (p.Z - q.Z) * (p.X + q.X);
    sum.Z += (p.X - q.X) * (p.Y + q.Y);
  }
  return sum;
}

using Corners = std::array<std::int32_t, 3>;

// How far the areas may part: rounding, and the slivers a corner leaves
// behind that is exactly straight in single precision but not quite.
inline double Slack(double area) { return 1e-8 * std::max(1.0, area); }

inline std::vector<Corners> CornersOf(const tLap& f) {
  std::vector<Corners> out;
  for (const tHaromszog& t : f.Haromszogek) out.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  return out;
}

inline void ExpectTrianglesTileTheFace(const tAlakzat& a, const tLap& f) {
  const D3 face = VectorArea(a, f.Csucsok);
  double area = 0;
  for (const Corners& t : CornersOf(f)) {
    for (std::int32_t v : t) EXPECT_NE(std::find(f.Csucsok.begin(), f.Csucsok.end(), v), f.Csucsok.end()) << v;
    const D3 n = Cross(At(a, t[0]), At(a, t[1]), At(a, t[2]));
    EXPECT_GT(Dot(n, face), 0) << t[0] << " " << t[1] << " " << t[2];
    area += Length(n) / 2;
  }
  EXPECT_NEAR(area, Length(face) / 2, Slack(area));
}

// The same as a question, for triangles with area.
inline bool Tile(const tAlakzat& a, const std::vector<std::int32_t>& boundary, const std::vector<Corners>& triangles) {
  const D3 face = VectorArea(a, boundary);
  double area = 0;
  for (const Corners& t : triangles) {
    const D3 n = Cross(At(a, t[0]), At(a, t[1]), At(a, t[2]));
    if (Dot(n, face) <= 0) return false;
    area += Length(n) / 2;
  }
  return std::fabs(area - Length(face) / 2) <= Slack(area);
}

}  // namespace cover
