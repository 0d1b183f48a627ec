#include <sstream>

#include "files/export/StlExport.h"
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
      const std::string path = WriteBytes(project.Name + std::to_string(i) + ".stl", blocks[i]);
      const ReaderRun run = RunReader("admesh", {path});
      ASSERT_EQ(run.Status, 0) << run.Output << run.Errors;
      const std::string& report = run.Output;
      EXPECT_EQ(Figure(report, "Number of facets"), static_cast<double>(TriangleCount(*written[i])));
      for (const char* label : {"Total disconnected facets", "Degenerate facets", "Edges fixed", "Facets removed",
                                "Facets added", "Facets reversed", "Backwards edges", "Normals fixed"})
        EXPECT_EQ(Figure(report, label), 0) << label << "\n" << report;
      EXPECT_NEAR(Figure(report, "Volume   "), Volume(*written[i]), 1e-4) << report;
    }
  }
}

}  // namespace
