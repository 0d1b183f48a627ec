/*
 * Derives from the model alone what an export should contain: which faces and edges, in which
 * form, and the triangle count, areas, volume and bounding box that readers can report.
 * OnShownLayer decides layer visibility for all of them, while At and AreaVector supply 1-based
 * vertex lookup and Newell's sum.
 */
#include "tests/files/interop/WrittenGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace interop {

namespace {

bool OnShownLayer(const tAlakzat& solid, std::uint8_t layer) {
  // Layer 0, and any layer number past the end of Foliak, counts as shown: with two layers, layer
  // 3 is shown and layer 2 follows Foliak[1].
  return layer == 0 || layer > solid.Foliak.size() || solid.Foliak[layer - 1u].Lathato != 0;
}

std::array<double, 3> At(const tAlakzat& solid, std::int32_t number) {
  // at() throws std::out_of_range for number 0 or a number past the last vertex.
  const tCsucs& v = solid.Csucsok.at(static_cast<std::size_t>(number - 1));
  return {v.X, v.Y, v.Z};
}

// Newell's vector of a polygon: twice its area along its normal.
std::array<double, 3> AreaVector(const tAlakzat& solid, const std::vector<std::int32_t>& vertices) {
  std::array<double, 3> n{};
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    const auto a = At(solid, vertices[k]);
    const auto b = At(solid, vertices[(k + 1) % vertices.size()]);
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    // For the unit square (0,0), (1,0), (1,1), (0,1) at z = 0 only the third step adds to n[2], (1
    // - 0)(1 + 1) = 2, giving (0, 0, 2) and an area of 1.
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return n;
}

}  // namespace

std::vector<Polygon> FaceSetPolygons(const tAlakzat& solid, bool triangulate, bool shownLayersOnly) {
  std::vector<Polygon> polygons;
  for (const tLap& face : solid.Lapok) {
    if (shownLayersOnly && !OnShownLayer(solid, face.Folia)) continue;
    // Convex faces stay whole even when triangulating.
    if (face.Konvex || !triangulate) {
      polygons.push_back({face.Csucsok, face.Szin});
      continue;
    }
    for (const tHaromszog& t : face.Haromszogek) polygons.push_back({{t.Csucs1, t.Csucs2, t.Csucs3}, face.Szin});
  }
  return polygons;
}

std::vector<tEl> LineSetEdges(const tAlakzat& solid, bool shownLayersOnly) {
  std::vector<tEl> edges;
  for (const tEl& edge : solid.Elek)
    if (!shownLayersOnly || OnShownLayer(solid, edge.Folia)) edges.push_back(edge);
  return edges;
}

std::size_t TriangleCount(const tAlakzat& solid) {
  std::size_t count = 0;
  for (const tLap& face : solid.Lapok)
    if (OnShownLayer(solid, face.Folia)) count += face.Konvex ? face.Csucsok.size() - 2 : face.Haromszogek.size();
  return count;
}

double Area(const tAlakzat& solid, const std::vector<std::int32_t>& vertices) {
  const auto n = AreaVector(solid, vertices);
  return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

double Volume(const tAlakzat& solid) {
  double volume = 0;
  for (const tLap& face : solid.Lapok) {
    if (!OnShownLayer(solid, face.Folia)) continue;
    const auto n = AreaVector(solid, face.Csucsok);
    const auto p = At(solid, face.Csucsok[0]);
    // Each face adds the pyramid it forms with the origin: for the unit cube the top face and the
    // x = 1 and y = 1 sides each add 1 × 2 / 6, and the faces through the origin add nothing, so
    // the total is 1.
    volume += (p[0] * n[0] + p[1] * n[1] + p[2] * n[2]) / 6;
  }
  return volume;
}

Box BoundingBox(const tAlakzat& solid, const std::vector<Polygon>& polygons, const std::vector<tEl>& edges) {
  Box box;
  box.Min.fill(std::numeric_limits<double>::max());
  // With no polygons and no edges the box stays inverted: Min at the largest double and Max at the
  // lowest.
  box.Max.fill(std::numeric_limits<double>::lowest());
  const auto add = [&](std::int32_t number) {
    const auto p = At(solid, number);
    for (int axis = 0; axis < 3; ++axis) {
      box.Min[axis] = std::min(box.Min[axis], p[axis]);
      box.Max[axis] = std::max(box.Max[axis], p[axis]);
    }
  };
  for (const Polygon& polygon : polygons)
    for (std::int32_t v : polygon.Vertices) add(v);
  for (const tEl& edge : edges) {
    add(edge.Csucs1);
    add(edge.Csucs2);
  }
  return box;
}

}  // namespace interop
