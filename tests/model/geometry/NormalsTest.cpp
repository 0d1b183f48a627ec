/*
 * Checks `NormalisokSzamitasa` for face, triangle and vertex normals. Face normals must be unit
 * axis vectors on the cube. Degenerate faces and unused vertices must get the zero vector, and
 * huge, infinite or NaN coordinates must never produce NaN. A vertex normal must follow the
 * normalised sum of the unit normals of its triangles, or of its face where the face has no
 * triangles. One full pass must match `CsucsNormalis` exactly, vertex by vertex. The helpers
 * recompute reference normals in double precision from 1-based vertex indices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"

namespace {

struct D3 {
  double X, Y, Z;
};

// Indices are 1-based like face vertex lists. The result is (q - p) × (r - p) divided by its
// length, all in double.
D3 UnitNormal(const tAlakzat& a, std::int32_t i, std::int32_t j, std::int32_t k) {
  const tCsucs &p = a.Csucsok[static_cast<std::size_t>(i - 1)], &q = a.Csucsok[static_cast<std::size_t>(j - 1)],
               &r = a.Csucsok[static_cast<std::size_t>(k - 1)];
  const D3 u{q.X - p.X, q.Y - p.Y, q.Z - p.Z}, v{r.X - p.X, r.Y - p.Y, r.Z - p.Z};
  const D3 n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
  const double len = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  return {n.X / len, n.Y / len, n.Z / len};
}

// Builds a triangle from three 1-based vertex indices.
tHaromszog Tri(std::int32_t a, std::int32_t b, std::int32_t c) {
  tHaromszog t;
  t.Csucs1 = a, t.Csucs2 = b, t.Csucs3 = c;
  return t;
}

TEST(NormalisokSzamitasaTest, UnitFaceNormalsAndFiniteDegenerateCases) {
  tAlakzat cube = fixtures::Cube();
  // Vertex 9 copies vertex 1's position, but no face lists it, so its normal must stay zero.
  cube.Csucsok.push_back(cube.Csucsok[0]);  // vertex 9 lies in no face
  cube.Lapok.push_back(tLap{});
  // Vertices 1, 2, 1 span no area, so this face's normal must be the zero vector.
  cube.Lapok.back().Csucsok = {1, 2, 1, 3};  // first three collinear
  ProjectState st = fixtures::With(cube);
  NormalisokSzamitasa(st, 0);
  const auto& a = st.Alakzatok[0];
  // One outward axis normal per face, in the fixture cube's face order.
  const float expected[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(a.Lapok[f].NX, expected[f][0]);
    EXPECT_EQ(a.Lapok[f].NY, expected[f][1]);
    EXPECT_EQ(a.Lapok[f].NZ, expected[f][2]);
  }
  EXPECT_EQ(a.Lapok[6].NX, 0);
  EXPECT_EQ(a.Lapok[6].NY, 0);
  EXPECT_EQ(a.Lapok[6].NZ, 0);
  EXPECT_EQ(a.Csucsok[8].NX, 0);
  EXPECT_EQ(a.Csucsok[8].NY, 0);
  EXPECT_EQ(a.Csucsok[8].NZ, 0);
  // Corner 7 = (1,1,1) sits on three faces: the diagonal direction.
  const float d = static_cast<float>(1 / std::sqrt(3.0));
  EXPECT_NEAR(a.Csucsok[6].NX, d, 1e-6);
  EXPECT_NEAR(a.Csucsok[6].NY, d, 1e-6);
  EXPECT_NEAR(a.Csucsok[6].NZ, d, 1e-6);
}

// Whatever the coordinates, no normal is NaN: a cross product that overflows
// single precision, an infinite or a NaN component give the zero vector,
// while the coordinate bound itself still gives true unit normals.
TEST(NormalisokSzamitasaTest, NoNormalIsNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Cross product components grow with the square of the scale. At 1e18 they are about 1e36, below
  // the single-precision maximum of about 3.4e38. At 1e20 they reach 1e40 and overflow.
  const struct {
    const char* name;
    float scale;
    bool unit;
  } cases[] = {{"at the coordinate bound", 1e18f, true},
               {"cross product past single precision", 1e20f, false},
               {"largest single", 3.4e38f, false},
               {"infinite", inf, false},
               {"NaN", nan, false}};
  for (const auto& c : cases) {
    tAlakzat cube = fixtures::Cube();
    for (tCsucs& v : cube.Csucsok) v.X *= c.scale, v.Y *= c.scale, v.Z *= c.scale;
    ProjectState st = fixtures::With(cube);
    NormalisokSzamitasa(st, 0);
    for (const tLap& f : st.Alakzatok[0].Lapok) {
      EXPECT_FALSE(std::isnan(f.NX) || std::isnan(f.NY) || std::isnan(f.NZ)) << c.name;
      if (c.unit) {
        EXPECT_NEAR(Length({f.NX, f.NY, f.NZ}), 1, 1e-6) << c.name;
      }
    }
    for (const tCsucs& v : st.Alakzatok[0].Csucsok)
      EXPECT_FALSE(std::isnan(v.NX) || std::isnan(v.NY) || std::isnan(v.NZ)) << c.name;
  }
  // `Normalized` returns zero for an infinite or NaN component. It also does so for 3e38 in every
  // axis, whose squared length overflows single precision.
  for (const Vec3 v : {Vec3{inf, 0, 0}, Vec3{nan, 1, 1}, Vec3{3e38f, 3e38f, 3e38f}}) EXPECT_TRUE(Normalized(v).IsZero());
}

TEST(NormalisokSzamitasaTest, VertexNormalFollowsTheSumOfTriangleAndFaceNormals) {
  // Vertex 1 is a corner of three triangles of a bent face and of one face without triangles.
  tAlakzat a = fixtures::Solid(
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.3f}, {0, 1, 0.6f}, {-1, 0.5f, 0.2f}, {-1, -1, 0}}, {{1, 2, 3, 4, 5}, {1, 5, 6}});
  // Face 0 has explicit triangles, so they, not its face normal, contribute at vertex 1; face 1
  // has none and contributes its face normal.
  a.Lapok[0].Haromszogek = {Tri(1, 2, 3), Tri(1, 3, 4), Tri(1, 4, 5)};
  ProjectState st = fixtures::With(a);
  NormalisokSzamitasa(st, 0);

  D3 sum{0, 0, 0};
  // Four unit normals meet at vertex 1: three triangles of the bent face, plus the plain triangle
  // face (1, 5, 6).
  for (const D3& n : {UnitNormal(a, 1, 2, 3), UnitNormal(a, 1, 3, 4), UnitNormal(a, 1, 4, 5), UnitNormal(a, 1, 5, 6)})
    sum = {sum.X + n.X, sum.Y + n.Y, sum.Z + n.Z};
  const double len = std::sqrt(sum.X * sum.X + sum.Y * sum.Y + sum.Z * sum.Z);
  const tCsucs& v = st.Alakzatok[0].Csucsok[0];
  EXPECT_NEAR(v.NX, sum.X / len, 1e-6);
  EXPECT_NEAR(v.NY, sum.Y / len, 1e-6);
  EXPECT_NEAR(v.NZ, sum.Z / len, 1e-6);
  // Triangle normals are of unit length too.
  const tHaromszog& t = st.Alakzatok[0].Lapok[0].Haromszogek[1];
  const D3 n = UnitNormal(a, 1, 3, 4);
  EXPECT_NEAR(t.NX, n.X, 1e-6);
  EXPECT_NEAR(t.NY, n.Y, 1e-6);
  EXPECT_NEAR(t.NZ, n.Z, 1e-6);
}

// Exact float equality, not a tolerance, is required between the single pass and the per-vertex
// `CsucsNormalis`.
TEST(NormalisokSzamitasaTest, OnePassGivesExactlyTheVertexByVertexNormals) {
  // A bumpy grid of L-shaped hexagons (concave, with triangles) and quads,
  // plus a face that lists a vertex twice and a strip of a dozen triangles.
  constexpr int n = 7;
  tAlakzat a;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      tCsucs c;
      c.X = static_cast<float>(x) * 0.7f, c.Y = static_cast<float>(y) * 1.3f;
      // A small sine bump in z keeps neighbouring faces from being coplanar, so each normal
      // differs.
      c.Z = static_cast<float>(std::sin(x * 1.7 + y * 0.9)) * 0.2f;
      a.Csucsok.push_back(c);
    }
  fixtures::AddLBlockFaces(a, n);
  auto at = [](int x, int y) { return static_cast<std::int32_t>(y * n + x + 1); };
  tLap twice;
  twice.Csucsok = {at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(0, 1)};
  // The middle triangle repeats vertex (0,0), so it is degenerate; the face also lists (0,0)
  // twice.
  twice.Haromszogek = {Tri(at(0, 0), at(1, 0), at(1, 1)), Tri(at(0, 0), at(1, 1), at(0, 0)),
                       Tri(at(1, 1), at(0, 0), at(0, 1))};
  tLap strip;
  // 7 vertices along row 2 and 7 back along row 3 outline the strip; two triangles per step over 6
  // steps make 12.
  for (int x = 0; x < n; ++x) strip.Csucsok.push_back(at(x, 2));
  for (int x = n - 1; x >= 0; --x) strip.Csucsok.push_back(at(x, 3));
  for (int x = 0; x + 1 < n; ++x) {
    strip.Haromszogek.push_back(Tri(at(x, 2), at(x + 1, 2), at(x + 1, 3)));
    strip.Haromszogek.push_back(Tri(at(x, 2), at(x + 1, 3), at(x, 3)));
  }
  ProjectState st = fixtures::With(a);
  FakeHost host;
  // Only the grid faces exist at this point, so only they are analysed and cut. The two hand-made
  // faces are appended afterwards with their triangles as written.
  LapokElemzese(st, host, 0, 0);
  st.Alakzatok[0].Lapok.push_back(twice);
  st.Alakzatok[0].Lapok.push_back(strip);
  // The first L hexagon is concave, so it must have been cut into 6 - 2 = 4 triangles.
  ASSERT_EQ(st.Alakzatok[0].Lapok[0].Haromszogek.size(), 4u);

  NormalisokSzamitasa(st, 0);
  for (int v = 0; v < n * n; ++v) {
    const Vec3 expected = CsucsNormalis(st, 0, v);
    const tCsucs& c = st.Alakzatok[0].Csucsok[static_cast<std::size_t>(v)];
    EXPECT_EQ(c.NX, expected.X) << v;
    EXPECT_EQ(c.NY, expected.Y) << v;
    EXPECT_EQ(c.NZ, expected.Z) << v;
  }
}

}  // namespace
