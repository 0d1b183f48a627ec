/*
 * Marks faces by setting `Kiemelt` and renews the solids' drawing stamps. HighlightFacesOfVertex
 * records which solid and which faces it marked, and FacesOfEditedVertex returns that record while
 * the current solid is unchanged. If the solid has changed, it rescans the current solid instead.
 * ClearFacesOfVertex unmarks the faces it is given and drops the record. Constant highlighting
 * covers every solid at once and keeps no record.
 */
#include "model/editing/EditHighlights.h"

#include <algorithm>

#include "model/CheckedAccess.h"

bool HoldsVertexBoundTo(const tAlakzat& solid, const tLap& face, int constant) {
  for (std::int32_t v : face.Csucsok)
    if (BoundToConstant(VertexAt(solid, v), constant)) return true;
  return false;
}

namespace {

bool Holds(const tLap& face, std::int32_t number) {
  return std::find(face.Csucsok.begin(), face.Csucsok.end(), number) != face.Csucsok.end();
}

}  // namespace

void HighlightFacesOfVertex(ProjectState& state, std::int32_t number) {
  std::vector<tLap>& faces = CurrentSolid(state).Lapok;
  // Recording the solid lets FacesOfEditedVertex tell whether the list still belongs to the
  // current solid.
  state.EditedVertexSolid = state.AktAlakzat;
  state.EditedVertexFaces.clear();
  for (std::size_t f = 0; f < faces.size(); ++f)
    if (Holds(faces[f], number)) {
      faces[f].Kiemelt = 1;
      state.EditedVertexFaces.push_back(static_cast<int>(f));
    }
  // Only the stamp entries for the faces just listed are renewed, not the whole solid's.
  CurrentSolid(state).Stamp.RenewFor(state.EditedVertexFaces);
}

FacesOfVertex FacesOfEditedVertex(const ProjectState& state) {
  // On the same solid, the faces marked here are exactly those holding the vertex, so one list
  // fills both fields.
  if (state.EditedVertexSolid == state.AktAlakzat) return {state.EditedVertexFaces, state.EditedVertexFaces};
  // The solid was switched while the edit was pending.
  const std::vector<tLap>& faces = CurrentSolid(state).Lapok;
  FacesOfVertex found;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    // Marked takes every face whose flag is set, whatever set it, so it can differ from Holding.
    if (faces[f].Kiemelt) found.Marked.push_back(static_cast<int>(f));
    if (Holds(faces[f], state.SzerkCsucs)) found.Holding.push_back(static_cast<int>(f));
  }
  return found;
}

void ClearFacesOfVertex(ProjectState& state, const FacesOfVertex& faces) {
  std::vector<tLap>& all = CurrentSolid(state).Lapok;
  for (int f : faces.Marked) all[static_cast<std::size_t>(f)].Kiemelt = 0;
  CurrentSolid(state).Stamp.RenewFor(faces.Marked);
  state.EditedVertexSolid = -1;
  state.EditedVertexFaces.clear();
}

void HighlightFacesOfConstant(ProjectState& state, int constant) {
  for (int s = 0; s < SolidCount(state); ++s) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    for (tLap& face : solid.Lapok)
      if (HoldsVertexBoundTo(solid, face, constant)) face.Kiemelt = 1;
    // Every solid's stamp is renewed, even one where no face was marked.
    solid.Stamp.Renew();
  }
}

void ClearFaceHighlights(tAlakzat& solid) {
  for (tLap& face : solid.Lapok) face.Kiemelt = 0;
  solid.Stamp.Renew();
}
