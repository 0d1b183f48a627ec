#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"
#include "model/geometry/OrientationValue.h"
#include "model/geometry/Vec3.h"

// The orientations of a vertex list's positions (taken modulo its length) on
// the dominant axis of the normal of its first three vertices, as the face
// analysis reads them; the corners are read and the axis worked out once
// per list instead of once per call.
class FaceTurns {
 public:
  // `points` is a work buffer the caller keeps between lists.
  FaceTurns(const tAlakzat& solid, const std::vector<std::int32_t>& vertices, std::vector<Vec3>& points);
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
bool HasCollinearCorner(const FaceTurns& turn);

// Two edges that share no position cross: each edge's end points lie
// differently to the other edge's line (a value within the tolerance
// included). Meaningful for lists of at least four vertices.
bool CrossesItself(const FaceTurns& turn);
