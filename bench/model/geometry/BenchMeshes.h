#pragma once
#include <algorithm>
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

// A closed torus of `faces` quadrilaterals (4k x k of them for a whole k;
// otherwise the nearest such count), counter-clockwise seen from outside, no
// edges. Its coordinates have all the digits of a curved surface.
inline tAlakzat Torus(int faces) {
  const int tube = std::max(3, static_cast<int>(std::lround(std::sqrt(faces / 4.0))));
  const int ring = 4 * tube;
  const double pi = std::acos(-1.0), major = 10.0, minor = 3.0;
  tAlakzat a;
  a.Nev = "Torus";
  a.Lathato = a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 1;
  a.Csucsok.reserve(static_cast<std::size_t>(ring) * tube);
  for (int i = 0; i < ring; ++i)
    for (int j = 0; j < tube; ++j) {
      const double u = 2 * pi * i / ring, v = 2 * pi * j / tube, r = major + minor * std::cos(v);
      a.Csucsok.push_back(fixtures::PlainVertex(static_cast<float>(r * std::cos(u)), static_cast<float>(r * std::sin(u)),
                                                static_cast<float>(minor * std::sin(v))));
    }
  const auto at = [&](int i, int j) { return static_cast<std::int32_t>((i % ring) * tube + (j % tube) + 1); };
  a.Lapok.reserve(static_cast<std::size_t>(ring) * tube);
  for (int i = 0; i < ring; ++i)
    for (int j = 0; j < tube; ++j) {
      tLap f;
      f.Csucsok = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      f.Konvex = 1;
      f.Elojel = '+';
      a.Lapok.push_back(std::move(f));
    }
  return a;
}

// The torus with its faces in bands of four colours: the peers' test solid
// (the VRML file carries a colour list and an index) and the start-up's.
inline tAlakzat BandedTorus(int faces) {
  tAlakzat a = Torus(faces);
  const TColor bands[] = {0x3366CC, 0x33CC66, 0xCC6633, 0xCCCC33};
  for (std::size_t f = 0; f < a.Lapok.size(); ++f) a.Lapok[f].Szin = bands[f % 4];
  return a;
}

}  // namespace bench
