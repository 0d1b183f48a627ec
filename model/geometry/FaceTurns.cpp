/*
 * Answers, for a face's vertex list, corner orientations on one axis and whether any corner is
 * collinear or two edges cross.
 */
#include "model/geometry/FaceTurns.h"

#include "model/geometry/VertexReading.h"

namespace {

bool EdgesCross(const FaceTurns& turn, long long a, long long b, long long c, long long d) {
  return turn(a, b, c) != turn(a, b, d) && turn(c, d, a) != turn(c, d, b);
}

}  // namespace

FaceTurns::FaceTurns(const tAlakzat& solid, const std::vector<std::int32_t>& vertices, std::vector<Vec3>& points)
    : points_(points) {
  points_.clear();
  for (std::int32_t v : vertices) points_.push_back(StoredVertex(solid, v));
  // Positions 0 to 2 are read directly, so the list needs at least three vertices.
  axis_ = DominantAxis(TriangleNormal(points_[0], points_[1], points_[2]));
}

bool HasCollinearCorner(const FaceTurns& turn) {
  for (int k = 0; k < turn.Count(); ++k)
    if (turn(k, k + 1, k + 2) == OrientationCollinear) return true;
  return false;
}

bool CrossesItself(const FaceTurns& turn) {
  const int n = turn.Count();
  // Example n = 4: this loop pairs edges (0,1) and (2,3), and the last test pairs (1,2) with the
  // closing edge (3,0); adjacent edges are never paired.
  for (int i = 0; i <= n - 4; ++i)
    for (int j = i + 2; j <= n - 2; ++j)
      if (EdgesCross(turn, i, i + 1, j, j + 1)) return true;
  for (int i = 1; i <= n - 4; ++i)
    if (EdgesCross(turn, i, i + 1, n - 1, 0)) return true;
  return EdgesCross(turn, n - 3, n - 2, n - 1, 0);
}
