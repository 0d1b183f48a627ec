/*
 * Signs each non-empty face of one solid from the turn at its extreme position, passing the
 * positions on either side as b - 1 and b + 1.
 */
#include "constructions/core/FaceSigns.h"

#include "model/geometry/Predicates.h"
#include "model/geometry/Triangulation.h"

void ComputeFaceSigns(ProjectState& state, int solid) {
  auto& faces = state.Alakzatok.at(static_cast<std::size_t>(solid)).Lapok;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (faces[f].Csucsok.empty()) continue;
    const int face = static_cast<int>(f);
    const int b = ExtremePosition(state, solid, face);
    faces[f].Elojel = FaceOrientation(state, solid, face, b - 1, b, b + 1) > 0 ? '+' : '-';
  }
}
