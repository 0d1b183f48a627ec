/*
 * Round-trip tests for the VRML import. A project of solids is written by the VRML 1.0 exporter,
 * its bytes are converted from code page 1250 to UTF-8, and the result is passed to the fixture's
 * VRML import. The imported solids are then compared with the source for geometry, faces and
 * colours, reading the fixture's state and host after VrmlRoundTrip returns.
 */
#include <gtest/gtest.h>

#include "files/export/Vrml1Export.h"
#include "platform/core/Cp1250.h"
#include "tests/files/import/ImportRoundTripFixture.h"

using namespace round_trip;

namespace {

class ImportVrmlRoundTrip : public ImportRoundTrip {
 protected:
  // The VRML export of the project, imported as the dialog's preview would
  // hold it.
  void VrmlRoundTrip(const ProjectState& source, bool triangulate) {
    ExportText out;
    WriteVrml1(out, source, Context(), triangulate);
    // The exporter writes code page 1250 bytes while the import takes UTF-8 text, so the
    // conversion sits between them.
    VrmlImport(cp1250::ToUtf8(out.Bytes()));
  }
};

// Solids whose faces share a few colours and whose edges share one or two,
// as the VRML export can carry them back.
ProjectState VrmlSource() {
  ProjectState st = Source();
  constexpr TColor kColours[] = {0x000000FF, 0x0000FF00, 0x00FF0000};
  int k = 0;
  for (tAlakzat& s : st.Alakzatok) {
    for (tLap& f : s.Lapok) f.Szin = kColours[k++ % 2];
    // Edges take kColours[2] except every third one (e % 3 == 2), which takes kColours[1], so
    // edges 0, 1, 2 get blue, blue, green. Face colours alternate red and green, and k keeps
    // counting across solids.
    for (std::size_t e = 0; e < s.Elek.size(); ++e) s.Elek[e].Szin = kColours[2 - (e % 3 == 2)];
  }
  return st;
}

TEST_F(ImportVrmlRoundTrip, PolygonsWithColours) {
  const ProjectState source = VrmlSource();
  VrmlRoundTrip(source, false);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Successful Import");
  ASSERT_EQ(state.AlakzatSzam, 4);
  for (int i = 0; i < 4; ++i) {
    const tAlakzat& original = source.Alakzatok[static_cast<std::size_t>(i)];
    const tAlakzat& imported = state.Alakzatok[static_cast<std::size_t>(i)];
    EXPECT_EQ(imported.Nev, "Alakzat " + std::to_string(i + 1) + ".");
    ExpectSameGeometry(original, imported);
    EXPECT_EQ(Faces(imported), Faces(original)) << original.Nev;
    ExpectSameColours(original, imported);
  }
}

TEST_F(ImportVrmlRoundTrip, TriangulatedConcaveFaceKeepsItsColour) {
  const ProjectState source = VrmlSource();
  VrmlRoundTrip(source, true);
  ASSERT_EQ(state.AlakzatSzam, 4);
  // With triangulation on, the third solid's first face arrives as its triangles, and each
  // triangle is a face of its own with the source face's colour.
  const tLap& concave = source.Alakzatok[2].Lapok.at(0);
  const tAlakzat& lShape = state.Alakzatok[2];
  std::vector<std::vector<std::int32_t>> triangles;
  for (const tHaromszog& t : concave.Haromszogek) triangles.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  EXPECT_EQ(Faces(lShape), triangles);
  for (const tLap& f : lShape.Lapok) EXPECT_EQ(f.Szin, concave.Szin);
  ExpectSameColours(source.Alakzatok[0], state.Alakzatok[0]);
}

TEST_F(ImportVrmlRoundTrip, ElementsThatEachHaveTheirOwnColourKeepIt) {
  ProjectState source = VrmlSource();
  tAlakzat& cube = source.Alakzatok[0];
  // Edge e gets 0x010101 × (e + 1) and face f gets 0x030000 × (f + 1), so no two elements of the
  // cube share a colour.
  for (std::size_t e = 0; e < cube.Elek.size(); ++e) cube.Elek[e].Szin = static_cast<TColor>(0x00010101 * (e + 1));
  for (std::size_t f = 0; f < cube.Lapok.size(); ++f) cube.Lapok[f].Szin = static_cast<TColor>(0x00030000 * (f + 1));
  VrmlRoundTrip(source, false);
  ExpectSameColours(cube, state.Alakzatok.at(0));
}

}  // namespace
