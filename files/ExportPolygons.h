#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "files/LayerVisibility.h"
#include "model/Records.h"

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
    if (face.Konvex != 0 || !triangulate) {
      write(ExportPolygon{face.Csucsok, face.Szin, face.NX, face.NY, face.NZ});
      continue;
    }
    for (const tHaromszog& tri : face.Haromszogek) {
      const std::array<std::int32_t, 3> corners{tri.Csucs1, tri.Csucs2, tri.Csucs3};
      write(ExportPolygon{corners, face.Szin, tri.NX, tri.NY, tri.NZ});
    }
  }
}
