#pragma once
#include <cstdint>
#include <vector>

#include "model/ProjectState.h"

// The faces a pending vertex or constant change touches carry `Kiemelt`:
// the view outlines them and the change checks exactly them. Marking and
// unmarking renew the solids' drawing stamps.

// Whether a coordinate of the vertex is bound to constant `constant`.
inline bool BoundToConstant(const tCsucs& v, int constant) {
  return v.KonstansX == constant || v.KonstansY == constant || v.KonstansZ == constant;
}

// Whether the face holds a vertex bound to constant `constant`.
bool HoldsVertexBoundTo(const tAlakzat& solid, const tLap& face, int constant);

// Marks every face of the current solid that holds vertex `number` (1-based)
// and lists them in `EditedVertexFaces`.
void HighlightFacesOfVertex(ProjectState& state, std::int32_t number);

// The faces of the current solid that a pending modification of vertex
// `SzerkCsucs` marked, and those holding the vertex, ascending: the list
// HighlightFacesOfVertex made for this solid (the same faces), else what a
// scan of the solid finds.
struct FacesOfVertex {
  std::vector<int> Marked;
  std::vector<int> Holding;
};
FacesOfVertex FacesOfEditedVertex(const ProjectState& state);

// Clears the marks of the current solid's faces, and the list.
void ClearFacesOfVertex(ProjectState& state, const FacesOfVertex& faces);

// Marks every face, in every solid, that holds a vertex with a coordinate
// bound to constant `constant` (0-based).
void HighlightFacesOfConstant(ProjectState& state, int constant);

// Unmarks every face of the solid.
void ClearFaceHighlights(tAlakzat& solid);
