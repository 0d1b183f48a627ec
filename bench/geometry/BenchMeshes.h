#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/ProjectState.h"
#include "tests/model/GeometryFixtures.h"

// Generated solids for the geometry benchmarks.
namespace bench {

inline tCsucs Vertex(double x, double y, double z) {
  tCsucs c;
  c.X = static_cast<float>(x), c.Y = static_cast<float>(y), c.Z = static_cast<float>(z);
  return c;
}

// A bumpy surface of about `faces` faces: each 2x2 block of a vertex grid
// holds an L-shaped hexagon (concave) and the square that completes it.
inline tAlakzat BumpySurface(int faces) {
  const int blocks = static_cast<int>(std::ceil(std::sqrt(faces / 2.0)));
  const int n = 2 * blocks + 1;
  tAlakzat a;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) a.Csucsok.push_back(Vertex(x, y, 0.2 * std::sin(x * 0.37) * std::cos(y * 0.23)));
  fixtures::AddLBlockFaces(a, n);
  return a;
}

// A grid of unit squares of about `faces` faces, a pseudo-random half of them
// running clockwise.
inline tAlakzat FlippedGrid(int faces) {
  const int w = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(faces))));
  const int h = (faces + w - 1) / w;
  tAlakzat a;
  for (int y = 0; y <= h; ++y)
    for (int x = 0; x <= w; ++x) a.Csucsok.push_back(Vertex(x, y, 0));
  auto v = [w](int x, int y) { return static_cast<std::int32_t>(y * (w + 1) + x + 1); };
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      tLap f;
      f.Csucsok = {v(x, y), v(x + 1, y), v(x + 1, y + 1), v(x, y + 1)};
      seed = seed * 1664525u + 1013904223u;
      if ((seed >> 16) & 1u) f.Csucsok = {v(x, y + 1), v(x + 1, y + 1), v(x + 1, y), v(x, y)};
      a.Lapok.push_back(f);
    }
  return a;
}

// A star-shaped face of `corners` vertices with alternating radii: concave at
// every inner vertex. It grows with the square of the corner count, so that
// even its flattest corners stay well outside the orientation tolerance,
// which does not scale with the polygon.
inline tAlakzat Star(int corners) {
  tAlakzat a;
  tLap f;
  const double pi = std::acos(-1.0), scale = corners * (corners / 100.0);
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * pi * i / corners, r = (i % 2 ? 0.8 : 1.0) * scale;
    a.Csucsok.push_back(Vertex(r * std::cos(angle), r * std::sin(angle), 0));
    f.Csucsok.push_back(i + 1);
  }
  f.Elojel = '+';
  a.Lapok.push_back(f);
  return a;
}

}  // namespace bench
