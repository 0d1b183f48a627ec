#pragma once
#include "model/Records.h"

// The working copy a solid's transformation list is applied to: the
// vertices (coordinates, colour, constant bindings, label), edges (ends,
// colour, label) and faces (vertex list, colour, convex, self-intersecting
// and highlight flags, triangle corners, label), each on layer 0, without
// normals, face signs or the non-planar flag; and the transformation list.
// Label numbers still address the source solid's label lists.
tAlakzat MunkaPeldany(const tAlakzat& forras);
