/*
 * Checks the Wavefront OBJ text that WriteObj writes for a project's current solid. The output is
 * a comment box, then vertex, vertex-normal, face and edge sections with their counts, all with
 * CRLF line ends. Each test builds solids with the export fixtures and runs the writer through the
 * local Export helper. It then compares the whole body after the head, or checks single lines,
 * multi-line fragments and texts that must be absent. The ObjCase table drives the field-width and
 * triangulation checks.
 */
#include <gtest/gtest.h>

#include "files/export/ObjExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// Lines of the head ahead of "# *** Start of ..."; Body skips this many before comparing.
constexpr int kHeadLines = 9;

// triangulate is handed to WriteObj, which then writes each concave face as a "# k. : ..." comment
// line followed by one f line per stored triangle.
std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteObj(out, st, Context(), triangulate);
  return out.Bytes();
}

// A project, whether faces are written as their triangles, and what the file
// then holds and does not hold.
struct ObjCase {
  const char* name;
  ProjectState (*project)();
  bool triangulate;
  std::vector<std::string> lines;      // whole lines
  std::vector<std::string> fragments;  // runs of lines, "\n" line ends
  std::vector<std::string> absent;     // texts found nowhere
};

// A row of `vertices` vertices with the convex face 7, 8, last, the concave
// face 7, 8, last, 1 with one triangle and the edge 7-last: each field of a
// face, triangle and edge line at the width of the last vertex's number.
ProjectState WideningRow(int vertices) {
  tAlakzat s = Row("R", vertices);
  OffTheLine(s, {8});
  // Convex, so it stays one f line whatever triangulate says; with 100 vertices it reads "f
  // 7//7        8//8    100//100".
  AddFace(s, {7, 8, vertices});
  // Concave (false) with one stored triangle, so triangulation writes the face's comment line and
  // then that triangle. From ten vertices on, the triangle line equals the polygon line; with
  // nine, each triangle field is one blank narrower ("f  7//7" against "f   7//7").
  AddTriangle(AddFace(s, {7, 8, vertices, 1}, false), 7, 8, vertices);
  // Each edge number is right-aligned to the digit count of the last vertex plus two: "l  7  9",
  // "l   7  10", "l    7  100".
  AddEdge(s, 7, vertices);
  return StateWith({s});
}

// The concave quadrilateral 1, 2, 3, 4 without stored triangles.
ProjectState ConcaveQuadrilateral() {
  tAlakzat s = Row("R", 4);
  OffTheLine(s, {2});
  // No AddTriangle follows, so triangulation leaves only the face's comment line and no f line.
  AddFace(s, {1, 2, 3, 4}, false);
  return StateWith({s});
}

