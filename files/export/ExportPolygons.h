#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "files/export/ExportText.h"
#include "files/export/LayerVisibility.h"
#include "model/Records.h"
#include "model/geometry/Vec3.h"
#include "model/geometry/VertexReading.h"

// Whether a triangle of the solid (1-based corners) encloses area. One whose
// corners coincide or lie exactly on one line is no facet: no export writes
// it (readers take it for a fault, and it shows nothing).
inline bool EnclosesArea(const tAlakzat& solid, std::int32_t a, std::int32_t b, std::int32_t c) {
  return !TriangleNormal(StoredVertex(solid, a), StoredVertex(solid, b), StoredVertex(solid, c)).IsZero();
}

// Calls `write` with each stored triangle of a face that encloses area, in
// their order.
template <typename Write>
void ForEachStoredTriangle(const tAlakzat& solid, const tLap& face, Write write) {
  for (const tHaromszog& tri : face.Haromszogek)
    if (EnclosesArea(solid, tri.Csucs1, tri.Csucs2, tri.Csucs3)) write(tri);
}

inline std::size_t StoredTriangleCount(const tAlakzat& solid, const tLap& face) {
  std::size_t count = 0;
  ForEachStoredTriangle(solid, face, [&count](const tHaromszog&) { ++count; });
  return count;
}

// Whether a face written whole is a facet: some triangle of its fan from
// the first corner encloses area.
inline bool FaceEnclosesArea(const tAlakzat& solid, const tLap& face) {
  const auto& v = face.Csucsok;
  for (std::size_t k = 1; k + 1 < v.size(); ++k)
    if (EnclosesArea(solid, v[0], v[k], v[k + 1])) return true;
  return false;
}

// How an export writes a face: whole (a convex one always, every face when
// not triangulating), or as its stored triangles after a comment line. A
// face to be written whole that encloses no area (one point repeated,
// points on one line) is no facet: nothing of it is written, as if the
// solid had no such face.
enum class FaceWriting { Whole, Triangles, Nothing };
inline FaceWriting HowWritten(const tAlakzat& solid, const tLap& face, bool triangulate) {
  if (face.Konvex == 0 && triangulate) return FaceWriting::Triangles;
  return FaceEnclosesArea(solid, face) ? FaceWriting::Whole : FaceWriting::Nothing;
}

// The number (1-based) of the last face of which something is written, the
// one whose row ends the list; 0 for none.
inline std::size_t LastWrittenFace(const tAlakzat& solid, bool triangulate) {
  for (std::size_t n = solid.Lapok.size(); n > 0; --n)
    if (HowWritten(solid, solid.Lapok[n - 1], triangulate) != FaceWriting::Nothing) return n;
  return 0;
}

// How many facets a face gives: one written whole, or its stored
// triangles that enclose area.
inline std::size_t FacetCount(const tAlakzat& solid, const tLap& face, bool triangulate) {
  switch (HowWritten(solid, face, triangulate)) {
    case FaceWriting::Whole: return 1;
    case FaceWriting::Triangles: return StoredTriangleCount(solid, face);
    case FaceWriting::Nothing: break;
  }
  return 0;
}

// The vertex numbers of a face written as triangles, shifted by `shift` and
// joined by ", ", for the comment line that precedes its triangles.
inline void PutFaceVertexList(ExportText& out, const tLap& face, std::int64_t shift) {
  for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
    if (k > 0) out.Put(", ");
    out.Put(face.Csucsok[k] + shift);
  }
}

// One polygon as the exports that write no comment lines give it: a whole
// face, or one stored triangle of a concave face when triangulating, which
// takes the face's colour and its own normal.
struct ExportPolygon {
  std::span<const std::int32_t> Vertices;  // 1-based
  TColor Color;
  float NX, NY, NZ;
};

// Calls `write` for the polygons of the solid's faces in order, leaving out
// faces on hidden layers when `shownLayersOnly` and faces without area. A
// concave face without stored triangles (one that crosses itself) gives
// nothing when triangulating.
template <typename Write>
void ForEachExportPolygon(const tAlakzat& solid, bool triangulate, bool shownLayersOnly, Write write) {
  for (const tLap& face : solid.Lapok) {
    if (shownLayersOnly && !OnShownLayer(solid, face.Folia)) continue;
    const FaceWriting writing = HowWritten(solid, face, triangulate);
    if (writing == FaceWriting::Whole) write(ExportPolygon{face.Csucsok, face.Szin, face.NX, face.NY, face.NZ});
    if (writing != FaceWriting::Triangles) continue;
    ForEachStoredTriangle(solid, face, [&](const tHaromszog& tri) {
      const std::array<std::int32_t, 3> corners{tri.Csucs1, tri.Csucs2, tri.Csucs3};
      write(ExportPolygon{corners, face.Szin, tri.NX, tri.NY, tri.NZ});
    });
  }
}

// The triangles of a face, for formats that hold nothing but triangles: a
// convex face fanned from its first corner, as a polygon is filled; any
// other face its stored triangles (none for a face that crosses itself).
// Triangles without area are left out. Calls `write` with each triangle's
// three 1-based vertex numbers, in the face's own turning direction.
template <typename Write>
void ForEachFaceTriangle(const tAlakzat& solid, const tLap& face, Write write) {
  if (face.Konvex != 0) {
    const auto& v = face.Csucsok;
    for (std::size_t k = 1; k + 1 < v.size(); ++k)
      if (EnclosesArea(solid, v[0], v[k], v[k + 1])) write(v[0], v[k], v[k + 1]);
    return;
  }
  ForEachStoredTriangle(solid, face, [&write](const tHaromszog& tri) { write(tri.Csucs1, tri.Csucs2, tri.Csucs3); });
}
