/*
 * Builds the project that the round-trip tests export and import again, and supplies the checks
 * that compare each imported solid with its source. Source makes four solids, gives every vertex,
 * edge and face its own colour, and then runs the face analysis so that convexity and triangles
 * exist before export. The fixture helpers assert that counts match before they index. Vertices
 * are compared as text at six decimals, edges by their endpoint indices, and faces as ordered
 * vertex lists.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/FaceAnalysis.h"
#include "platform/core/NumberText.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/import/ImportFixture.h"

// Export then import: the fixture project and the comparisons.
namespace round_trip {

using namespace export_fixtures;

// A cube, an empty solid, a concave L-shaped hexagon and a solid of twelve
// vertices with fractional coordinates, each with coloured elements; the
// faces analysed as the model does it.
inline ProjectState Source() {
  tAlakzat cube = Cube();
  tAlakzat empty = MakeSolid("Ures", {});
  // Vertex lists are one-based, so face {1..6} walks the six corners of the L in order, and edge
  // 1-2 is its bottom side.
  tAlakzat lShape = MakeSolid("L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
  AddFace(lShape, {1, 2, 3, 4, 5, 6});
  AddEdge(lShape, 1, 2);
  std::vector<std::array<float, 3>> points;
  // The x values i/3 have no exact six-decimal form, and z grows by 1e-7 per vertex, so the
  // comparison sees values after rounding (vertex 12 has z 1.2e-6, which prints as 0.000001).
  for (int i = 0; i < 12; ++i) points.push_back({i / 3.0f, -i * 0.125f, 1e-7f * static_cast<float>(i)});
  tAlakzat row = MakeSolid("Sor", points);
  AddFace(row, {1, 5, 12});
  AddEdge(row, 11, 12);
  ProjectState st = StateWith({cube, empty, lShape, row});
  // One running value is shared by all solids and bumped before each use, so no two elements in
  // the project get the same colour.
  TColor color = 0x00102030;
  for (tAlakzat& s : st.Alakzatok) {
    for (tCsucs& v : s.Csucsok) v.Szin = color += 7;
    for (tEl& e : s.Elek) e.Szin = color += 11;
    for (tLap& f : s.Lapok) f.Szin = color += 13;
  }
  FakeHost host;
  // The last index is inclusive, so every solid from 0 to AlakzatSzam-1 is analysed.
  LapokElemzese(st, host, 0, st.AlakzatSzam - 1);
  return st;
}

// The solids come back with their vertices (to the six decimals written),
// edges and faces.
class ImportRoundTrip : public ImportFixture {
 protected:
  // Copies each face's vertex index list in face order, so two solids compare with a single vector
  // equality.
  static std::vector<std::vector<std::int32_t>> Faces(const tAlakzat& s) {
    std::vector<std::vector<std::int32_t>> faces;
    for (const tLap& f : s.Lapok) faces.push_back(f.Csucsok);
    return faces;
  }

  void ExpectSameColours(const tAlakzat& original, const tAlakzat& imported) {
    // When the counts differ, ASSERT leaves the helper, so the loops below never index past the
    // imported vectors.
    ASSERT_EQ(imported.Lapok.size(), original.Lapok.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Lapok.size(); ++i)
      EXPECT_EQ(imported.Lapok[i].Szin, original.Lapok[i].Szin) << original.Nev << " face " << i;
    ASSERT_EQ(imported.Elek.size(), original.Elek.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Elek.size(); ++i)
      EXPECT_EQ(imported.Elek[i].Szin, original.Elek[i].Szin) << original.Nev << " edge " << i;
  }

  void ExpectSameGeometry(const tAlakzat& original, const tAlakzat& imported) {
    ASSERT_EQ(imported.Csucsok.size(), original.Csucsok.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Csucsok.size(); ++i) {
      const tCsucs& a = original.Csucsok[i];
      const tCsucs& b = imported.Csucsok[i];
      // Comparing the formatted text instead of the floats accepts any difference below the sixth
      // decimal.
      EXPECT_EQ(FormatFixed(b.X, 6), FormatFixed(a.X, 6)) << original.Nev << " " << i;
      EXPECT_EQ(FormatFixed(b.Y, 6), FormatFixed(a.Y, 6)) << original.Nev << " " << i;
      EXPECT_EQ(FormatFixed(b.Z, 6), FormatFixed(a.Z, 6)) << original.Nev << " " << i;
    }
    ASSERT_EQ(imported.Elek.size(), original.Elek.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Elek.size(); ++i) {
      // Edges must come back in the same order with the same one-based endpoints.
      EXPECT_EQ(imported.Elek[i].Csucs1, original.Elek[i].Csucs1);
      EXPECT_EQ(imported.Elek[i].Csucs2, original.Elek[i].Csucs2);
    }
  }
};

}  // namespace round_trip
