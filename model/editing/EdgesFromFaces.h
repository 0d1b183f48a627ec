#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"

// Tools > Insert Edges on the Basis of Faces: for every side of every face
// that does not cross itself (the closing side last), an edge is appended
// when none joins its two vertices in either direction yet, in the solid's
// default edge colour, without label, on the base layer. Works on every
// solid, hidden ones too, when `allSolids` ("Use Viewing Options for
// All Solids" is down), else on the current one; then the edge table, the
// editors, the modified mark and the view.
void EdgesFromFaces(ProjectState& state, Host& host, bool allSolids);

// The same edges for one solid, appended in the same order; the number
// appended.
int AppendEdgesFromFaces(tAlakzat& solid);
