#pragma once
#include <initializer_list>
#include <vector>

#include "model/ProjectState.h"

// Small solids for the geometry tests.
namespace fixtures {

struct P {
  float X, Y, Z;
};

inline tAlakzat Solid(std::initializer_list<P> vertices, std::initializer_list<std::vector<std::int32_t>> faces = {}) {
  tAlakzat a;
  a.Nev = "Test";
  for (const P& p : vertices) {
    tCsucs c;
    c.X = p.X, c.Y = p.Y, c.Z = p.Z;
    c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
    c.ElojelX = c.ElojelY = c.ElojelZ = '+';
    a.Csucsok.push_back(c);
  }
  for (const auto& list : faces) {
    tLap f;
    f.Csucsok = list;
    a.Lapok.push_back(f);
  }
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
