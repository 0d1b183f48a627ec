#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "tests/model/geometry/TriangleCover.h"

using fixtures::P;

// Corners within the orientation tolerance of their neighbours' line: such
// a corner lies on neither side of an edge, so a convex face with nearly
// straight corners does not cross itself and is cut into triangles, while a
// face that really crosses itself is still refused.
namespace {

// Convex, its corners 2 and 3 nearly straight (4e-4 and 2e-4 below their
// neighbours' line, within the tolerance of 1e-3 at this size); the short
// edge from corner 3 to 4 lies within the tolerance of corner 2 and edge 1-2
// within that of corner 3.
const std::vector<P> kOctagon{{0, 0, 0},    {0.5f, -0.0004f, 0}, {1, -0.0002f, 0}, {1.04f, 0.0018f, 0},
                              {1.2f, 1, 0}, {0.5f, 1.3f, 0},     {0, 1, 0},        {-0.2f, 0.5f, 0}};

std::vector<P> Reversed(std::vector<P> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

std::vector<P> StartingAt(std::vector<P> points, std::size_t start) {
  std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(start), points.end());
  return points;
}

// The octagon with a point put exactly halfway along its edge 7-8.
std::vector<P> WithAStraightCorner() {
  std::vector<P> points = kOctagon;
  points.insert(points.begin() + 7, P{-0.1f, 0.75f, 0});
  return points;
}

// The octagon in the plane z = y.
std::vector<P> Tilted() {
  std::vector<P> points;
  for (const P& p : kOctagon) points.push_back({p.X, p.Y, p.Y});
  return points;
}

// A project of one face through the points, analysed.
ProjectState Analysed(const std::vector<P>& points) {
  ProjectState st = fixtures::With(fixtures::Polygon(points));
  FakeHost host;
  LapokElemzese(st, host, 0, 0);
  return st;
}

struct NearlyStraightCase {
  const char* name;
  std::vector<P> points;
  std::size_t triangles;
};

class NearlyStraightCornerTest : public testing::TestWithParam<NearlyStraightCase> {};

TEST_P(NearlyStraightCornerTest, AConvexFaceDoesNotCrossItselfAndIsCut) {
  const NearlyStraightCase& c = GetParam();
  const ProjectState st = Analysed(c.points);
  const tAlakzat& a = st.Alakzatok[0];
  const tLap& f = a.Lapok[0];
  EXPECT_EQ(f.NemSik, 0);
  EXPECT_EQ(f.Onmetszo, 0);
  // Its nearly straight corners read 0, the others not: not convex by the
  // rule that every corner turns like the extreme one.
  EXPECT_EQ(f.Konvex, 0);
  ASSERT_EQ(f.Haromszogek.size(), c.triangles);
  cover::ExpectTrianglesTileTheFace(a, f);
}

INSTANTIATE_TEST_SUITE_P(Faces, NearlyStraightCornerTest,
                         testing::Values(NearlyStraightCase{"Octagon", kOctagon, 6},
                                         NearlyStraightCase{"Clockwise", Reversed(kOctagon), 6},
                                         NearlyStraightCase{"FromItsFifthCorner", StartingAt(kOctagon, 4), 6},
                                         NearlyStraightCase{"InATiltedPlane", Tilted(), 6},
                                         // Clipped around the straight corner.
                                         NearlyStraightCase{"WithAStraightCornerToo", WithAStraightCorner(), 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NearlyStraightCornerTest, AFaceThatReallyCrossesItselfIsRefused) {
  // Corners 5 and 6 swapped: edges 4-6 and 5-7 cross.
  std::vector<P> bowTie = kOctagon;
  std::swap(bowTie[4], bowTie[5]);
  const ProjectState st = Analysed(bowTie);
  EXPECT_EQ(st.Alakzatok[0].Lapok[0].Onmetszo, 1);
  EXPECT_TRUE(st.Alakzatok[0].Lapok[0].Haromszogek.empty());
}

// Polygons with nearly straight corners, from a fixed seed: `corners`
// corners round an ellipse (convex) or at random radii (a star), one or two
// more points near each side (off it by less than 1e-4 of the size, outward
// on a convex one), at sizes from 0.01 to 10, in three planes, either way
// round. Small ones have nearly every corner within the tolerance.
std::vector<P> NearlyStraightPolygon(std::mt19937& random, bool convex) {
  std::uniform_real_distribution<double> unit(0, 1);
  const int corners = 3 + static_cast<int>(unit(random) * 8);
  const double size = std::pow(10.0, -2 + 3 * unit(random));
  std::vector<double> angles;
  for (int i = 0; i < corners; ++i) angles.push_back(2 * M_PI * (i + 0.8 * unit(random)) / corners);
  std::vector<std::array<double, 2>> plane;
  for (double angle : angles) {
    const double r = convex ? 1 : 0.3 + unit(random);
    plane.push_back({size * r * std::cos(angle), 0.7 * size * r * std::sin(angle)});
  }
  std::vector<std::array<double, 2>> points;
  for (int i = 0; i < corners; ++i) {
    const auto& a = plane[static_cast<std::size_t>(i)];
    const auto& b = plane[static_cast<std::size_t>((i + 1) % corners)];
    points.push_back(a);
    const double dx = b[0] - a[0], dy = b[1] - a[1], length = std::hypot(dx, dy);
    const int extra = 1 + static_cast<int>(unit(random) * 2);
    for (int k = 1; k <= extra; ++k) {
      const double t = static_cast<double>(k) / (extra + 1);
      const double off = (convex ? unit(random) : unit(random) - 0.5) * 1e-4 * size;
      points.push_back({a[0] + t * dx + dy / length * off, a[1] + t * dy - dx / length * off});
    }
  }
  const int orientation = static_cast<int>(unit(random) * 3);
  std::vector<P> out;
  for (const auto& [x, y] : points) {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (orientation == 0) out.push_back({fx, fy, 0});
    if (orientation == 1) out.push_back({fx, 0.6f * fy, 0.8f * fy});
    if (orientation == 2) out.push_back({fy, 0.3f, fx});
  }
  if (unit(random) < 0.5) std::reverse(out.begin(), out.end());
  return out;
}

TEST(NearlyStraightCornerTest, RandomFacesWithNearlyStraightCornersAreTiled) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 600; ++i) {
    const ProjectState st = Analysed(NearlyStraightPolygon(random, i % 2 == 0));
    const tAlakzat& a = st.Alakzatok[0];
    SCOPED_TRACE("polygon " + std::to_string(i));
    EXPECT_EQ(a.Lapok[0].Onmetszo, 0);
    // A face every corner of which reads 0 counts as convex: drawn whole.
    if (!a.Lapok[0].Konvex) cover::ExpectTrianglesTileTheFace(a, a.Lapok[0]);
  }
}

}  // namespace
