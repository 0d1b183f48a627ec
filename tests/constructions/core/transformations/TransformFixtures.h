/*
 * Builds the vertices, edges, faces, solids and project states the transformation tests share.
 * Vertex, Edge and Face give each kind of element a fixed colour and an optional 1-based label
 * index, so copies can be traced to their sources. UnitCube gives a known outward cube, and
 * ProjectOf wraps solids with a matching count and the first as current. PointOf and AllFinite
 * read results back.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/model/GeometryFixtures.h"
#include "model/ProjectState.h"
#include "model/geometry/Vec3.h"
#include "tests/constructions/core/SolidInvariants.h"

// Solids for the transformation tests.

namespace transform_fixtures {

inline tCsucs Vertex(float x, float y, float z, std::int32_t label = 0) {
  tCsucs v = fixtures::PlainVertex(x, y, z);
  v.Szin = 0x00112233;
  v.Cimke = label;
  return v;
}

inline tEl Edge(std::int32_t a, std::int32_t b, std::int32_t label = 0) {
  tEl e;
  e.Csucs1 = a, e.Csucs2 = b;
  e.Szin = 0x00445566;
  e.Cimke = label;
  return e;
}

inline tLap Face(std::vector<std::int32_t> vertices, std::int32_t label = 0) {
  tLap l;
  l.Csucsok = std::move(vertices);
  l.Szin = 0x00778899;
  // Every face starts convex with sign '+', so any other sign after a run was set by the code
  // under test.
  l.Konvex = 1;
  l.Elojel = '+';
  l.Cimke = label;
  return l;
}

// The unit cube [0,1]^3 with outward faces: vertices 1..4 on z = 0
// ((0,0,0), (1,0,0), (1,1,0), (0,1,0)), 5..8 above them on z = 1; edges
// 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8; faces bottom
// (1,4,3,2), top, front, back, left, right. With labels, vertex i is
// "A".."H", edge j "a".."l" and face k "P".."U".
inline tAlakzat UnitCube(bool labelled = false) {
  tAlakzat a;
  a.Nev = "Cube";
  const float p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < 8; ++i) a.Csucsok.push_back(Vertex(p[i][0], p[i][1], p[i][2], labelled ? i + 1 : 0));
  const int e[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (int j = 0; j < 12; ++j) a.Elek.push_back(Edge(e[j][0], e[j][1], labelled ? j + 1 : 0));
  // Bottom runs (0,0,0), (0,1,0), (1,1,0), (1,0,0): clockwise seen from above, so its right-hand
  // normal points down, out of the cube.
  const std::vector<std::vector<std::int32_t>> f = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                                    {3, 4, 8, 7}, {1, 5, 8, 4}, {2, 3, 7, 6}};
  for (std::size_t k = 0; k < f.size(); ++k) a.Lapok.push_back(Face(f[k], labelled ? static_cast<int>(k) + 1 : 0));
  if (labelled) {
    // Entry i - 1 of each list is the text of label number i.
    for (char c = 'A'; c <= 'H'; ++c) a.CsucsCimkek.emplace_back(1, c);
    for (char c = 'a'; c <= 'l'; ++c) a.ElCimkek.emplace_back(1, c);
    for (char c = 'P'; c <= 'U'; ++c) a.LapCimkek.emplace_back(1, c);
  }
  a.Lathato = 1;
  return a;
}

inline ProjectState ProjectOf(std::vector<tAlakzat> solids) {
  ProjectState st;
  st.Alakzatok = std::move(solids);
  // The count must match the vector, since the code under test iterates by AlakzatSzam.
  st.AlakzatSzam = static_cast<std::int32_t>(st.Alakzatok.size());
  st.AktAlakzat = 0;
  return st;
}

inline Vec3 PointOf(const tCsucs& v) { return {v.X, v.Y, v.Z}; }

// Normals are checked as well as positions, since a degenerate face could give non-finite normals.
inline bool AllFinite(const tAlakzat& a) {
  for (const tCsucs& v : a.Csucsok)
    if (!std::isfinite(v.X) || !std::isfinite(v.Y) || !std::isfinite(v.Z) || !std::isfinite(v.NX) ||
        !std::isfinite(v.NY) || !std::isfinite(v.NZ))
      return false;
  for (const tLap& l : a.Lapok)
    if (!std::isfinite(l.NX) || !std::isfinite(l.NY) || !std::isfinite(l.NZ)) return false;
  return true;
}

}  // namespace transform_fixtures
