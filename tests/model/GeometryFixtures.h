#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/ProjectState.h"

// Small solids for the geometry tests.
namespace fixtures {

struct P {
  float X, Y, Z;
};

// A vertex bound to no constant, every sign '+'.
inline tCsucs PlainVertex(float x, float y, float z) {
  tCsucs c;
  c.X = x, c.Y = y, c.Z = z;
  c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
  c.ElojelX = c.ElojelY = c.ElojelZ = '+';
  return c;
}

inline tAlakzat Solid(std::initializer_list<P> vertices, std::initializer_list<std::vector<std::int32_t>> faces = {}) {
  tAlakzat a;
  a.Nev = "Test";
  for (const P& p : vertices) a.Csucsok.push_back(PlainVertex(p.X, p.Y, p.Z));
  for (const auto& list : faces) {
    tLap f;
    f.Csucsok = list;
    a.Lapok.push_back(f);
  }
  return a;
}

// A solid with one face running through `points` in order.
inline tAlakzat Polygon(const std::vector<P>& points) {
  tAlakzat a;
  tLap face;
  for (const P& p : points) {
    a.Csucsok.push_back(PlainVertex(p.X, p.Y, p.Z));
    face.Csucsok.push_back(static_cast<std::int32_t>(a.Csucsok.size()));
  }
  a.Lapok.push_back(std::move(face));
  return a;
}

// A project whose only (and current) solid is `a`.
inline ProjectState With(tAlakzat a) {
  ProjectState st;
  st.Alakzatok.push_back(std::move(a));
  st.AlakzatSzam = 1;
  st.AktAlakzat = 0;
  return st;
}

// The faces over a row-major grid of n x n vertices numbered from 1: each
// 2x2 block holds an L-shaped hexagon (concave) and the square that
// completes it.
inline void AddLBlockFaces(tAlakzat& a, int n) {
  auto at = [n](int x, int y) { return static_cast<std::int32_t>(y * n + x + 1); };
  for (int y = 0; y + 2 < n; y += 2)
    for (int x = 0; x + 2 < n; x += 2) {
      tLap l;
      l.Csucsok = {at(x, y), at(x + 2, y), at(x + 2, y + 1), at(x + 1, y + 1), at(x + 1, y + 2), at(x, y + 2)};
      a.Lapok.push_back(l);
      tLap q;
      q.Csucsok = {at(x + 1, y + 1), at(x + 2, y + 1), at(x + 2, y + 2), at(x + 1, y + 2)};
      a.Lapok.push_back(q);
    }
}

// The faces over a row-major grid of (n + 1) x (n + 1) vertices numbered
// from 1: each of the n x n cells cut into two triangles.
inline void AddGridTriangles(tAlakzat& a, int n) {
  const auto number = [n](int i, int j) { return i * (n + 1) + j + 1; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      tLap lower, upper;
      lower.Csucsok = {number(i, j), number(i + 1, j), number(i + 1, j + 1)};
      upper.Csucsok = {number(i, j), number(i + 1, j + 1), number(i, j + 1)};
      a.Lapok.push_back(lower);
      a.Lapok.push_back(upper);
    }
  }
}

// A w x h grid of unit squares in z = 0, counter-clockwise seen from +Z but
// for the faces whose `flip` is true.
inline tAlakzat Grid(int w, int h, const std::vector<bool>& flip) {
  tAlakzat a;
  for (int y = 0; y <= h; ++y)
    for (int x = 0; x <= w; ++x) a.Csucsok.push_back(PlainVertex(static_cast<float>(x), static_cast<float>(y), 0));
  auto v = [w](int x, int y) { return static_cast<std::int32_t>(y * (w + 1) + x + 1); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      tLap f;
      f.Csucsok = {v(x, y), v(x + 1, y), v(x + 1, y + 1), v(x, y + 1)};
      if (flip[static_cast<std::size_t>(y * w + x)]) std::reverse(f.Csucsok.begin(), f.Csucsok.end());
      a.Lapok.push_back(f);
    }
  return a;
}

// n flips from a fixed pseudo-random sequence.
inline std::vector<bool> RandomFlips(std::size_t n, std::uint32_t seed) {
  std::vector<bool> flips(n);
  for (std::size_t i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    flips[i] = (seed >> 16) & 1u;
  }
  return flips;
}

// The L-shaped hexagon in the plane z = 0, counter-clockwise seen from +Z.
inline tAlakzat LHexagon() {
  return Solid({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, {{1, 2, 3, 4, 5, 6}});
}

// The unit cube with every face counter-clockwise seen from outside.
inline tAlakzat Cube() {
  return Solid({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
               {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}});
}

}  // namespace fixtures
