#pragma once
#include "model/Records.h"

// The working copy a solid's transformation list is applied to: the
// vertices (coordinates, colour, constant bindings, label), edges (ends,
// colour, label) and faces (vertex list, colour, convex, self-intersecting
// and highlight flags, triangle corners, label), each on layer 0, without
// normals, face signs or the non-planar flag; the label lists as they are
// now, so that binding reads each copy label as it was before anything is
// joined to it; and the transformation list.
tAlakzat WorkingCopy(const tAlakzat& source);
