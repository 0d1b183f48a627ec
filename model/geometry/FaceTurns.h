#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"
#include "model/geometry/OrientationValue.h"
#include "model/geometry/Vec3.h"
#include "model/geometry/VertexReading.h"

// The orientations of a vertex list's positions (taken modulo its length) on
// the dominant axis of the normal of its first three vertices, as the face
// analysis reads them; the corners are read and the axis worked out once
// per list instead of once per call. Inline: the analysis makes these calls
// for every corner and edge pair of every face.
class FaceTurns {
 public:
  // `points` is a work buffer the caller keeps between lists.
  FaceTurns(const tAlakzat& solid, const std::vector<std::int32_t>& vertices, std::vector<Vec3>& points)
      : points_(points) {
    points_.clear();
    for (std::int32_t v : vertices) points_.push_back(StoredVertex(solid, v));
    axis_ = DominantAxis(TriangleNormal(points_[0], points_[1], points_[2]));
  }
  int operator()(long long i0, long long i1, long long i2) const {
    return OrientationOnAxis(At(i0), At(i1), At(i2), axis_);
  }
  int Count() const { return static_cast<int>(points_.size()); }

 private:
  const Vec3& At(long long position) const {
    const auto n = static_cast<long long>(points_.size());
    return points_[static_cast<std::size_t>(((position % n) + n) % n)];
  }
  std::vector<Vec3>& points_;
  Axis axis_ = AxisX;
};

// Some corner (k, k+1, k+2) is exactly collinear (its points coincide or
// lie on one line).
inline bool HasCollinearCorner(const FaceTurns& turn) {
  const int n = turn.Count();
  for (int k = 0; k < n; ++k)
    if (turn(k, k + 1, k + 2) == OrientationCollinear) return true;
  return false;
}

// Edges (a, b) and (c, d) cross when each edge's end points lie on
// different sides of the other edge.
inline bool EdgesCross(const FaceTurns& turn, long long a, long long b, long long c, long long d) {
  return OnDifferentSides(turn(a, b, c), turn(a, b, d)) && OnDifferentSides(turn(c, d, a), turn(c, d, b));
}

// Two edges that share no position cross. Meaningful for lists of at least
// four vertices.
inline bool CrossesItself(const FaceTurns& turn) {
  const int n = turn.Count();
  for (int i = 0; i <= n - 4; ++i)
    for (int j = i + 2; j <= n - 2; ++j)
      if (EdgesCross(turn, i, i + 1, j, j + 1)) return true;
  for (int i = 1; i <= n - 4; ++i)
    if (EdgesCross(turn, i, i + 1, n - 1, 0)) return true;
  return EdgesCross(turn, n - 3, n - 2, n - 1, 0);
}
