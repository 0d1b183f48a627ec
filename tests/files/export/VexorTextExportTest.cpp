/*
 * Checks the Vexor Text output of WriteVexorText, with CRLF line ends. It starts with the "Vexor
 * Text" line, a head box, the project author line and an empty line. Each visible solid then gets
 * a "# Start of" comment and a Solid [ ... ] block holding V:=, E:= and F:= lists. The last entry
 * of each list drops its comma, and index fields widen with the vertex count. Long faces wrap
 * after five numbers, and with triangulation a concave face becomes a comment line followed by its
 * stored triangles.
 */
#include <gtest/gtest.h>

#include "files/export/VexorTextExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// "Vexor Text", the box of seven lines, the author line and an empty line.
constexpr int kHeadLines = 10;

tAlakzat Hexagon() {
  const float h = 0.8660254f;
  tAlakzat s = MakeSolid("Hatszog", {{1, 0, 0}, {0.5f, h, 0}, {-0.5f, h, 0}, {-1, 0, 0}, {-0.5f, -h, 0}, {0.5f, -h, 0}});
  AddEdge(s, 1, 2);
  AddEdge(s, 2, 3);
  AddFace(s, {1, 2, 3, 4, 5, 6});
  return s;
}

std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteVexorText(out, st, Context(), triangulate);
  return out.Bytes();
}

}  // namespace

TEST(VexorTextExport, HexagonAsInTheFormatDescription) {
  const std::string text = Export(StateWith({Hexagon()}));
  EXPECT_EQ(text.substr(0, 12), "Vexor Text\r\n");
  // Every list entry carries a "# k." comment; the last entry has a blank where the others have
  // their comma, so the comments stay aligned.
  EXPECT_EQ(Body(text, kHeadLines), Crlf("# Start of Hatszog\n"
                                          "Solid [\n"
                                          " V:=[ # Vertices\n"
                                          "     [ 1.000000,   0.000000,  0.000000 ], # 1.\n"
                                          "     [ 0.500000,   0.866025,  0.000000 ], # 2.\n"
                                          "     [-0.500000,   0.866025,  0.000000 ], # 3.\n"
                                          "     [-1.000000,   0.000000,  0.000000 ], # 4.\n"
                                          "     [-0.500000,  -0.866025,  0.000000 ], # 5.\n"
                                          "     [ 0.500000,  -0.866025,  0.000000 ]  # 6.\n"
                                          "    ]\n"
                                          "\n"
                                          " E:=[ # Edges\n"
                                          "     [ 1, 2 ], # 1.\n"
                                          "     [ 2, 3 ]  # 2.\n"
                                          "    ]\n"
                                          "\n"
                                          " F:=[ # Faces\n"
                                          "     [ 1, 2, 3, 4, 5,\n"
                                          "      6 ]  # 1.\n"
                                          "    ]\n"
                                          "] # End of Hatszog\n"));
}

TEST(VexorTextExport, HeadIsCommentBlockAuthorAndEmptyLine) {
  const std::string text = Export(StateWith({}));
  // An empty project gives only the head, so the box, the author line and the empty line end the
  // file.
  EXPECT_EQ(text, Crlf("Vexor Text\n"
                       "# **********************************\n"
                       "# *  Vexor 3D - Vexor Text Export  *\n"
                       "# *             Maker              *\n"
                       "# *        E-mail: m@x.org         *\n"
                       "# *           Web: x.org           *\n"
                       "# *    Date: 2024.05.06. 13:14:15  *\n"
                       "# **********************************\n"
                       "# Project author: Kiss P\xE9ter\n"
                       "\n"));
}

TEST(VexorTextExport, ConcaveFaceAsTrianglesOnlyLastTriangleOfLastFaceDropsTheComma) {
  tAlakzat s = MakeSolid("T", {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0}});
  AddFace(s, {1, 2, 3}, true);
  tLap& concave = AddFace(s, {1, 2, 3, 4, 5, 6}, false);
  AddTriangle(concave, 1, 2, 3);
  AddTriangle(concave, 1, 3, 5);
  // The convex face keeps one-digit fields while the triangle rows use two-digit ones; only the
  // last triangle of the last face drops its comma.
  const std::string faces = " F:=[ # Faces\n"
                            "     [ 1, 2, 3 ], # 1.\n"
                            "      #2. : 1, 2, 3, 4, 5, 6\n"
                            "     [  1,  2,  3 ], # 2/1.\n"
                            "     [  1,  3,  5 ]  # 2/2.\n"
                            "    ]\n";
  EXPECT_NE(Export(StateWith({s}), true).find(Crlf(faces)), std::string::npos);
  // Without triangulation the concave face is one polygon.
  EXPECT_NE(Export(StateWith({s}), false).find(Crlf("     [ 1, 2, 3, 4, 5,\n      6 ]  # 2.\n")), std::string::npos);
}