const std::vector<ObjCase>& Cases() {
  static const std::vector<ObjCase> cases{
      {"corner fields with nine vertices",
       [] {
         tAlakzat s = Row("R", 9);
         OffTheLine(s, {2, 4, 6});
         AddFace(s, {1, 2, 3});
         // Concave face with two stored triangles; "# Number of Faces = 2" below shows faces are
         // counted as stored, although three f lines are written.
         tLap& concave = AddFace(s, {3, 4, 5, 6}, false);
         AddTriangle(concave, 3, 4, 5);
         AddTriangle(concave, 3, 5, 6);
         return StateWith({s});
       },
       true,
       {"f   1//1   2//2   3//3", "# 2. : 3, 4, 5, 6", "f  3//3  4//4  5//5", "f  3//3  5//5  6//6",
        "# Number of Faces = 2"},
       {},
       {}},
      {"corner and edge fields with one hundred twenty vertices",
       [] {
         // With 120 vertices every coordinate field is padded to the ten characters of 119.000000,
         // so 0.000000 gets four blanks. Edge fields grow to five characters: "l    7   12".
         tAlakzat s = Row("R", 120);
         OffTheLine(s, {12});
         AddFace(s, {7, 12, 120});
         tLap& concave = AddFace(s, {7, 12, 119, 120}, false);
         AddTriangle(concave, 7, 12, 119);
         AddEdge(s, 7, 12);
         return StateWith({s});
       },
       true,
       {"f        7//7      12//12    120//120", "f        7//7      12//12    119//119", "l    7   12",
        "v  119.000000    0.000000    0.000000", "v    0.000000    0.000000    0.000000"},
       {},
       {}},
      {"the current solid, whatever its flags and layers",
       [] {
         tAlakzat other = Row("Other", 2);
         tAlakzat s = Row("Hidden", 3);
         OffTheLine(s, {2});
         // Zeroing Lathato, LapokMutat and ElekMutat, and putting the face and edge on a layer
         // whose flag is 0, does not stop OBJ from writing them.
         s.Lathato = s.LapokMutat = s.ElekMutat = 0;
         s.Foliak = {tFolia{0, "off"}};
         AddFace(s, {1, 2, 3}).Folia = 1;
         AddEdge(s, 1, 2);
         s.Elek[0].Folia = 1;
         // Index 1 makes this solid current; "Other" at index 0 must appear nowhere, so only the
         // current solid is written.
         return StateWith({other, s}, 1);
       },
       false,
       {"# *** Start of Hidden ***", "f   1//1   2//2   3//3", "l  1  2"},
       {},
       {"Other"}},
      {"a concave face without triangulation is one line", ConcaveQuadrilateral, false,
       {"f   1//1   2//2   3//3   4//4"}, {}, {"# 1. : "}},
      {"a concave face without triangles is only its comment", ConcaveQuadrilateral, true,
       {"# 1. : 1, 2, 3, 4"}, {}, {"\r\nf  "}},
      {"fields one wide up to nine vertices", [] { return WideningRow(9); }, true,
       {"l  7  9"}, {"\nf   7//7   8//8   9//9\n# 2. : 7, 8, 9, 1\nf  7//7  8//8  9//9\n"}, {}},
      {"fields widen at ten vertices", [] { return WideningRow(10); }, true,
       {"l   7  10"},
       {"\nf     7//7     8//8   10//10\n# 2. : 7, 8, 10, 1\nf     7//7     8//8   10//10\n"},
       {}},
      {"fields stay two wide up to ninety-nine vertices", [] { return WideningRow(99); }, true,
       {"l   7  99"},
       {"\nf     7//7     8//8   99//99\n# 2. : 7, 8, 99, 1\nf     7//7     8//8   99//99\n"},
       {}},
      {"fields widen at one hundred vertices", [] { return WideningRow(100); }, true,
       {"l    7  100"},
       {"\nf        7//7        8//8    100//100\n# 2. : 7, 8, 100, 1\nf        7//7        8//8    100//100\n"},
       {}},
  };
  return cases;
}

}  // namespace

TEST(ObjExport, WholeFileOfATriangleWithAnEdge) {
  tAlakzat s = MakeSolid("Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Normals are written per vertex in vertex order, each with its "# k." comment; the -0.5 shows
  // they are not padded to a common width like the coordinates.
  for (tCsucs& v : s.Csucsok) v.NZ = 1;
  s.Csucsok[1].NX = -0.5f;
  AddFace(s, {1, 2, 3});
  AddEdge(s, 1, 2);
  const std::string text = Export(StateWith({s}));
  // Forty-two characters are the box's first line and its CRLF, so line ends are CRLF from the
  // first byte on.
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
  // A solid with no vertices still gets both vertex sections with a count of 0, while the face and
  // edge sections are dropped together with their headings.
  EXPECT_EQ(Body(Export(StateWith({MakeSolid("E", {})})), kHeadLines),
            Crlf("# *** Start of E ***\n\n"
                 "# List of Vertices\n# Number of Vertices = 0\n\n"
                 "# List of Vertex Normals\n# Number of Vertex Normals = 0\n\n"
                 "# *** End of E ***\n"));
}

TEST(ObjExport, FieldsFacesTrianglesAndEdgesOfEachCase) {
  for (const ObjCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string text = Export(c.project(), c.triangulate);
    for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(text, line)) << line;
    for (const std::string& fragment : c.fragments) EXPECT_TRUE(Has(text, fragment)) << fragment;
    for (const std::string& missing : c.absent) EXPECT_EQ(text.find(missing), std::string::npos) << missing;
  }
}

TEST(ObjExport, RefusesAStateWithoutCurrentSolid) {
  ExportText out;
  // With current index -1, WriteObj throws std::out_of_range instead of writing.
  EXPECT_THROW(WriteObj(out, StateWith({}, -1), Context(), false), std::out_of_range);
}
