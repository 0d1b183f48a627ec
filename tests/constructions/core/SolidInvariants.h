#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Records.h"

// Checked after every construction: vertex numbers of edges, faces and
// triangles within the vertices, no NaN or infinity, label and layer numbers
// within their lists, triangles only on concave faces that do not intersect
// themselves, animation steps and run states of equal length.
void CheckSolidInvariants(const tAlakzat& solid);

// Closedness of a surface: every side of a face is an edge, every edge is
// made once and borders exactly two faces, V - E + F = 2. When `oriented`,
// the two faces walk each edge once in each direction.
void CheckClosedSurface(const tAlakzat& solid, bool oriented = true);

// The signed volume enclosed by the faces (positive when they turn outward).
double SignedVolume(const tAlakzat& solid);

// Builders of small test solids with plain-number vertices.
tAlakzat SolidOf(const std::vector<std::array<float, 3>>& vertices, const std::vector<std::vector<std::int32_t>>& faces,
                 const std::vector<std::array<std::int32_t, 2>>& edges = {});
// The cube of vertices (+-h, +-h, +-h), faces turning outward, 12 edges.
tAlakzat Cube(float h = 1.0f);