TEST(VexorTextExport, ConcaveFaceWithoutTrianglesGivesItsCommentLineOnly) {
  tAlakzat s = Row("X", 4);
  OffTheLine(s, {2});
  // Concave with no stored triangles: triangulation writes only its comment line, and the next
  // face follows directly.
  AddFace(s, {1, 2, 3, 4}, false);
  AddFace(s, {1, 2, 3});
  EXPECT_NE(Export(StateWith({s}), true).find(Crlf(" F:=[ # Faces\n      #1. : 1, 2, 3, 4\n     [ 1, 2, 3 ]  # 2.\n")),
            std::string::npos);
}

TEST(VexorTextExport, EmptySolidHasEmptyBlocks) {
  // Even with no vertices, edges or faces, each list is opened and closed.
  EXPECT_EQ(Body(Export(StateWith({MakeSolid("E", {})})), kHeadLines),
            Crlf("# Start of E\nSolid [\n V:=[ # Vertices\n    ]\n\n E:=[ # Edges\n    ]\n\n F:=[ # Faces\n    ]\n"
                 "] # End of E\n"));
}

TEST(VexorTextExport, IndexWidthsFollowTheVertexCount) {
  struct Case {
    int vertices;
    const char* edge;
    const char* face;
  };
  // Index width is the digit count of the vertex count: 9 gives "[ 7, 9 ]", 10 gives "[  7, 10 ]"
  // and 100 gives "[   7, 100 ]".
  for (const Case& c : std::vector<Case>{{9, "     [ 7, 9 ]  # 1.", "     [ 7, 8, 9 ]  # 1."},
                                         {10, "     [  7, 10 ]  # 1.", "     [  7,  8, 10 ]  # 1."},
                                         {99, "     [  7, 99 ]  # 1.", "     [  7,  8, 99 ]  # 1."},
                                         {100, "     [   7, 100 ]  # 1.", "     [   7,   8, 100 ]  # 1."}}) {
    tAlakzat s = Row("R", c.vertices);
    OffTheLine(s, {8});
    AddEdge(s, 7, c.vertices);
    AddFace(s, {7, 8, c.vertices});
    const std::string text = Export(StateWith({s}));
    EXPECT_NE(text.find(std::string("\r\n") + c.edge + "\r\n"), std::string::npos) << c.vertices;
    EXPECT_NE(text.find(std::string("\r\n") + c.face + "\r\n"), std::string::npos) << c.vertices;
  }
}

TEST(VexorTextExport, FaceRowsBreakAfterEveryFifthNumberWhenMoreFollow) {
  // Eleven vertices make two-digit fields. Five numbers fill a row, and a break follows only when
  // more numbers come. So the ten-number face takes exactly two rows and the eleven-number face
  // takes three.
  tAlakzat s = Row("R", 11);
  OffTheLine(s, {2});
  AddFace(s, {1, 2, 3, 4, 5});
  AddFace(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  AddFace(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  EXPECT_NE(Export(StateWith({s})).find(Crlf(" F:=[ # Faces\n"
                                             "     [  1,  2,  3,  4,  5 ], # 1.\n"
                                             "     [  1,  2,  3,  4,  5,\n"
                                             "       6,  7,  8,  9, 10 ], # 2.\n"
                                             "     [  1,  2,  3,  4,  5,\n"
                                             "       6,  7,  8,  9, 10,\n"
                                             "      11 ]  # 3.\n"
                                             "    ]\n")),
            std::string::npos);
}

TEST(VexorTextExport, HiddenSolidsAreSkippedButCountForTheLastEmptyLine) {
  tAlakzat a = MakeSolid("A", {});
  tAlakzat hidden = MakeSolid("H", {});
  hidden.Lathato = 0;
  // The hidden solid is not written, yet the empty line after A still appears because another
  // solid follows it in the array.
  const std::string both = Body(Export(StateWith({a, hidden})), kHeadLines);
  EXPECT_EQ(both.find("# Start of H"), std::string::npos);
  EXPECT_EQ(both.substr(both.size() - 16), "] # End of A\r\n\r\n");
  // With two visible solids the empty line separates them, and the last solid ends the text
  // without one.
  const std::string twoVisible = Body(Export(StateWith({a, a})), kHeadLines);
  EXPECT_NE(twoVisible.find("] # End of A\r\n\r\n# Start of A\r\n"), std::string::npos);
  EXPECT_EQ(twoVisible.substr(twoVisible.size() - 16), "\r\n] # End of A\r\n");
  // A project holding only a hidden solid has nothing after the head.
  EXPECT_EQ(Body(Export(StateWith({hidden})), kHeadLines), "");
}

TEST(VexorTextExport, NamesAreWrittenInTheCodePage) {
  // The name is written one byte per character, 0xF5 for the accented letter, not as UTF-8.
  EXPECT_NE(Export(StateWith({MakeSolid("Kocka ő", {})})).find("# Start of Kocka \xF5\r\n"), std::string::npos);
}
