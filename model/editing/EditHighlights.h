#pragma once
#include <cstdint>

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

// Marks every face of the current solid that holds vertex `number` (1-based).
void HighlightFacesOfVertex(ProjectState& state, std::int32_t number);

// Marks every face, in every solid, that holds a vertex with a coordinate
// bound to constant `constant` (0-based).
void HighlightFacesOfConstant(ProjectState& state, int constant);

// Unmarks every face of the solid.
void ClearFaceHighlights(tAlakzat& solid);
