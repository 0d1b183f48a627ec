#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "constructions/core/transformations/AxisRotation.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

using namespace transform_fixtures;

struct D3 {
  double x, y, z;
};

D3 Cross(const D3& a, const D3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Rodrigues' formula: p turned by `deg` degrees, right-handedly, about the
// unit axis k through the point a.
D3 Rodrigues(const D3& p, const D3& a, const D3& k, double deg) {
  const double t = deg * M_PI / 180, c = std::cos(t), s = std::sin(t);
  const D3 v{p.x - a.x, p.y - a.y, p.z - a.z};
  const D3 kv = Cross(k, v);
  const double kd = Dot(k, v) * (1 - c);
  return {a.x + v.x * c + kv.x * s + k.x * kd, a.y + v.y * c + kv.y * s + k.y * kd,
          a.z + v.z * c + kv.z * s + k.z * kd};
}

// The axis the line rotation turns about, from the direction D = B - A alone.
D3 ExpectedAxis(const D3& d) {
  if (d.y == 0 && d.z == 0) return {1, 0, 0};
  if (d.x == 0 && d.z == 0) return {0, 1, 0};
  if (d.x == 0 && d.y == 0) return {0, 0, 1};
  const double sg = d.y > 0 ? 1 : d.y < 0 ? -1 : (d.x < 0 ? 1 : -1);
  const double len = std::sqrt(Dot(d, d));
  return {sg * d.x / len, sg * d.y / len, sg * d.z / len};
}

std::vector<tCsucs> OnePoint(float x, float y, float z) { return {Vertex(x, y, z)}; }

void ExpectPoint(const tCsucs& v, double x, double y, double z, double tolerance) {
  EXPECT_NEAR(v.X, x, tolerance);
  EXPECT_NEAR(v.Y, y, tolerance);
  EXPECT_NEAR(v.Z, z, tolerance);
}

TEST(RotateAboutAxisTest, QuarterTurnsAboutTheCoordinateAxes) {
  auto v = OnePoint(0, 1, 0);
  RotateAboutAxis(v, RotationAxis::X, RotationInDegrees(90));
  ExpectPoint(v[0], 0, 0, 1, 1e-6);
  v = OnePoint(0, 0, 1);
  RotateAboutAxis(v, RotationAxis::Y, RotationInDegrees(90));
  ExpectPoint(v[0], 1, 0, 0, 1e-6);
  v = OnePoint(1, 0, 0);
  RotateAboutAxis(v, RotationAxis::Z, RotationInDegrees(90));
  ExpectPoint(v[0], 0, 1, 0, 1e-6);
}

TEST(RotateAboutLineTest, HalfTurnAboutTheDiagonalOfTheYZPlane) {
  auto v = OnePoint(0, 1, 0);
  RotateAboutLine(v, {0, 0, 0}, {0, 1, 1}, 180);
  ExpectPoint(v[0], 0, 0, 1, 1e-6);
}

TEST(RotateAboutLineTest, LinesAlongAnAxisTurnAboutItsPositiveDirection) {
  struct Case {
    Vec3 b;
    Vec3 expected;  // (1, 1, 1) turned by 90 degrees
  } cases[] = {
      {{-2, 0, 0}, {1, -1, 1}},  // about +X although D.x < 0
      {{0, -3, 0}, {1, 1, -1}},  // about +Y although D.y < 0
      {{0, 0, -4}, {-1, 1, 1}},  // about +Z although D.z < 0
      {{0, 0, 0}, {1, -1, 1}},   // coinciding points: about +X
  };
  for (const Case& c : cases) {
    auto v = OnePoint(1, 1, 1);
    RotateAboutLine(v, {0, 0, 0}, c.b, 90);
    ExpectPoint(v[0], c.expected.X, c.expected.Y, c.expected.Z, 1e-6);
  }
}

// The cosines of the two alignment turns are held as floats, so a line close
// to an axis turns up to about 1e-4 off at a radius of 20 (the arccos of a
// float near 1 is coarse); the tolerance allows for that.
TEST(RotateAboutLineTest, AgreesWithRodriguesAboutTheSignedDirection) {
  std::mt19937 random(20260214);
  std::uniform_real_distribution<float> coordinate(-10, 10);
  std::uniform_real_distribution<double> angle(-360, 360);
  // A component is zero one time in four, so that every branch is taken.
  auto component = [&] { return random() % 4 == 0 ? 0.0f : coordinate(random); };
  for (int trial = 0; trial < 2000; ++trial) {
    const Vec3 a{coordinate(random), coordinate(random), coordinate(random)};
    const Vec3 d{component(), component(), component()};
    const Vec3 b{a.X + d.X, a.Y + d.Y, a.Z + d.Z};
    const double deg = static_cast<float>(angle(random));
    std::vector<tCsucs> points;
    for (int i = 0; i < 4; ++i) points.push_back(Vertex(coordinate(random), coordinate(random), coordinate(random)));
    const std::vector<tCsucs> before = points;

    RotateAboutLine(points, a, b, deg);

    const Vec3 dd = Sub(b, a);
    const D3 axis = ExpectedAxis({dd.X, dd.Y, dd.Z});
    for (std::size_t i = 0; i < points.size(); ++i) {
      const D3 want = Rodrigues({before[i].X, before[i].Y, before[i].Z}, {a.X, a.Y, a.Z}, axis, deg);
      SCOPED_TRACE(testing::Message() << "trial " << trial << " D=(" << dd.X << ", " << dd.Y << ", " << dd.Z
                                      << ") angle " << deg);
      ExpectPoint(points[i], want.x, want.y, want.z, 5e-4);
    }
  }
}

TEST(RotateAboutLineTest, TinyDirectionsStayFinite) {
  auto v = OnePoint(1, 2, 3);
  RotateAboutLine(v, {0, 0, 0}, {1e-30f, 1e-30f, 1e-30f}, 30);
  EXPECT_TRUE(std::isfinite(v[0].X) && std::isfinite(v[0].Y) && std::isfinite(v[0].Z));
  const D3 want = Rodrigues({1, 2, 3}, {0, 0, 0}, ExpectedAxis({1e-30, 1e-30, 1e-30}), 30);
  ExpectPoint(v[0], want.x, want.y, want.z, 1e-4);
}

}  // namespace
