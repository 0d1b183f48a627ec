/*
 * Checks the GeomView OFF text that WriteOff writes, with LF-only line ends: an "OFF" first line
 * and a head box, then per solid a counts line of vertices, faces and edges. Vertex coordinates
 * follow, then face rows of zero-based indices, an RGB colour and a "# k." comment. The tests
 * cover an exact cube, triangulated concave faces, index field widths and solids without faces.
 */
#include <gtest/gtest.h>

#include "files/export/OffExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// "OFF", the box of seven lines, the author line and an empty line.
constexpr int kHeadLines = 10;

// triangulate is handed to WriteOff, which then writes a concave face as its stored triangles.
std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteOff(out, st, Context(), triangulate);
  return out.Bytes();
}

}  // namespace

TEST(OffExport, CubeWithoutTriangulation) {
  tAlakzat cube = Cube();
  // All faces share one colour except the first, so each row's colour columns show that face's own
  // value.
  for (tLap& f : cube.Lapok) f.Szin = RGB(0, 128, 7);
  cube.Lapok[0].Szin = RGB(255, 0, 0);
  const std::string text = Export(StateWith({cube}));
  EXPECT_EQ(text.substr(0, 4), "OFF\n");
  // No CR anywhere: unlike the OBJ and Vexor Text writers, OFF lines end in LF alone.
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_TRUE(HasLine(text, "# * Vexor 3D - GeomView Off export *", "\n"));
  // The counts line reads 8 vertices, 6 faces and 12 edges; face rows are zero-based, so vertex 1
  // is written as 0.
  EXPECT_EQ(Body(text, kHeadLines, "\n"), std::string("# *** Start of Kocka ***\n"
                                                      "\n"
                                                      "8  6  12\n"
                                                      "\n"
                                                      "# Vertices\n"
                                                      "0.000000  0.000000  0.000000\n"
                                                      "1.000000  0.000000  0.000000\n"
                                                      "1.000000  1.000000  0.000000\n"
                                                      "0.000000  1.000000  0.000000\n"
                                                      "0.000000  0.000000  1.000000\n"
                                                      "1.000000  0.000000  1.000000\n"
                                                      "1.000000  1.000000  1.000000\n"
                                                      "0.000000  1.000000  1.000000\n"
                                                      "\n"
                                                      "# Faces\n"
                                                      " 4   0   1   2   3       255    0    0   # 1.\n"
                                                      " 4   4   7   6   5         0  128    7   # 2.\n"
                                                      " 4   0   4   5   1         0  128    7   # 3.\n"
                                                      " 4   1   5   6   2         0  128    7   # 4.\n"
                                                      " 4   2   6   7   3         0  128    7   # 5.\n"
                                                      " 4   3   7   4   0         0  128    7   # 6.\n"
                                                      "\n"
                                                      "# *** End of Kocka ***\n"));
}

TEST(OffExport, TriangulatedConcaveFaceCountsItsTriangles) {
  tAlakzat s = MakeSolid("C", {{0, 0, 0}, {-2, 0, 0}, {-1, 0.5f, 0}, {-2, 2, 0}});
  AddFace(s, {1, 2, 3});
  tLap& concave = AddFace(s, {1, 2, 3, 4}, false);
  concave.Szin = RGB(1, 2, 3);
  AddTriangle(concave, 1, 2, 3);
  AddTriangle(concave, 1, 3, 4);
  const std::string text = Export(StateWith({s}), true);
  // Triangulated, the concave face counts as its two triangles, so the face count is 1 + 2 = 3;
  // the untriangulated export below gives 2.
  EXPECT_TRUE(HasLine(text, "4  3  0", "\n"));
  // Coordinate fields widen to the nine characters of -2.000000, so 0.000000 gets one extra blank.
  EXPECT_TRUE(HasLine(text, " 0.000000   0.000000   0.000000", "\n"));
  EXPECT_TRUE(HasLine(text, "-2.000000   2.000000   0.000000", "\n"));
  // The concave face's comment lists its corners zero-based, and its triangle rows are numbered as
  // face/triangle ("# 2/1.").
  EXPECT_TRUE(HasLine(text, "# 2. : 0, 1, 2, 3", "\n"));
  EXPECT_TRUE(HasLine(text, " 3   0   1   2         1    2    3   # 2/1.", "\n"));
  EXPECT_TRUE(HasLine(text, " 3   0   2   3         1    2    3   # 2/2.", "\n"));
  EXPECT_TRUE(HasLine(Export(StateWith({s}), false), "4  2  0", "\n"));
}

TEST(OffExport, IndexFieldComesFromTheFaceCountAndWidensAtTenAndAtOneHundred) {
  struct Case {
    int faces;
    const char* line;
  };
  // Widths follow the digit count of the face count, not of the vertices. The count is a blank
  // plus the number right-aligned to that width, and each index is three blanks plus the number at
  // that width. So 0 reads "   0", "    0" and "     0" for 9, 10 and 100 faces, while 119
  // overflows and is written whole.
  for (const Case& c : std::vector<Case>{{9, " 3   0   1   119         0    0    0   # 9."},
                                         {10, "  3    0    1   119         0    0    0   # 10."},
                                         {99, "  3    0    1   119         0    0    0   # 99."},
                                         {100, "   3     0     1   119         0    0    0   # 1."},
                                         {100, "   3     0     1   119         0    0    0   # 100."}}) {
    tAlakzat s = Row("R", 120);
    OffTheLine(s, {2});
    for (int i = 0; i < c.faces; ++i) AddFace(s, {1, 2, 120});
    // Every row is the same triangle, so only the face count changes; the two 100 rows show that
    // the first and the last face row share the width.
    EXPECT_TRUE(HasLine(Export(StateWith({s})), c.line, "\n")) << c.faces;
  }
}

TEST(OffExport, SolidWithoutFacesHasNoFaceSection) {
  tAlakzat s = Row("R", 2);
  AddEdge(s, 1, 2);
  // The edge is counted in the counts line (2 0 1), but OFF writes no edge rows, and with no faces
  // the "# Faces" heading is dropped.
  EXPECT_EQ(Body(Export(StateWith({s})), kHeadLines, "\n"), std::string("# *** Start of R ***\n\n2  0  1\n\n"
                                                                        "# Vertices\n"
                                                                        "0.000000  0.000000  0.000000\n"
                                                                        "1.000000  0.000000  0.000000\n\n"
                                                                        "# *** End of R ***\n"));
  // An empty solid keeps its counts line and "# Vertices" heading with no rows under it.
  EXPECT_EQ(Body(Export(StateWith({MakeSolid("E", {})})), kHeadLines, "\n"),
            std::string("# *** Start of E ***\n\n0  0  0\n\n# Vertices\n\n# *** End of E ***\n"));
}
