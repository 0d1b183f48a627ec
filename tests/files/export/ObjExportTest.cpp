#include <gtest/gtest.h>

#include "files/export/ObjExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

constexpr int kHeadLines = 9;

std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteObj(out, st, Context(), triangulate);
  return out.Bytes();
}

}  // namespace

TEST(ObjExport, WholeFileOfATriangleWithAnEdge) {
  tAlakzat s = MakeSolid("Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  for (tCsucs& v : s.Csucsok) v.NZ = 1;
  s.Csucsok[1].NX = -0.5f;
  AddFace(s, {1, 2, 3});
  AddEdge(s, 1, 2);
  const std::string text = Export(StateWith({s}));
  EXPECT_EQ(text.substr(0, 42), "# **************************************\r\n");
  EXPECT_TRUE(HasLine(text, "# * Vexor 3D - Wavefront Object export *"));
  EXPECT_EQ(Body(text, kHeadLines), Crlf("# *** Start of Tri ***\n"
                                          "\n"
                                          "# List of Vertices\n"
                                          "# Number of Vertices = 3\n"
                                          "v  0.000000  0.000000  0.000000\n"
                                          "v  1.000000  0.000000  0.000000\n"
                                          "v  0.000000  1.000000  0.000000\n"
                                          "\n"
                                          "# List of Vertex Normals\n"
                                          "# Number of Vertex Normals = 3\n"
                                          "vn  0.000000  0.000000  1.000000   # 1.\n"
                                          "vn  -0.500000  0.000000  1.000000   # 2.\n"
                                          "vn  0.000000  0.000000  1.000000   # 3.\n"
                                          "\n"
                                          "# List of Faces\n"
                                          "# Number of Faces = 1\n"
                                          "f   1//1   2//2   3//3\n"
                                          "\n"
                                          "# List of Edges\n"
                                          "# Number of Edges = 1\n"
                                          "l  1  2\n"
                                          "\n"
                                          "# *** End of Tri ***\n"));
}

TEST(ObjExport, EmptySectionsAreLeftOutButVertexSectionsStay) {
  EXPECT_EQ(Body(Export(StateWith({MakeSolid("E", {})})), kHeadLines),
            Crlf("# *** Start of E ***\n\n"
                 "# List of Vertices\n# Number of Vertices = 0\n\n"
                 "# List of Vertex Normals\n# Number of Vertex Normals = 0\n\n"
                 "# *** End of E ***\n"));
}

TEST(ObjExport, CornerFieldsWithNineVertices) {
  tAlakzat s = Row("R", 9);
  OffTheLine(s, {2, 4, 6});
  AddFace(s, {1, 2, 3});
  tLap& concave = AddFace(s, {3, 4, 5, 6}, false);
  AddTriangle(concave, 3, 4, 5);
  AddTriangle(concave, 3, 5, 6);
  const std::string text = Export(StateWith({s}), true);
  EXPECT_TRUE(HasLine(text, "f   1//1   2//2   3//3"));
  EXPECT_TRUE(HasLine(text, "# 2. : 3, 4, 5, 6"));
  EXPECT_TRUE(HasLine(text, "f  3//3  4//4  5//5"));
  EXPECT_TRUE(HasLine(text, "f  3//3  5//5  6//6"));
  EXPECT_TRUE(HasLine(text, "# Number of Faces = 2"));
}

TEST(ObjExport, CornerAndEdgeFieldsWithOneHundredTwentyVertices) {
  tAlakzat s = Row("R", 120);
  OffTheLine(s, {12});
  AddFace(s, {7, 12, 120});
  tLap& concave = AddFace(s, {7, 12, 119, 120}, false);
  AddTriangle(concave, 7, 12, 119);
  AddEdge(s, 7, 12);
  const std::string text = Export(StateWith({s}), true);
  EXPECT_TRUE(HasLine(text, "f        7//7      12//12    120//120"));
  EXPECT_TRUE(HasLine(text, "f        7//7      12//12    119//119"));
  EXPECT_TRUE(HasLine(text, "l    7   12"));
  EXPECT_TRUE(HasLine(text, "v  119.000000    0.000000    0.000000"));
  EXPECT_TRUE(HasLine(text, "v    0.000000    0.000000    0.000000"));
}

TEST(ObjExport, WritesTheCurrentSolidWhateverItsFlagsAndLayers) {
  tAlakzat other = Row("Other", 2);
  tAlakzat s = Row("Hidden", 3);
  OffTheLine(s, {2});
  s.Lathato = s.LapokMutat = s.ElekMutat = 0;
  s.Foliak = {tFolia{0, "off"}};
  AddFace(s, {1, 2, 3}).Folia = 1;
  AddEdge(s, 1, 2);
  s.Elek[0].Folia = 1;
  const std::string text = Export(StateWith({other, s}, 1));
  EXPECT_TRUE(HasLine(text, "# *** Start of Hidden ***"));
  EXPECT_TRUE(HasLine(text, "f   1//1   2//2   3//3"));
  EXPECT_TRUE(HasLine(text, "l  1  2"));
  EXPECT_EQ(text.find("Other"), std::string::npos);
}

TEST(ObjExport, ConcaveFaceWithoutTriangulationIsOneLineAndWithoutTrianglesOnlyItsComment) {
  tAlakzat s = Row("R", 4);
  OffTheLine(s, {2});
  AddFace(s, {1, 2, 3, 4}, false);
  const std::string whole = Export(StateWith({s}), false);
  EXPECT_TRUE(HasLine(whole, "f   1//1   2//2   3//3   4//4"));
  EXPECT_EQ(whole.find("# 1. : "), std::string::npos);
  const std::string comment = Export(StateWith({s}), true);
  EXPECT_TRUE(HasLine(comment, "# 1. : 1, 2, 3, 4"));
  EXPECT_EQ(comment.find("\r\nf  "), std::string::npos);
}

TEST(ObjExport, RefusesAStateWithoutCurrentSolid) {
  ExportText out;
  EXPECT_THROW(WriteObj(out, StateWith({}, -1), Context(), false), std::out_of_range);
}

TEST(ObjExport, FieldsWidenAtTenAndAtOneHundredVertices) {
  struct Case {
    int vertices;
    const char* face;
    const char* triangle;
    const char* edge;
  };
  for (const Case& c : std::vector<Case>{
           {9, "f   7//7   8//8   9//9", "f  7//7  8//8  9//9", "l  7  9"},
           {10, "f     7//7     8//8   10//10", "f     7//7     8//8   10//10", "l   7  10"},
           {99, "f     7//7     8//8   99//99", "f     7//7     8//8   99//99", "l   7  99"},
           {100, "f        7//7        8//8    100//100", "f        7//7        8//8    100//100",
            "l    7  100"}}) {
    tAlakzat s = Row("R", c.vertices);
    OffTheLine(s, {8});
    AddFace(s, {7, 8, c.vertices});
    AddTriangle(AddFace(s, {7, 8, c.vertices, 1}, false), 7, 8, c.vertices);
    AddEdge(s, 7, c.vertices);
    const std::string text = Export(StateWith({s}), true);
    const std::string n = std::to_string(c.vertices);
    EXPECT_TRUE(Has(text, "\n" + std::string(c.face) + "\n# 2. : 7, 8, " + n + ", 1\n" + c.triangle + "\n"))
        << c.vertices;
    EXPECT_TRUE(HasLine(text, c.edge)) << c.vertices;
  }
}
