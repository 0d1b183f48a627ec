#pragma once
#include <cstdint>
#include <vector>

#include "model/ProjectState.h"

// Ear clipping of concave faces over the work list `SokszogCsucsok`.

// Whether another vertex of `SokszogCsucsok` blocks the triangle of the
// consecutive positions i0, i1, i2: it lies inside the triangle, or on one
// side (within the tolerance) and inside the other two. Orientations are
// taken on the dominant axis of the list's reference normal from i0; a
// collinear value counts as positive. The face index is not used.
bool FulTeszt(const ProjectState& state, long long i0, long long i1, long long i2, int face, int solid);

// The position in a vertex-number list with the smallest Y; among equal Y
// the larger X; on a full tie the first such position (coordinates as
// stored). The first overload reads a face's own list.
int ExtremePosition(const ProjectState& state, int solid, int face);
int ExtremePosition(const tAlakzat& solid, const std::vector<std::int32_t>& vertices);

// Cuts a face into `Haromszogek`, starting from the extreme position `start`.
// The list is turned to positive orientation by the corner (start, start-1,
// start+1); triangles are emitted in the list's order for a '+' face and
// reversed for any other sign, so they follow the face's own boundary order.
// When no ear can be found in either orientation for two full turns of the
// list, clipping stops. When it stopped so, or its triangles do not tile the
// face (corners within the tolerance turn either way), the face is cut anew
// without the tolerance (`ClipExactly`); when that finds no ear either, the
// triangles of the first clipping stay.
void ClipEars(ProjectState& state, int solid, int face, int start);

// Cuts a face into `Haromszogek` over `corners`, its boundary without the
// corners whose points are exactly collinear, from position `start` of that
// list, its extreme corner: the list is turned to positive orientation by
// that corner, clipped as `ClipEars` does, and every corner that becomes
// exactly collinear on the way is taken out without a triangle. Each triangle
// turns the way the boundary turns at `start`, whatever the face's sign.
void ClipStraightenedFace(ProjectState& state, int solid, int face, const std::vector<std::int32_t>& corners,
                          int start);
