#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "files/export/StlExport.h"
#include "files/import/ImportRun.h"
#include "fixtures/FakeHost.h"
#include "platform/core/NumberText.h"
#include "tests/files/interop/ExternalReader.h"
#include "tests/files/interop/InteropTest.h"
#include "tests/files/interop/WrittenGeometry.h"

// admesh finds every solid of the STL export closed, its facets turned alike
// and their normals right, and measures the volume the faces enclose.
namespace {

using namespace interop;

// The solid blocks of an STL text, each with its own lines.
std::vector<std::string> SolidBlocks(const std::string& text) {
  std::vector<std::string> blocks;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t last = text.find("endsolid ", start);
    const std::size_t end = last == std::string::npos ? text.size() - 1 : text.find('\n', last);
    blocks.push_back(text.substr(start, end + 1 - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return blocks;
}

// The first number after the label of one of admesh's report lines.
double Figure(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return -1;
  double value = -1;
  std::istringstream(report.substr(report.find(':', at) + 1)) >> value;
  return value;
}

using AdmeshReads = InteropTest;

// admesh's report on one solid's STL: closed, nothing to repair, its facets
// and volume as the model has them.
void ExpectClosed(const std::string& path, std::size_t facets, double volume) {
  const ReaderRun run = RunReader("admesh", {path});
  ASSERT_EQ(run.Status, 0) << run.Output << run.Errors;
  const std::string& report = run.Output;
  EXPECT_EQ(Figure(report, "Number of facets"), static_cast<double>(facets));
  for (const char* label : {"Total disconnected facets", "Degenerate facets", "Edges fixed", "Facets removed",
                            "Facets added", "Facets reversed", "Backwards edges", "Normals fixed"})
    EXPECT_EQ(Figure(report, label), 0) << label << "\n" << report;
  EXPECT_NEAR(Figure(report, "Volume   "), volume, 1e-4) << report;
}

TEST_F(AdmeshReads, EverySolidOfTheStlIsClosedAndNeedsNoRepair) {
  for (const Project& project : Projects()) {
    std::vector<const tAlakzat*> written;
    for (const tAlakzat& solid : project.State.Alakzatok)
      if (solid.Lathato && solid.LapokMutat && TriangleCount(solid) > 0) written.push_back(&solid);
    ExportText text;
    WriteStl(text, project.State);
    // admesh reads one solid a file: each block goes to it alone.
    const std::vector<std::string> blocks = SolidBlocks(text.Bytes());
    ASSERT_EQ(blocks.size(), written.size()) << project.Name;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      SCOPED_TRACE(project.Name + " " + written[i]->Nev);
      ExpectClosed(WriteBytes(project.Name + std::to_string(i) + ".stl", blocks[i]), TriangleCount(*written[i]),
                   Volume(*written[i]));
    }
  }
}

// The solid a VRML 1.0 text gives through the import, analysed as the
// program does it.
ProjectState ImportVrml(const std::string& path, const std::string& vrml) {
  SetDecimalSeparator('.');
  ProjectState state;
  FakeHost host;
  ImportOptions options;
  options.fe_File = path;
  options.re_Forras = vrml;
  RunImport(state, host, ImportMode::Vrml1, options);
  return state;
}

TEST_F(AdmeshReads, AnImportedCubeWithRepeatedCornersIsClosed) {
  // Four faces of the unit cube carry a repeated corner: the same vertex
  // twice in a row, or (the back face) a second vertex at the same point.
  // Lost, they would leave the two plain faces open at their edges.
  const std::string vrml =
      "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1, 1 1 1, "
      "0 1 1, 0 1 1 ] }\nIndexedFaceSet { coordIndex [ 0, 3, 3, 2, 1, -1, 4, 5, 6, 6, 7, -1, 0, 1, 5, 4, -1, "
      "1, 1, 2, 6, 5, -1, 2, 3, 7, 8, 6, -1, 3, 0, 4, 7, -1 ] } }\n";
  const ProjectState state = ImportVrml(WriteBytes("cube.wrl", vrml), vrml);
  ASSERT_EQ(state.AlakzatSzam, 1);
  const tAlakzat& cube = state.Alakzatok[0];
  ASSERT_EQ(cube.Lapok.size(), 6u);
  EXPECT_EQ(cube.Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 4, 4, 3, 2}));

  ExportText text;
  WriteStl(text, state);
  ExpectClosed(WriteBytes("cube.stl", text.Bytes()), 12, 1);
}

// An octagonal prism of height 1 as VRML 1.0: the base in the plane z = 0
// (facing down), the top at z = 1, a quadrilateral on every side.
std::string OctagonalPrism(const std::vector<std::array<const char*, 2>>& octagon) {
  std::string vrml = "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [\n";
  for (const char* z : {"0", "1"})
    for (const auto& [x, y] : octagon) vrml += std::string(x) + " " + y + " " + z + ",\n";
  vrml += "] }\nIndexedFaceSet { coordIndex [\n7, 6, 5, 4, 3, 2, 1, 0, -1,\n8, 9, 10, 11, 12, 13, 14, 15, -1,\n";
  for (int i = 0; i < 8; ++i) {
    const int next = (i + 1) % 8;
    vrml += std::to_string(i) + ", " + std::to_string(next) + ", " + std::to_string(next + 8) + ", " +
            std::to_string(i + 8) + ", -1,\n";
  }
  return vrml + "] } }\n";
}

TEST_F(AdmeshReads, AnImportedPrismWithNearlyStraightCornersIsClosed) {
  // Base and top are convex, each with two corners within the orientation
  // tolerance of their neighbours' line. Taken for faces that cross
  // themselves, they would get no triangles and leave the prism open.
  std::vector<std::array<const char*, 2>> octagon{{"0", "0"},   {"0.5", "-0.0004"}, {"1", "-0.0002"}, {"1.04", "0.0018"},
                                                  {"1.2", "1"}, {"0.5", "1.3"},     {"0", "1"},       {"-0.2", "0.5"}};
  const std::string vrml = OctagonalPrism(octagon);
  const ProjectState state = ImportVrml(WriteBytes("prism.wrl", vrml), vrml);
  ASSERT_EQ(state.AlakzatSzam, 1);
  const tAlakzat& prism = state.Alakzatok[0];
  ASSERT_EQ(prism.Lapok.size(), 10u);
  ExportText text;
  WriteStl(text, state);
  ExpectClosed(WriteBytes("prism.stl", text.Bytes()), 2 * 6 + 8 * 2, Volume(prism));
  EXPECT_NEAR(Volume(prism), 1.400074, 1e-6);

  // Two corners swapped: base and top really cross themselves and stay
  // without triangles.
  std::swap(octagon[4], octagon[5]);
  const std::string bowTie = OctagonalPrism(octagon);
  const ProjectState crossing = ImportVrml(WriteBytes("bowtie.wrl", bowTie), bowTie);
  for (std::size_t cap : {0u, 1u}) {
    const tLap& face = crossing.Alakzatok.at(0).Lapok.at(cap);
    EXPECT_EQ(face.Onmetszo, 1) << cap;
    EXPECT_TRUE(face.Haromszogek.empty()) << cap;
  }
}

}  // namespace
