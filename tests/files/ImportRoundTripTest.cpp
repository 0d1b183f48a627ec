/*
 * Round-trip tests for the Vexor text format. Source builds four solids and analyses their faces,
 * WriteVexorText writes them out, and SzovegImport reads the bytes back into the fixture's state.
 * ExpectSameGeometry compares vertices as six-decimal text and edges by their indices, and faces
 * are compared as bare lists of vertex indices. One test writes polygons and reads them under a
 * ',' separator. The other writes triangulated output and expects the concave face back as the
 * analysis's triangles, while the convex faces stay whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/VexorTextExport.h"
#include "model/FaceAnalysis.h"
#include "platform/core/NumberText.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/ImportFixture.h"

using namespace export_fixtures;

namespace {

// Export then import: the solids come back with their vertices (to the six
// decimals written), edges and faces.
class ImportRoundTrip : public ImportFixture {
 protected:
  // A cube, an empty solid, a concave L-shaped hexagon and a solid of twelve
  // vertices with fractional coordinates, each with coloured elements; the
  // faces analysed as the model does it.
  static ProjectState Source() {
    tAlakzat cube = Cube();
    tAlakzat empty = MakeSolid("Ures", {});
    tAlakzat ell = MakeSolid("L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    AddFace(ell, {1, 2, 3, 4, 5, 6});
    AddEdge(ell, 1, 2);
    std::vector<std::array<float, 3>> points;
    // Values such as i / 3 have no short decimal form; for example, i = 4 gives X = 1.333...,
    // which only matches the source to the six decimals written.
    for (int i = 0; i < 12; ++i) points.push_back({i / 3.0f, -i * 0.125f, 1e-7f * static_cast<float>(i)});
    tAlakzat row = MakeSolid("Sor", points);
    // Face and edge indices are one-based, so 12 is the last of the twelve vertices.
    AddFace(row, {1, 5, 12});
    AddEdge(row, 11, 12);
    ProjectState st = StateWith({cube, empty, ell, row});
    TColor color = 0x00102030;
    for (tAlakzat& s : st.Alakzatok) {
      // color += 7 both updates color and yields the new value, so the first vertex gets
      // 0x00102037. Edges and faces continue from there in steps of 11 and 13, which keeps every
      // element's colour distinct and apart from the dialog's colours.
      for (tCsucs& v : s.Csucsok) v.Szin = color += 7;
      for (tEl& e : s.Elek) e.Szin = color += 11;
      for (tLap& f : s.Lapok) f.Szin = color += 13;
    }
    FakeHost host;
    // The analysis runs over solids 0 to AlakzatSzam - 1 with a throwaway host. The triangulated
    // test then reads Konvex and Haromszogek from its result.
    LapokElemzese(st, host, 0, st.AlakzatSzam - 1);
    return st;
  }

  // Keeps only the vertex-index lists, so colours and analysis fields do not enter the comparison.
  static std::vector<std::vector<std::int32_t>> Faces(const tAlakzat& s) {
    std::vector<std::vector<std::int32_t>> faces;
    for (const tLap& f : s.Lapok) faces.push_back(f.Csucsok);
    return faces;
  }

  // Vertices are compared through FormatFixed at six decimals, the precision the export writes, so
  // differences below that do not fail the test. A failed ASSERT on the sizes returns from this
  // helper before it indexes past the shorter list.
  void ExpectSameGeometry(const tAlakzat& original, const tAlakzat& imported) {
    ASSERT_EQ(imported.Csucsok.size(), original.Csucsok.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Csucsok.size(); ++i) {
      const tCsucs& a = original.Csucsok[i];
      const tCsucs& b = imported.Csucsok[i];
      EXPECT_EQ(FormatFixed(b.X, 6), FormatFixed(a.X, 6)) << original.Nev << " " << i;
      EXPECT_EQ(FormatFixed(b.Y, 6), FormatFixed(a.Y, 6)) << original.Nev << " " << i;
      EXPECT_EQ(FormatFixed(b.Z, 6), FormatFixed(a.Z, 6)) << original.Nev << " " << i;
    }
    ASSERT_EQ(imported.Elek.size(), original.Elek.size()) << original.Nev;
    for (std::size_t i = 0; i < original.Elek.size(); ++i) {
      EXPECT_EQ(imported.Elek[i].Csucs1, original.Elek[i].Csucs1);
      EXPECT_EQ(imported.Elek[i].Csucs2, original.Elek[i].Csucs2);
    }
  }
};

TEST_F(ImportRoundTrip, VexorTextPolygons) {
  const ProjectState source = Source();
  ExportText out;
  // false asks for polygon faces; the triangulated test passes true.
  WriteVexorText(out, source, Context(), false);
  SetDecimalSeparator(',');  // the file reads the same under a ',' locale
  SzovegImport(out.Bytes());
  SetDecimalSeparator('.');
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(state.AlakzatSzam, 4);
  for (int i = 0; i < 4; ++i) {
    const tAlakzat& original = source.Alakzatok[static_cast<std::size_t>(i)];
    const tAlakzat& imported = state.Alakzatok[static_cast<std::size_t>(i)];
    // Imported solids are named by position, from Solid #1 to Solid #4, so the source names are
    // not compared.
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
  // The L-shaped hexagon must be concave and split into four triangles, as six vertices give, or
  // the face comparison below would prove nothing.
  ASSERT_EQ(concave.Konvex, 0);
  ASSERT_EQ(concave.Haromszogek.size(), 4u);
  ExportText out;
  WriteVexorText(out, source, Context(), true);
  SzovegImport(out.Bytes());
  ASSERT_EQ(state.AlakzatSzam, 4);
  const tAlakzat& ell = state.Alakzatok[2];
  ExpectSameGeometry(source.Alakzatok[2], ell);
  std::vector<std::vector<std::int32_t>> triangles;
  for (const tHaromszog& t : concave.Haromszogek) triangles.push_back({t.Csucs1, t.Csucs2, t.Csucs3});
  // The imported L must have exactly those triangles as its faces, one face per triangle and in
  // the same order.
  EXPECT_EQ(Faces(ell), triangles);
  EXPECT_EQ(Faces(state.Alakzatok[0]), Faces(source.Alakzatok[0]));  // convex faces stay polygons
}

}  // namespace
