#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/ProjectState.h"
#include "tests/model/GeometryFixtures.h"

// Generated solids for the geometry benchmarks.
namespace bench {

// A bumpy surface of about `faces` faces: each 2x2 block of a vertex grid
// holds an L-shaped hexagon (concave) and the square that completes it.
inline tAlakzat BumpySurface(int faces) {
  const int blocks = static_cast<int>(std::ceil(std::sqrt(faces / 2.0)));
  const int n = 2 * blocks + 1;
  tAlakzat a;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const double z = 0.2 * std::sin(x * 0.37) * std::cos(y * 0.23);
      a.Csucsok.push_back(fixtures::PlainVertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    }
  fixtures::AddLBlockFaces(a, n);
  return a;
}

// A grid of unit squares of about `faces` faces, a pseudo-random half of them
// running clockwise.
inline tAlakzat FlippedGrid(int faces) {
  const int w = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(faces))));
  const int h = (faces + w - 1) / w;
  return fixtures::Grid(w, h, fixtures::RandomFlips(static_cast<std::size_t>(w * h), 12345));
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
    a.Csucsok.push_back(
        fixtures::PlainVertex(static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)), 0));
    f.Csucsok.push_back(i + 1);
  }
  f.Elojel = '+';
  a.Lapok.push_back(f);
  return a;
}

}  // namespace bench
