#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "files/export/ExportText.h"
#include "files/export/LayerVisibility.h"
#include "model/Records.h"

// Whether a face is written whole: a convex one always, every face when not
// triangulating; otherwise its stored triangles stand for it.
inline bool AsPolygon(const tLap& face, bool triangulate) { return face.Konvex != 0 || !triangulate; }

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
// faces on hidden layers when `shownLayersOnly`. A concave face without
// stored triangles (one that crosses itself) gives nothing when triangulating.
template <typename Write>
void ForEachExportPolygon(const tAlakzat& solid, bool triangulate, bool shownLayersOnly, Write write) {
  for (const tLap& face : solid.Lapok) {
    if (shownLayersOnly && !OnShownLayer(solid, face.Folia)) continue;
    if (AsPolygon(face, triangulate)) {
      write(ExportPolygon{face.Csucsok, face.Szin, face.NX, face.NY, face.NZ});
      continue;
    }
    for (const tHaromszog& tri : face.Haromszogek) {
      const std::array<std::int32_t, 3> corners{tri.Csucs1, tri.Csucs2, tri.Csucs3};
      write(ExportPolygon{corners, face.Szin, tri.NX, tri.NY, tri.NZ});
    }
  }
}

// The triangles of a face, for formats that hold nothing but triangles: a
// convex face fanned from its first corner, as a polygon is filled; any
// other face its stored triangles (none for a face that crosses itself).
// Calls `write` with each triangle's three 1-based vertex numbers, in the
// face's own turning direction.
template <typename Write>
void ForEachFaceTriangle(const tLap& face, Write write) {
  if (face.Konvex != 0) {
    for (std::size_t k = 1; k + 1 < face.Csucsok.size(); ++k)
      write(face.Csucsok[0], face.Csucsok[k], face.Csucsok[k + 1]);
    return;
  }
  for (const tHaromszog& tri : face.Haromszogek) write(tri.Csucs1, tri.Csucs2, tri.Csucs3);
}
