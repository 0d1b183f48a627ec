#include "model/editing/EditHighlights.h"

#include <algorithm>

#include "model/CheckedAccess.h"

bool HoldsVertexBoundTo(const tAlakzat& solid, const tLap& face, int constant) {
  for (std::int32_t v : face.Csucsok)
    if (BoundToConstant(VertexAt(solid, v), constant)) return true;
  return false;
}

void HighlightFacesOfVertex(ProjectState& state, std::int32_t number) {
  tAlakzat& solid = CurrentSolid(state);
  for (tLap& face : solid.Lapok)
    if (std::find(face.Csucsok.begin(), face.Csucsok.end(), number) != face.Csucsok.end()) face.Kiemelt = 1;
  solid.Stamp.Renew();
}

void HighlightFacesOfConstant(ProjectState& state, int constant) {
  for (int s = 0; s < SolidCount(state); ++s) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    for (tLap& face : solid.Lapok)
      if (HoldsVertexBoundTo(solid, face, constant)) face.Kiemelt = 1;
    solid.Stamp.Renew();
  }
}

void ClearFaceHighlights(tAlakzat& solid) {
  for (tLap& face : solid.Lapok) face.Kiemelt = 0;
  solid.Stamp.Renew();
}
