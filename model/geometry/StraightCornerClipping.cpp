/*
 * Removes exactly collinear corners from a face boundary and cuts the rest into triangles with
 * ClipStraightenedFace, unless the remaining polygon crosses itself. WithoutStraightCorners treats
 * `kept` as a stack and repeatedly drops the middle of a straight last triple.
 */
#include "model/geometry/StraightCornerClipping.h"

#include "model/geometry/FaceTurns.h"
#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"
#include "model/geometry/VertexReading.h"

namespace {

// The corner (a, b, c) as the analysis reads it: exactly collinear when the
// normal from a is the zero vector.
bool Straight(const tAlakzat& solid, std::int32_t a, std::int32_t b, std::int32_t c) {
  return TriangleNormal(StoredVertex(solid, a), StoredVertex(solid, b), StoredVertex(solid, c)).IsZero();
}

}  // namespace

std::vector<std::int32_t> WithoutStraightCorners(const tAlakzat& solid, const std::vector<std::int32_t>& boundary,
                                                 int start) {
  std::vector<std::int32_t> kept;
  kept.reserve(boundary.size());
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    kept.push_back(AtPosition(boundary, start + static_cast<long long>(i)));
    // Pushing A, B, C with B on segment AC erases B, so a straight run collapses to its two ends.
    while (kept.size() >= 3 && Straight(solid, kept[kept.size() - 3], kept[kept.size() - 2], kept.back()))
      kept.erase(kept.end() - 2);
  }
  // The corners across the seam: at the last position, then at the first.
  while (kept.size() >= 3) {
    const std::size_t last = kept.size() - 1;
    if (Straight(solid, kept[last - 1], kept[last], kept[0]))
      kept.pop_back();
    else if (Straight(solid, kept[last], kept[0], kept[1]))
      kept.erase(kept.begin());
    else
      break;
  }
  // Two or fewer vertices enclose no area, and the empty result makes the caller return.
  if (kept.size() < 3) kept.clear();
  return kept;
}

void ClipAroundStraightCorners(ProjectState& state, int solid, int face, int extreme) {
  const tAlakzat& owner = state.Alakzatok.at(static_cast<std::size_t>(solid));
  const std::vector<std::int32_t> corners =
      WithoutStraightCorners(owner, owner.Lapok.at(static_cast<std::size_t>(face)).Csucsok, extreme);
  if (corners.empty()) return;
  std::vector<Vec3> points;
  // A triangle cannot cross itself, so only larger lists get the FaceTurns check.
  if (corners.size() > 3 && CrossesItself(FaceTurns(owner, corners, points))) return;
  // Positions changed when corners were removed, so the extreme position is recomputed in the
  // reduced list.
  ClipStraightenedFace(state, solid, face, corners, ExtremePosition(owner, corners));
}
