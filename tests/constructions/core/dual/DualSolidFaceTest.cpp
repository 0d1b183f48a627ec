/*
 * Tests how AddDualFace sorts a new face: a sign from its turning, Konvex and Onmetszo, and
 * ear-clipped triangles for a concave face. It also tests the helpers DualisIranyitas,
 * PontHaromszogbenE and ClipDualFaceEars. Plane puts polygon points at z = 0 as vertices 1..n, and
 * SignedArea is the shoelace area, positive when the points turn counter-clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "constructions/core/dual/DualSolidFace.h"
#include "constructions/core/dual/DualSolidOrientation.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

// A solid holding the polygon's vertices in the plane z = 0, numbered 1 .. n.
tAlakzat Plane(const std::vector<std::array<float, 2>>& points) {
  std::vector<std::array<float, 3>> v;
  for (const auto& p : points) v.push_back({p[0], p[1], 0});
  return SolidOf(v, {});
}

std::vector<std::int32_t> Numbers(std::size_t n) {
  std::vector<std::int32_t> l(n);
  for (std::size_t i = 0; i < n; ++i) l[i] = static_cast<std::int32_t>(i + 1);
  return l;
}

double SignedArea(const tAlakzat& a, const std::vector<std::int32_t>& l) {
  double s = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const tCsucs& p = a.Csucsok[static_cast<std::size_t>(l[i] - 1)];
    const tCsucs& q = a.Csucsok[static_cast<std::size_t>(l[(i + 1) % l.size()] - 1)];
    // Example: the unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, an area of 1.
    s += double(p.X) * q.Y - double(q.X) * p.Y;
  }
  return s / 2;
}

const tLap& AddFace(tAlakzat& a, std::vector<std::int32_t> l) {
  AddDualFace(a, l, 0x123456);
  // Every added face is checked at once, so a bad triangle or number fails here. The returned
  // reference points into a.Lapok and is read before the next face is added.
  CheckSolidInvariants(a);
  return a.Lapok.back();
}

struct ConcaveCase {
  const char* name;
  std::vector<std::array<float, 2>> points;
  char sign;
  double area;
};

class ConcaveDualFace : public ::testing::TestWithParam<ConcaveCase> {};

// A concave face is cut into n - 2 triangles that cover it and turn like it.
TEST_P(ConcaveDualFace, EarClippingCoversTheFace) {
  const ConcaveCase& c = GetParam();
  tAlakzat a = Plane(c.points);
  const tLap& f = AddFace(a, Numbers(c.points.size()));
  EXPECT_EQ(f.Elojel, c.sign);
  EXPECT_EQ(f.Konvex, 0);
  EXPECT_EQ(f.Onmetszo, 0);
  // n - 2 triangles: 4 for the L shape, 10 for the 12-point comb.
  ASSERT_EQ(f.Haromszogek.size(), c.points.size() - 2);
  const double faceArea = SignedArea(a, f.Csucsok);
  double sum = 0;
  for (const tHaromszog& h : f.Haromszogek) {
    const double t = SignedArea(a, {h.Csucs1, h.Csucs2, h.Csucs3});
    // Collinear corners count as ears, so a triangle may be flat.
    EXPECT_GE(t * faceArea, 0) << "triangle turns against the face";
    sum += std::fabs(t);
  }
  // The absolute triangle areas must add up to the face's area: the comb is a 5 by 3 rectangle
  // less two 1 by 2 notches, 15 - 4 = 11.
  EXPECT_DOUBLE_EQ(sum, c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, ConcaveDualFace,
    ::testing::Values(ConcaveCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, '+', 3},
                      ConcaveCase{"LShapeReversed", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, '-', 3},
                      ConcaveCase{"Arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, '+', 1},
                      ConcaveCase{"Comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1},
                                           {1, 1}, {1, 3}, {0, 3}},
                                  '+', 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DualFace, ConvexFacesGetNoTriangles) {
  tAlakzat a = Plane({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const tLap& square = AddFace(a, {1, 2, 3, 4});
  EXPECT_EQ(square.Konvex, 1);
  EXPECT_EQ(square.Onmetszo, 0);
  EXPECT_EQ(square.Elojel, '+');
  EXPECT_TRUE(square.Haromszogek.empty());
  EXPECT_EQ(square.Szin, 0x123456u);
  const tLap& triangle = AddFace(a, {3, 2, 1});
  EXPECT_EQ(triangle.Konvex, 1);
  EXPECT_EQ(triangle.Elojel, '-');
}

TEST(DualFace, CrossingSidesMakeTheFaceSelfIntersecting) {
  // Sides 1-2 and 3-4 cross at (0.5, 0.5).
  tAlakzat a = Plane({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  const tLap& f = AddFace(a, {1, 2, 3, 4});
  EXPECT_EQ(f.Onmetszo, 1);
  EXPECT_TRUE(f.Haromszogek.empty());
}

TEST(DualFace, ExactlyCollinearTripleEndsTheAnalysis) {
  // Vertices 1, 2 and 3 lie exactly on y = 0.
  tAlakzat a = Plane({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
  const tLap& f = AddFace(a, {1, 2, 3, 4});
  EXPECT_EQ(f.Onmetszo, 1);
  EXPECT_EQ(f.Konvex, 1);
  EXPECT_TRUE(f.Haromszogek.empty());
}

TEST(DualFace, EarClippingWithoutAnyEarStops) {
  // A pentagon walked twice: every corner's triangle holds a copy of a corner,
  // so there is no ear in either turning.
  tAlakzat a;
  // Vertices 6..10 repeat the coordinates of 1..5, computed the same way.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 5; ++i) {
      const double t = i * 2 * 3.14159265358979 / 5;
      // A one-vertex SolidOf is used only to build a vertex the way the builders do.
      a.Csucsok.push_back(SolidOf({{static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 0}}, {}).Csucsok[0]);
    }
  tLap f;
  f.Csucsok = Numbers(10);
  f.Elojel = '+';
  ClipDualFaceEars(a, f);
  EXPECT_TRUE(f.Haromszogek.empty());
}

TEST(DualisIranyitas, ValuesOfTheOrientationTest) {
  const tAlakzat a = Plane({{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 5e-10f}});
  // Positions index the list: (0,0), (1,0), (0,1) turn counter-clockwise and give 1, the reverse
  // order gives -1, and the exactly collinear (0,0), (1,0), (2,0) give 2.
  EXPECT_EQ(DualisIranyitas(a, {1, 2, 3}, 0, 1, 2), 1);
  EXPECT_EQ(DualisIranyitas(a, {1, 2, 3}, 0, 2, 1), -1);
  EXPECT_EQ(DualisIranyitas(a, {1, 2, 3, 4}, 0, 1, 3), 2);
  // Nearly collinear: within the tolerance of m / 50.
  EXPECT_EQ(DualisIranyitas(a, {1, 2, 3, 4, 5}, 0, 3, 4), 0);
  // Positions are taken cyclically.
  EXPECT_EQ(DualisIranyitas(a, {1, 2, 3}, -1, 0, 1), DualisIranyitas(a, {1, 2, 3}, 2, 3, 4));
}

TEST(PontHaromszogbenE, InsideOnASideAndOutside) {
  // Work polygon: triangle 1-2-3 and a fourth point.
  const struct {
    std::array<float, 2> q;
    bool inside;
  } cases[] = {{{0.25f, 0.25f}, true}, {{0.5f, 0}, true}, {{2, 2}, false}, {{-1, 0.5f}, false}, {{0, 0}, true}};
  for (const auto& c : cases) {
    const tAlakzat a = Plane({{0, 0}, {1, 0}, {0, 1}, c.q});
    EXPECT_EQ(PontHaromszogbenE(a, {1, 2, 3, 4}, 0, 1, 2), c.inside) << c.q[0] << "," << c.q[1];
  }
}

}  // namespace
