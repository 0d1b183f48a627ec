/*
 * Checks the fixed-width text that the BYU writer produces, using a helper that writes a project
 * into an in-memory ExportText and returns its bytes. Each expectation spells out the header (part
 * count, vertex count, face count, corner-entry count, 0) and the part line. It then spells out
 * the coordinates, two vertices per line in 12-character E fields, and the face corners, sixteen
 * per line in 6-character fields with each face's last corner negated. All line ends are CRLF.
 */
#include <gtest/gtest.h>

#include "files/export/ByuExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

// Triangulate defaults to false, so faces are written as polygons unless a test asks for
// triangles.
std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteByu(out, st, triangulate);
  return out.Bytes();
}

}  // namespace

// Six faces of four corners give 24 entries: one full line of sixteen, then eight on a last line
// that gets no line break.
TEST(ByuExport, CubeWithoutTriangulation) {
  EXPECT_EQ(Export(StateWith({Cube()})),
            Crlf("     1     8     6    24     0\n"
                 "     1     6\n"
                 " 0.00000E+00 0.00000E+00 0.00000E+00 1.00000E+00 0.00000E+00 0.00000E+00\n"
                 " 1.00000E+00 1.00000E+00 0.00000E+00 0.00000E+00 1.00000E+00 0.00000E+00\n"
                 " 0.00000E+00 0.00000E+00 1.00000E+00 1.00000E+00 0.00000E+00 1.00000E+00\n"
                 " 1.00000E+00 1.00000E+00 1.00000E+00 0.00000E+00 1.00000E+00 1.00000E+00\n"
                 "     1     2     3    -4     5     8     7    -6     1     5     6    -2     2     6     7    -3\n") +
                "     3     7     8    -4     4     8     5    -1");
}

// Three vertices fill one line of six numbers and half of the next. A minus sign takes the blank
// that leads each 12-character field, so -2.00000E-01 touches the number before it.
TEST(ByuExport, OddVertexCountAndFullWidthNumbers) {
  tAlakzat s = MakeSolid("S", {{1.5f, -0.2f, 0}, {0, 0, 0}, {-123456, 1e-7f, 2}});
  EXPECT_EQ(Export(StateWith({s})), Crlf("     1     3     0     0     0\n"
                                         "     1     0\n"
                                         " 1.50000E+00-2.00000E-01 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00\n"
                                         "-1.23456E+05 1.00000E-07 2.00000E+00\n"));
}

TEST(ByuExport, EmptySolidWritesTheSecondLineAndOneLineBreak) {
  EXPECT_EQ(Export(StateWith({MakeSolid("E", {})})), Crlf("     1     0     0     0     0\n     1     0\n"));
}

// When triangulated, the self-crossing face adds nothing. The triangle gives 3 entries and the
// concave face's two triangles give 6, so 9 entries across 3 faces. The last 54 bytes are those
// nine 6-wide entries.
TEST(ByuExport, TrianglesOfConcaveFacesAndExactlySixteenEntries) {
  tAlakzat s = Row("R", 4);
  OffTheLine(s, {3});
  AddFace(s, {1, 2, 3});
  tLap& concave = AddFace(s, {1, 2, 3, 4}, false);
  AddTriangle(concave, 1, 2, 3);
  AddTriangle(concave, 1, 3, 4);
  AddFace(s, {1, 2, 3, 4}, false);  // crosses itself: no triangles
  const std::string text = Export(StateWith({s}), true);
  EXPECT_EQ(text.substr(0, 32), "     1     4     3     9     0\r\n");
  EXPECT_EQ(text.substr(text.size() - 54), "     1     2    -3     1     2    -3     1     3    -4");

  // Four faces of four corners make exactly sixteen entries, so the only face line is full and,
  // unlike a partial last line, ends with CRLF.
  tAlakzat sixteen = Row("R", 4);
  OffTheLine(sixteen, {2});
  for (int i = 0; i < 4; ++i) AddFace(sixteen, {1, 2, 3, 4});
  const std::string full = Export(StateWith({sixteen}));
  EXPECT_EQ(full.substr(full.size() - 26), "     1     2     3    -4\r\n");
  EXPECT_EQ(full.substr(0, 32), "     1     4     4    16     0\r\n");
  // Without triangulation the concave faces are polygons.
  EXPECT_EQ(Export(StateWith({s}), false).substr(0, 32), "     1     4     3    11     0\r\n");
}

TEST(ByuExport, NumbersWiderThanTheFieldRunIntoThePreviousOne) {
  // A face of a million corners that encloses area: the triangle's three
  // vertices over and over.
  tAlakzat s = MakeSolid("S", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  std::vector<std::int32_t> corners(1000000);
  for (std::size_t k = 0; k < corners.size(); ++k) corners[k] = static_cast<std::int32_t>(k % 3 + 1);
  AddFace(s, corners);
  const std::string text = Export(StateWith({s}));
  // A count of 1000000 needs seven digits, one more than the 6-wide field, so it runs straight
  // into the face count and the header grows to 33 bytes.
  EXPECT_EQ(text.substr(0, 33), "     1     3     11000000     0\r\n");
}
