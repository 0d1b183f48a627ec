/*
 * Round-trips every project through the VRML 1 and Vexor Text exports and the program's own
 * importers, whole and triangulated. Each run clears the fixture's state, exports to memory,
 * imports the bytes and compares the i-th imported solid with the i-th visible one through
 * ExpectSolid, using the polygons and edges from WrittenGeometry. VRML is compared on shown layers
 * only and with colours; Vexor Text on all faces and edges, without colours.
 */
#include "files/export/VexorTextExport.h"
#include "files/export/Vrml1Export.h"
#include "platform/core/Cp1250.h"
#include "platform/core/NumberText.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/import/ImportFixture.h"
#include "tests/files/interop/InteropProjects.h"
#include "tests/files/interop/WrittenGeometry.h"

// The program's own VRML and Vexor Text imports give back what the exports
// wrote: the vertices to their six decimals, the faces (or the triangles
// written for them), the edges and, through VRML, the colours.
namespace {

using namespace interop;

class OwnImports : public ImportFixture {
 protected:
  // ASSERTs here return from ExpectSolid alone, so a count mismatch skips the rest of that solid
  // while the test goes on with the next one.
  void ExpectSolid(const tAlakzat& imported, const tAlakzat& original, const std::vector<Polygon>& faces,
                   const std::vector<tEl>& edges, bool colours) {
    SCOPED_TRACE(original.Nev);
    ASSERT_EQ(imported.Csucsok.size(), original.Csucsok.size());
    for (std::size_t i = 0; i < original.Csucsok.size(); ++i) {
      const tCsucs& a = original.Csucsok[i];
      const tCsucs& b = imported.Csucsok[i];
      // Both sides are formatted to six decimals and compared as text, so values that differ only
      // past the sixth decimal match: 0.5 and 0.5000004 both give 0.500000.
      EXPECT_EQ(FormatFixed(b.X, 6) + FormatFixed(b.Y, 6) + FormatFixed(b.Z, 6),
                FormatFixed(a.X, 6) + FormatFixed(a.Y, 6) + FormatFixed(a.Z, 6))
          << "vertex " << i + 1;
    }
    ASSERT_EQ(imported.Lapok.size(), faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // Corner lists must match exactly, starting corner included.
      EXPECT_EQ(imported.Lapok[i].Csucsok, faces[i].Vertices) << "face " << i + 1;
      if (colours) {
        EXPECT_EQ(imported.Lapok[i].Szin, faces[i].Color) << "face " << i + 1;
      }
    }
    ASSERT_EQ(imported.Elek.size(), edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
      EXPECT_EQ(imported.Elek[i].Csucs1, edges[i].Csucs1) << "edge " << i + 1;
      EXPECT_EQ(imported.Elek[i].Csucs2, edges[i].Csucs2) << "edge " << i + 1;
      if (colours) {
        EXPECT_EQ(imported.Elek[i].Szin, edges[i].Szin) << "edge " << i + 1;
      }
    }
  }

  // The solids an export of every visible solid writes, in order.
  static std::vector<const tAlakzat*> Visible(const ProjectState& project) {
    std::vector<const tAlakzat*> solids;
    // Order is kept, so the i-th visible solid pairs with the i-th imported one.
    for (const tAlakzat& solid : project.Alakzatok)
      if (solid.Lathato) solids.push_back(&solid);
    return solids;
  }
};

TEST_F(OwnImports, VrmlGivesBackTheShownElementsOfEveryVisibleSolidWithTheirColours) {
  for (const Project& project : Projects()) {
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(project.Name + (triangulate ? " triangulated" : ""));
      // Starts each run from an empty project state, so the comparisons below see only this run's
      // solids.
      state = ProjectState{};
      ExportText out;
      WriteVrml1(out, project.State, export_fixtures::Context(), triangulate);
      // The export's bytes are converted from CP1250 to UTF-8 before the VRML import reads them;
      // the Vexor Text import below takes the bytes as written.
      VrmlImport(cp1250::ToUtf8(out.Bytes()));
      const std::vector<const tAlakzat*> written = Visible(project.State);
      ASSERT_EQ(state.Alakzatok.size(), written.size());
      for (std::size_t i = 0; i < written.size(); ++i) {
        const tAlakzat& solid = *written[i];
        // A solid with LapokMutat or ElekMutat off is expected back with no faces or no edges
        // respectively.
        ExpectSolid(state.Alakzatok[i], solid,
                    solid.LapokMutat ? FaceSetPolygons(solid, triangulate, true) : std::vector<Polygon>{},
                    solid.ElekMutat ? LineSetEdges(solid, true) : std::vector<tEl>{}, true);
      }
    }
  }
}

TEST_F(OwnImports, VexorTextGivesBackEveryElementOfEveryVisibleSolid) {
  for (const Project& project : Projects()) {
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(project.Name + (triangulate ? " triangulated" : ""));
      state = ProjectState{};
      ExportText out;
      WriteVexorText(out, project.State, export_fixtures::Context(), triangulate);
      ImportText(out.Bytes());
      const std::vector<const tAlakzat*> written = Visible(project.State);
      ASSERT_EQ(state.Alakzatok.size(), written.size());
      for (std::size_t i = 0; i < written.size(); ++i)
        ExpectSolid(state.Alakzatok[i], *written[i], FaceSetPolygons(*written[i], triangulate, false),
                    written[i]->Elek, false);
    }
  }
}

}  // namespace
