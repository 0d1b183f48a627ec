#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Records.h"

// What the exports are meant to hold, worked out from the model on its own,
// for comparing with what other readers find in the files.
namespace interop {

// A polygon of a face set: 1-based vertex numbers and the face's colour.
struct Polygon {
  std::vector<std::int32_t> Vertices;
  TColor Color;
};

// The polygons of a face set (VRML, OBJ, OFF) in file order: every face,
// or only those on shown layers, whole or, for a concave face when
// triangulating, as its stored triangles.
std::vector<Polygon> FaceSetPolygons(const tAlakzat& solid, bool triangulate, bool shownLayersOnly);

// The edges a line set writes: those on shown layers, or all of them.
std::vector<tEl> LineSetEdges(const tAlakzat& solid, bool shownLayersOnly);

// How many triangles the faces on shown layers make: n - 2 for a convex
// face of n corners, the stored ones for any other.
std::size_t TriangleCount(const tAlakzat& solid);

// The area of a plane polygon of the solid's vertices.
double Area(const tAlakzat& solid, const std::vector<std::int32_t>& vertices);

// The volume the faces on shown layers enclose (positive when they face out).
double Volume(const tAlakzat& solid);

// The smallest box around the vertices the polygons and edges use.
struct Box {
  std::array<double, 3> Min{}, Max{};
};
Box BoundingBox(const tAlakzat& solid, const std::vector<Polygon>& polygons, const std::vector<tEl>& edges);

}  // namespace interop
