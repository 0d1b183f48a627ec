/*
 * Holds the checks and small builders that construction tests share. The checks report through
 * non-fatal EXPECT macros, so one call lists every broken element, numbered from 1 as vertex
 * numbers are. CheckClosedSurface tallies each face side by its ordered and its sorted vertex pair
 * and compares both tallies with the edge list. SignedVolume sums fan triangles against the
 * origin.
 */
#include "tests/constructions/core/SolidInvariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "constructions/core/ConstructedVertex.h"

namespace {

bool Finite(float a, float b, float c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

}  // namespace

void CheckSolidInvariants(const tAlakzat& a) {
  const auto nv = static_cast<std::int32_t>(a.Csucsok.size());
  // Vertex numbers in edges, faces and triangles are one-based, so 1..nv passes and 0 fails.
  const auto inRange = [&](std::int32_t v) { return v >= 1 && v <= nv; };
  const auto labelOk = [](std::int32_t label, const std::vector<std::string>& list) {
    // Accepts 0 up to the list's size inclusive: with two labels, 0, 1 and 2 pass and 3 fails.
    return label >= 0 && static_cast<std::size_t>(label) <= list.size();
  };
  const auto layerOk = [&](std::uint8_t layer) { return layer <= a.Foliak.size(); };
  for (std::size_t i = 0; i < a.Csucsok.size(); ++i) {
    const tCsucs& c = a.Csucsok[i];
    EXPECT_TRUE(Finite(c.X, c.Y, c.Z)) << "vertex " << i + 1;
    EXPECT_TRUE(Finite(c.NX, c.NY, c.NZ)) << "vertex normal " << i + 1;
    EXPECT_TRUE(labelOk(c.Cimke, a.CsucsCimkek)) << "vertex label " << i + 1;
    EXPECT_TRUE(layerOk(c.Folia)) << "vertex layer " << i + 1;
  }
  for (std::size_t i = 0; i < a.Elek.size(); ++i) {
    const tEl& e = a.Elek[i];
    EXPECT_TRUE(inRange(e.Csucs1) && inRange(e.Csucs2)) << "edge " << i + 1;
    EXPECT_TRUE(labelOk(e.Cimke, a.ElCimkek)) << "edge label " << i + 1;
    EXPECT_TRUE(layerOk(e.Folia)) << "edge layer " << i + 1;
  }
  for (std::size_t i = 0; i < a.Lapok.size(); ++i) {
    const tLap& f = a.Lapok[i];
    EXPECT_GE(f.Csucsok.size(), 3u) << "face " << i + 1;
    for (std::int32_t v : f.Csucsok) EXPECT_TRUE(inRange(v)) << "face " << i + 1 << " vertex " << v;
    EXPECT_TRUE(Finite(f.NX, f.NY, f.NZ)) << "face normal " << i + 1;
    EXPECT_TRUE(labelOk(f.Cimke, a.LapCimkek)) << "face label " << i + 1;
    EXPECT_TRUE(layerOk(f.Folia)) << "face layer " << i + 1;
    EXPECT_TRUE(f.Elojel == '+' || f.Elojel == '-') << "face sign " << i + 1;
    // Triangles pass only when both Konvex and Onmetszo are 0.
    if (!f.Haromszogek.empty()) {
      EXPECT_TRUE(f.Konvex == 0 && f.Onmetszo == 0) << "triangles on a convex or self-intersecting face " << i + 1;
    }
    for (const tHaromszog& h : f.Haromszogek) {
      EXPECT_TRUE(inRange(h.Csucs1) && inRange(h.Csucs2) && inRange(h.Csucs3)) << "triangle of face " << i + 1;
      EXPECT_TRUE(Finite(h.NX, h.NY, h.NZ)) << "triangle normal of face " << i + 1;
    }
  }
  EXPECT_EQ(a.AnimLepesek.size(), a.AnimAllapotok.size());
}

void CheckClosedSurface(const tAlakzat& a, bool oriented) {
  std::set<std::pair<std::int32_t, std::int32_t>> edges;
  for (const tEl& e : a.Elek) {
    // minmax makes 2-1 and 1-2 one key, so a reversed duplicate edge is caught too.
    const auto key = std::minmax(e.Csucs1, e.Csucs2);
    EXPECT_TRUE(edges.insert(key).second) << "edge made twice: " << e.Csucs1 << "-" << e.Csucs2;
  }
  std::map<std::pair<std::int32_t, std::int32_t>, int> directed, undirected;
  for (const tLap& f : a.Lapok) {
    for (std::size_t i = 0; i < f.Csucsok.size(); ++i) {
      // The modulo wraps the last side back to the first vertex: face {1, 2, 3} gives 1-2, 2-3 and
      // 3-1.
      const std::int32_t p = f.Csucsok[i], q = f.Csucsok[(i + 1) % f.Csucsok.size()];
      ++directed[{p, q}];
      ++undirected[std::minmax(p, q)];
      EXPECT_TRUE(edges.count(std::minmax(p, q))) << "face side without an edge: " << p << "-" << q;
    }
  }
  for (const auto& e : edges)
    EXPECT_EQ(undirected[e], 2) << "edge not bordering two faces: " << e.first << "-" << e.second;
  if (oriented) {
    // Each ordered side must occur once and its reverse once; in Cube, face {1, 4, 3, 2} walks 1-4
    // and face {4, 1, 5, 8} walks 4-1.
    for (const auto& [key, count] : directed) {
      EXPECT_EQ(count, 1) << "side walked twice the same way: " << key.first << "-" << key.second;
      EXPECT_EQ(directed.count({key.second, key.first}), 1u)
          << "side walked one way only: " << key.first << "-" << key.second;
    }
  }
  // Signed casts keep V - E + F from wrapping when E exceeds V + F; the cube gives 8 - 12 + 6 = 2.
  EXPECT_EQ(static_cast<long>(a.Csucsok.size()) - static_cast<long>(a.Elek.size()) + static_cast<long>(a.Lapok.size()),
            2);
}

double SignedVolume(const tAlakzat& a) {
  const auto p = [&](std::int32_t v) { return a.Csucsok[static_cast<std::size_t>(v - 1)]; };
  double volume = 0;
  for (const tLap& f : a.Lapok) {
    const tCsucs o = p(f.Csucsok[0]);
    // Each face is fanned from its first vertex. Every fan triangle forms a tetrahedron with the
    // origin whose signed volume is the triple product over 6, and on a closed surface the sum
    // does not depend on the origin; Cube(1) gives 8.
    for (std::size_t i = 1; i + 1 < f.Csucsok.size(); ++i) {
      const tCsucs b = p(f.Csucsok[i]), c = p(f.Csucsok[i + 1]);
      volume += (double(o.X) * (double(b.Y) * c.Z - double(b.Z) * c.Y) - double(o.Y) * (double(b.X) * c.Z - double(b.Z) * c.X) +
                 double(o.Z) * (double(b.X) * c.Y - double(b.Y) * c.X)) /
                6.0;
    }
  }
  return volume;
}

tAlakzat SolidOf(const std::vector<std::array<float, 3>>& vertices, const std::vector<std::vector<std::int32_t>>& faces,
                 const std::vector<std::array<std::int32_t, 2>>& edges) {
  tAlakzat a;
  a.Nev = "Test";
  for (const auto& v : vertices) a.Csucsok.push_back(ConstructedVertex(v[0], v[1], v[2], 0));
  for (const auto& e : edges) {
    tEl edge;
    edge.Csucs1 = e[0];
    edge.Csucs2 = e[1];
    a.Elek.push_back(edge);
  }
  for (const auto& f : faces) {
    tLap face;
    face.Csucsok = f;
    // Every face is marked convex with sign '+', whatever its shape.
    face.Konvex = 1;
    face.Elojel = '+';
    a.Lapok.push_back(face);
  }
  return a;
}

tAlakzat Cube(float h) {
  tAlakzat a = SolidOf({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}},
                       {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}},
                       {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}});
  a.Nev = "Cube";
  return a;
}
