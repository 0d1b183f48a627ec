/*
 * Exports each project's current solid to OFF, whole and triangulated, runs anytooff on the file
 * and checks its output against the model. Write puts the file in the test's folder, RunReader
 * runs the program, and FaceSetPolygons, with every layer included, gives the polygons the output
 * must list in order. Numbers reduces each output line to its leading numbers so that keywords and
 * braces drop out.
 */
#include <sstream>

#include "files/export/OffExport.h"
#include "model/CheckedAccess.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/interop/ExternalReader.h"
#include "tests/files/interop/InteropTest.h"
#include "tests/files/interop/WrittenGeometry.h"

// Geomview's anytooff reads the OFF export and writes back the same vertices
// and coloured faces.
namespace {

using namespace interop;

// The numbers of one line.
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> numbers;
  std::istringstream words(line);
  // Extraction stops at the first word that is not a number, so a line "OFF" or "{" gives an empty
  // list.
  for (double value; words >> value;) numbers.push_back(value);
  return numbers;
}

using GeomviewReads = InteropTest;

TEST_F(GeomviewReads, OffGivesBackTheCurrentSolidsVerticesAndColouredFaces) {
  for (const Project& project : Projects()) {
    const tAlakzat& solid = CurrentSolid(project.State);
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(FileName(project, triangulate, ".off"));
      const std::string path = Write(FileName(project, triangulate, ".off"), [&](ExportText& out) {
        WriteOff(out, project.State, export_fixtures::Context(), triangulate);
      });
      const ReaderRun run = RunReader("anytooff", {path});
      // Both branches below need anytooff to write nothing to standard error.
      EXPECT_EQ(run.Errors, "");
      const std::vector<Polygon> polygons = FaceSetPolygons(solid, triangulate, false);
      // A solid of edges only, like the one in the edges project, has no polygons, so only the
      // empty braces are expected.
      if (polygons.empty()) {
        // Read without a complaint, but an object without faces has nothing to convert.
        EXPECT_EQ(run.Output, "{ }\n");
        continue;
      }
      ASSERT_EQ(run.Status, 0);
      // anytooff's own OFF: the counts (its edge count is its own), one
      // vertex a line, one face a line.
      std::vector<std::vector<double>> lines;
      // Everything up to the first "OFF\n" is skipped, 4 being the length of that marker.
      std::istringstream output(run.Output.substr(run.Output.find("OFF\n") + 4));
      for (std::string line; std::getline(output, line);)
        if (!Numbers(line).empty()) lines.push_back(Numbers(line));
      const std::size_t nV = solid.Csucsok.size();
      // Example: the untriangulated cube gives 1 + 8 + 6 = 15 numeric lines.
      ASSERT_EQ(lines.size(), 1 + nV + polygons.size()) << run.Output;
      ASSERT_EQ(lines[0].size(), 3u);
      EXPECT_EQ(lines[0][0], static_cast<double>(nV));
      EXPECT_EQ(lines[0][1], static_cast<double>(polygons.size()));
      for (std::size_t v = 0; v < nV; ++v) {
        const tCsucs& c = solid.Csucsok[v];
        ASSERT_EQ(lines[1 + v].size(), 3u);
        EXPECT_NEAR(lines[1 + v][0], c.X, 1e-5);
        EXPECT_NEAR(lines[1 + v][1], c.Y, 1e-5);
        EXPECT_NEAR(lines[1 + v][2], c.Z, 1e-5);
      }
      for (std::size_t f = 0; f < polygons.size(); ++f) {
        const Polygon& p = polygons[f];
        const std::vector<double>& line = lines[1 + nV + f];
        const std::size_t k = p.Vertices.size();
        ASSERT_GE(line.size(), 1 + k + 3);
        EXPECT_EQ(line[0], static_cast<double>(k));
        // OFF numbers vertices from 0 while Polygon holds the model's 1-based numbers, hence the
        // minus one.
        for (std::size_t i = 0; i < k; ++i) EXPECT_EQ(line[1 + i], p.Vertices[i] - 1) << "face " << f;
        // Channels come as fractions of 255, so a red byte of 255 reads as 1.0; any numbers after
        // the three channels are not checked.
        EXPECT_NEAR(line[1 + k], ColorRedByte(p.Color) / 255.0, 1e-5) << "face " << f;
        EXPECT_NEAR(line[2 + k], ColorGreenByte(p.Color) / 255.0, 1e-5) << "face " << f;
        EXPECT_NEAR(line[3 + k], ColorBlueByte(p.Color) / 255.0, 1e-5) << "face " << f;
      }
    }
  }
}

}  // namespace
