#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "main/drawing/SceneColors.h"
#include "main/drawing/VertexBatch.h"
#include "model/Records.h"

// How the scene drawing reads a solid's elements, shared by the frame's
// own pass (SolidDrawing.cpp) and the arrays it keeps (SolidArrays.cpp),
// so that both draw the same.

// Elements are read in order, each a cache miss of its own in a solid of a
// million: asking for one some elements ahead hides most of the wait.
template <class T>
void Prefetch(const std::vector<T>& elements, std::size_t j) {
  constexpr std::size_t kAhead = 32;
  if (j + kAhead < elements.size()) {
    const char* at = reinterpret_cast<const char*>(&elements[j + kAhead]);
    __builtin_prefetch(at);
    if constexpr (sizeof(T) > 64) __builtin_prefetch(at + 64);
  }
}

inline bool AnyLayerHidden(const tAlakzat& a) {
  for (const tFolia& layer : a.Foliak)
    if (layer.Lathato != 1) return true;
  return false;
}

// Layer `layer` (1-based, 0 the base layer) is switched off. A number past
// the layer list counts as the base layer.
inline bool LayerHidden(const tAlakzat& a, std::uint8_t layer) {
  return layer != 0 && layer <= a.Foliak.size() && a.Foliak[layer - 1u].Lathato != 1;
}

// Vertex `number` (1-based, as element records count), or null when the
// number names none.
inline const tCsucs* VertexOf(const tAlakzat& a, std::int32_t number) {
  if (number < 1 || number > static_cast<std::int32_t>(a.Csucsok.size())) return nullptr;
  return &a.Csucsok[static_cast<std::size_t>(number - 1)];
}

// The colours of an edge's two ends: the edge's own, or its vertices'.
inline std::pair<VertexBatch::Vec, VertexBatch::Vec> EdgeColors(const tAlakzat& a, const tEl& edge, const tCsucs& v1,
                                                                const tCsucs& v2) {
  const VertexBatch::Vec color = ::ModelColor(a.SzinesElek ? v1.Szin : edge.Szin);
  return {color, a.SzinesElek ? ::ModelColor(v2.Szin) : color};
}

// How a face is drawn: the outline test comes before the convex one; a
// concave face without triangles is not drawn.
enum class FaceShape { Outline, Convex, Triangles, None };
inline FaceShape ShapeOf(const tLap& face) {
  if (face.Onmetszo || face.Kiemelt || face.NemSik) return FaceShape::Outline;
  if (face.Konvex) return FaceShape::Convex;
  return face.Haromszogek.empty() ? FaceShape::None : FaceShape::Triangles;
}

// Writes the corners of `count` vertex numbers of a face from `out` on, in
// the face's colour `color` (corners that keep one) and with `normal`
// unless the solid gives each vertex its own; numbers that name no vertex
// are left out. `position` places a vertex, given with its number. Returns
// how many it wrote.
template <class Position, class Corner>
std::uint32_t WriteFaceCorners(const tAlakzat& solid, const std::int32_t* numbers, std::size_t count,
                               const VertexBatch::Vec& color, const VertexBatch::Vec& normal, Position position,
                               Corner* out) {
  const tCsucs* vertices = solid.Csucsok.data();
  const std::size_t size = solid.Csucsok.size();
  const bool coloredFaces = solid.SzinesLapok, smoothShading = solid.SimaArnyalas;
  std::uint32_t written = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::int32_t number = numbers[k];
    // Numbers below 1 wrap past the list.
    const std::size_t index = static_cast<std::uint32_t>(number) - 1u;
    if (index >= size) continue;
    const tCsucs& c = vertices[index];
    Corner& corner = out[written++];
    corner.Position = position(c, number);
    if constexpr (std::is_same_v<Corner, VertexBatch::Corner>)
      corner.Color = coloredFaces ? ::ModelColor(c.Szin) : color;
    corner.Normal = smoothShading ? VertexBatch::Vec{c.NX, c.NY, c.NZ} : normal;
  }
  return written;
}

// Where a vertex is stored.
inline VertexBatch::Vec StoredPosition(const tCsucs& c, std::int32_t) { return {c.X, c.Y, c.Z}; }
