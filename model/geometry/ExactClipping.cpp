#include "model/geometry/ExactClipping.h"

#include <array>
#include <cmath>

#include "model/geometry/OrientationValue.h"
#include "model/geometry/VertexReading.h"

namespace {

// How far the triangles' areas may add up past the boundary's, relatively.
// Rounding stays below it; where it does not (a thin face far from the
// origin), the face is only cut once more.
constexpr double kAreaSlack = 1e-12;

using D3 = std::array<double, 3>;

double Length(const D3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// (b - a) x (c - a), worked out in double.
D3 CrossFrom(const Vec3& a, const Vec3& b, const Vec3& c) {
  const D3 u{static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y, static_cast<double>(b.Z) - a.Z};
  const D3 w{static_cast<double>(c.X) - a.X, static_cast<double>(c.Y) - a.Y, static_cast<double>(c.Z) - a.Z};
  return {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
}

// The boundary's vector area, twice the area in length: the sum of the
// cross products of a fan from its first point, which keeps its precision
// far from the origin.
D3 VectorArea(const std::vector<Vec3>& points) {
  D3 sum{};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const D3 c = CrossFrom(points[0], points[i], points[i + 1]);
    for (int axis = 0; axis < 3; ++axis) sum[axis] += c[axis];
  }
  return sum;
}

// A boundary's points and the way it turns.
class Boundary {
 public:
  Boundary(const tAlakzat& solid, const std::vector<std::int32_t>& numbers) : numbers_(numbers) {
    for (std::int32_t v : numbers) points_.push_back(StoredVertex(solid, v));
    const D3 area = VectorArea(points_);
    const Vec3 rounded{static_cast<float>(area[0]), static_cast<float>(area[1]), static_cast<float>(area[2])};
    axis_ = DominantAxis(rounded);
    way_ = OnAxis(rounded, axis_) < 0 ? -1 : 1;
    doubleArea_ = Length(area);
  }

  // Twice the area it encloses.
  double DoubleArea() const { return doubleArea_; }

  // +1 when the corner turns the face's way, -1 against it, 0 when its
  // points lie on one line as seen on the axis. Worked out in double and
  // not rounded: the sign of a nearly straight corner's turn survives.
  int Turn(const Vec3& a, const Vec3& b, const Vec3& c) const {
    const double s = CrossFrom(a, b, c)[static_cast<std::size_t>(axis_)];
    return way_ * ((s > 0) - (s < 0));
  }

  bool Clip(std::vector<tHaromszog>& triangles);

 private:
  int TurnAt(std::size_t a, std::size_t b, std::size_t c) const { return Turn(points_[a], points_[b], points_[c]); }
  bool Blocked(std::size_t k) const;
  tHaromszog Triangle(std::size_t a, std::size_t b, std::size_t c) const {
    tHaromszog t;
    t.Csucs1 = numbers_[a], t.Csucs2 = numbers_[b], t.Csucs3 = numbers_[c];
    return t;
  }

  std::vector<std::int32_t> numbers_;
  std::vector<Vec3> points_;
  Axis axis_ = AxisX;
  int way_ = 1;
  double doubleArea_ = 0;
};

bool Boundary::Clip(std::vector<tHaromszog>& triangles) {
  triangles.clear();
  std::size_t k = 0;
  std::size_t misses = 0;
  while (numbers_.size() > 3) {
    const std::size_t n = numbers_.size();
    const std::size_t middle = (k + 1) % n;
    const int turn = TurnAt(k, middle, (k + 2) % n);
    if (turn == 0 || (turn > 0 && !Blocked(k))) {
      if (turn != 0) triangles.push_back(Triangle(k, middle, (k + 2) % n));
      numbers_.erase(numbers_.begin() + static_cast<std::ptrdiff_t>(middle));
      points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(middle));
      if (middle < k) --k;
      misses = 0;
      continue;
    }
    if (++misses > n) return false;
    k = (k + 1) % n;
  }
  const int last = TurnAt(0, 1, 2);
  if (last < 0) return false;
  if (last > 0) triangles.push_back(Triangle(0, 1, 2));
  return true;
}

// Another vertex lies in the triangle of the corner at k or on its sides.
bool Boundary::Blocked(std::size_t k) const {
  const std::size_t n = points_.size();
  const Vec3& p0 = points_[k];
  const Vec3& p1 = points_[(k + 1) % n];
  const Vec3& p2 = points_[(k + 2) % n];
  for (std::size_t j = 3; j < n; ++j) {
    const Vec3& q = points_[(k + j) % n];
    if (q == p0 || q == p1 || q == p2) continue;
    if (Turn(p0, p1, q) >= 0 && Turn(p1, p2, q) >= 0 && Turn(p2, p0, q) >= 0) return true;
  }
  return false;
}

}  // namespace

bool TilesTheBoundary(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                      const std::vector<tHaromszog>& triangles) {
  const Boundary face(solid, boundary);
  double sum = 0;
  for (const tHaromszog& t : triangles) {
    const Vec3 a = StoredVertex(solid, t.Csucs1), b = StoredVertex(solid, t.Csucs2), c = StoredVertex(solid, t.Csucs3);
    if (face.Turn(a, b, c) < 0) return false;
    sum += Length(CrossFrom(a, b, c));
  }
  // Rounding aside, triangles that overlap add up to more.
  return std::fabs(sum - face.DoubleArea()) <= kAreaSlack * face.DoubleArea();
}

bool ClipExactly(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                 std::vector<tHaromszog>& triangles) {
  if (boundary.size() < 3) return false;
  return Boundary(solid, boundary).Clip(triangles);
}
