/*
 * Runs assimp's info command on the OBJ and STL exports of every project and compares its mesh,
 * vertex and face counts and its bounding box with figures derived from the model. ReadWithAssimp
 * hands the file to RunReader and scans the output line by line for the few keys it needs. The
 * tests build the expected figures from FaceSetPolygons, TriangleCount and BoundingBox, and
 * ExpectBounds compares boxes within a tolerance. The OBJ check covers only the current solid,
 * written both as-is and triangulated; the STL check covers every visible solid with faces.
 */
#include <algorithm>
#include <sstream>

#include "files/export/ObjExport.h"
#include "files/export/StlExport.h"
#include "model/CheckedAccess.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/interop/ExternalReader.h"
#include "tests/files/interop/InteropTest.h"
#include "tests/files/interop/WrittenGeometry.h"

// assimp opens the OBJ and STL exports and finds every element in them.
namespace {

using namespace interop;

// Counts start at -1, so a key missing from the output shows up as a mismatch instead of a
// plausible zero.
struct AssimpInfo {
  long Meshes = -1, Vertices = -1, Faces = -1;
  Box Bounds;
};

// "assimp info" without post-processing: the counts as the files hold them.
AssimpInfo ReadWithAssimp(const std::string& path) {
  const ReaderRun run = RunReader("assimp", {"info", path, "-r"});
  EXPECT_EQ(run.Status, 0) << run.Output << run.Errors;
  AssimpInfo info;
  std::istringstream lines(run.Output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    // Only the first Meshes line is taken, and a later one leaves the count alone; Vertices and
    // Faces keep whichever line comes last.
    if (key == "Meshes:" && info.Meshes < 0) words >> info.Meshes;
    if (key == "Vertices:") words >> info.Vertices;
    if (key == "Faces:") words >> info.Faces;
    if (key == "Minimum" || key == "Maximum") {
      auto& corner = key == "Minimum" ? info.Bounds.Min : info.Bounds.Max;
      // The three corner coordinates are read from the text after the opening parenthesis.
      const std::size_t open = line.find('(');
      std::istringstream(line.substr(open + 1)) >> corner[0] >> corner[1] >> corner[2];
    }
  }
  return info;
}

// Each corner coordinate must match within 1e-5 on each of the three axes.
void ExpectBounds(const Box& found, const Box& expected) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(found.Min[axis], expected.Min[axis], 1e-5) << "axis " << axis;
    EXPECT_NEAR(found.Max[axis], expected.Max[axis], 1e-5) << "axis " << axis;
  }
}

using AssimpReads = InteropTest;

TEST_F(AssimpReads, ObjHoldsEveryFaceLineAndEdgeOfTheCurrentSolid) {
  for (const Project& project : Projects()) {
    const tAlakzat& solid = CurrentSolid(project.State);
    for (bool triangulate : {false, true}) {
      SCOPED_TRACE(FileName(project, triangulate, ".obj"));
      const std::string path = Write(FileName(project, triangulate, ".obj"), [&](ExportText& out) {
        WriteObj(out, project.State, export_fixtures::Context(), triangulate);
      });
      // Every polygon is one OBJ face and every edge one line element, and assimp counts both as
      // faces. Vertices are not shared: two triangles and one edge give 3 + 3 + 2 = 8.
      const std::vector<Polygon> polygons = FaceSetPolygons(solid, triangulate, false);
      long corners = 0;
      for (const Polygon& p : polygons) corners += static_cast<long>(p.Vertices.size());
      const auto edges = static_cast<long>(solid.Elek.size());
      const AssimpInfo info = ReadWithAssimp(path);
      EXPECT_EQ(info.Faces, static_cast<long>(polygons.size()) + edges);
      EXPECT_EQ(info.Vertices, corners + 2 * edges);
      ExpectBounds(info.Bounds, BoundingBox(solid, polygons, solid.Elek));
    }
  }
}

TEST_F(AssimpReads, StlHoldsOneMeshOfTrianglesPerVisibleSolidWithFaces) {
  for (const Project& project : Projects()) {
    SCOPED_TRACE(project.Name);
    const std::string path = Write(project.Name + ".stl", [&](ExportText& out) { WriteStl(out, project.State); });
    long meshes = 0, triangles = 0;
    // The box starts inverted, so the first solid's bounds replace it outright.
    Box bounds{{1e30, 1e30, 1e30}, {-1e30, -1e30, -1e30}};
    for (const tAlakzat& solid : project.State.Alakzatok) {
      // Only solids that STL export writes are counted: visible, with faces shown and at least one
      // triangle.
      if (!solid.Lathato || !solid.LapokMutat || TriangleCount(solid) == 0) continue;
      ++meshes;
      triangles += static_cast<long>(TriangleCount(solid));
      const Box box = BoundingBox(solid, FaceSetPolygons(solid, false, true), {});
      for (int axis = 0; axis < 3; ++axis) {
        bounds.Min[axis] = std::min(bounds.Min[axis], box.Min[axis]);
        bounds.Max[axis] = std::max(bounds.Max[axis], box.Max[axis]);
      }
    }
    if (meshes == 0) {
      EXPECT_EQ(export_fixtures::ReadFile(path), "");  // nothing to write, not even an empty solid block
      continue;
    }
    const AssimpInfo info = ReadWithAssimp(path);
    EXPECT_EQ(info.Meshes, meshes);
    EXPECT_EQ(info.Faces, triangles);
    // STL repeats the corners of each triangle, so there are three vertices per triangle and none
    // are shared.
    EXPECT_EQ(info.Vertices, 3 * triangles);
    ExpectBounds(info.Bounds, bounds);
  }
}

}  // namespace
