#pragma once
#include <cstdint>
#include <vector>

#include "model/Records.h"

// One face of the dual: appends the face with the 1-based vertex numbers in
// boundary order and gives it its orientation sign, its self-intersecting and
// convex flags and, when concave, its ear-clipping triangles. The vertices
// must already be in the solid.
void AddDualFace(tAlakzat& dual, const std::vector<std::int32_t>& vertexNumbers, TColor color);

// Cuts a concave, non-self-intersecting face into triangles, each ordered by
// the face's sign. Ends after 2 * n attempts in a row without an ear on an
// n-gon (no ear in either turning), keeping the triangles found.
void ClipDualFaceEars(tAlakzat& dual, tLap& face);
