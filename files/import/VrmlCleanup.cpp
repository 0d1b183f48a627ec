/*
 * Tidies the solids of the project after a VRML import. One pass drops a closing vertex that
 * repeats the first. The other removes faces of fewer than three vertices, turning each two-vertex
 * face into an edge that the solid does not yet have.
 */
#include "files/import/VrmlCleanup.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/ProjectState.h"

void DropRepeatedClosingVertices(ProjectState& state) {
  for (tAlakzat& solid : state.Alakzatok) {
    for (tLap& face : solid.Lapok) {
      // Only one repeated vertex is dropped, so [1,2,3,1] becomes [1,2,3]; an empty face is
      // skipped.
      if (!face.Csucsok.empty() && face.Csucsok.back() == face.Csucsok.front()) face.Csucsok.pop_back();
    }
  }
}

namespace {

// An edge as a key that does not depend on its direction.
std::uint64_t EdgeKey(std::int32_t a, std::int32_t b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b));
  const auto hi = static_cast<std::uint32_t>(std::max(a, b));
  // (3,7) and (7,3) both give 7<<32 | 3.
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

void RemoveDegenerateFacesOf(tAlakzat& solid) {
  const bool anyDegenerate =
      std::any_of(solid.Lapok.begin(), solid.Lapok.end(), [](const tLap& f) { return f.Csucsok.size() < 3; });
  // A solid with no short faces keeps its face list untouched.
  if (!anyDegenerate) return;
  std::unordered_set<std::uint64_t> edges;
  edges.reserve(solid.Elek.size() * 2);
  for (const tEl& e : solid.Elek) edges.insert(EdgeKey(e.Csucs1, e.Csucs2));
  std::size_t kept = 0;
  for (std::size_t i = 0; i < solid.Lapok.size(); ++i) {
    tLap& face = solid.Lapok[i];
    if (face.Csucsok.size() >= 3) {
      // Kept faces move down in place and keep their order; the resize below cuts off the tail.
      if (kept != i) solid.Lapok[kept] = std::move(face);
      ++kept;
      continue;
    }
    // insert reports false for a known edge, so two faces joining the same pair give only one
    // edge. Faces of one or no vertex are dropped without an edge.
    if (face.Csucsok.size() == 2 && edges.insert(EdgeKey(face.Csucsok[0], face.Csucsok[1])).second) {
      tEl edge;
      edge.Csucs1 = face.Csucsok[0];
      edge.Csucs2 = face.Csucsok[1];
      edge.Szin = face.Szin;
      solid.Elek.push_back(edge);
    }
  }
  solid.Lapok.resize(kept);
}

}  // namespace

void RemoveDegenerateFaces(ProjectState& state) {
  for (tAlakzat& solid : state.Alakzatok) RemoveDegenerateFacesOf(solid);
}
