/*
 * Exports the Source project as Vexor Text and reads the bytes back through the fixture's import.
 * One test writes faces as polygons and reads the text under a ',' decimal separator; the other
 * writes with triangulation and checks that the concave L face comes back as its analysed
 * triangles.
 */
#include <gtest/gtest.h>

#include "files/export/VexorTextExport.h"
#include "tests/files/import/ImportRoundTripFixture.h"

using namespace round_trip;

namespace {

TEST_F(ImportRoundTrip, VexorTextPolygons) {
  const ProjectState source = Source();
  ExportText out;
  // With the last argument false, each face is written as its polygon.
  WriteVexorText(out, source, Context(), false);
  SetDecimalSeparator(',');  // the file reads the same under a ',' locale
  ImportText(out.Bytes());
  SetDecimalSeparator('.');
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(state.AlakzatSzam, 4);
  for (int i = 0; i < 4; ++i) {
    const tAlakzat& original = source.Alakzatok[static_cast<std::size_t>(i)];
    const tAlakzat& imported = state.Alakzatok[static_cast<std::size_t>(i)];
    // Names are not carried over: imported solids are numbered from 1 in file order.
    EXPECT_EQ(imported.Nev, "Solid #" + std::to_string(i + 1));
    ExpectSameGeometry(original, imported);
    EXPECT_EQ(Faces(imported), Faces(original)) << original.Nev;
  }
  // Colours are not part of the format: the dialog's colours are taken.
  EXPECT_EQ(state.Alakzatok[0].Lapok[0].Szin, options.cb_LapSzin);
  EXPECT_EQ(state.Alakzatok[0].Elek[0].Szin, options.cb_ElSzin);
}

TEST_F(ImportRoundTrip, VexorTextTriangulatedConcaveFace) {
  const ProjectState source = Source();
  const tLap& concave = source.Alakzatok[2].Lapok.at(0);
  // These preconditions check that the analysis in Source marked the L face concave and split the
  // hexagon into 4 triangles (6 - 2).
  ASSERT_EQ(concave.Konvex, 0);
  ASSERT_EQ(concave.Haromszogek.size(), 4u);
  ExportText out;
  WriteVexorText(out, source, Context(), true);
  ImportText(out.Bytes());
  ASSERT_EQ(state.AlakzatSzam, 4);
  const tAlakzat& lShape = state.Alakzatok[2];
  ExpectSameGeometry(source.Alakzatok[2], lShape);
  std::vector<std::vector<std::int32_t>> triangles;
  for (const tHaromszog& t : concave.Haromszogek) triangles.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  // The triangles must come back as separate faces, in the order the analysis stored them.
  EXPECT_EQ(Faces(lShape), triangles);
  EXPECT_EQ(Faces(state.Alakzatok[0]), Faces(source.Alakzatok[0]));  // convex faces stay polygons
}

}  // namespace
