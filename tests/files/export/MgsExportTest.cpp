/*
 * Checks the graphics text from WriteMgs and the file that MgsExport writes. Export renders a
 * project with the shared Context, and Triangle builds a one-face solid whose vertex, edge and
 * face each carry their own colour. The cases compare the body with Body or Has, and Balanced
 * checks that the header is a single comment and that the brackets and braces after it close. The
 * cases cover the empty frame, per-element colours and thickness, how flags and layers decide the
 * thickness lines, triangulated concave faces and the folder kept from the dialog.
 */
#include <gtest/gtest.h>

#include "files/export/MgsExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteMgs(out, st, Context(), triangulate);
  return out.Bytes();
}

// The expression's brackets and braces close in order; the header is one comment.
bool Balanced(const std::string& text) {
  // The header must open the text with "(*" and end at the first "*)". Only what follows is
  // scanned, because the header's stars and free text are not part of the expression.
  const std::size_t start = text.find("*)");
  if (text.rfind("(*", 0) != 0 || start == std::string::npos) return false;
  std::string open;
  for (char c : text.substr(start + 2)) {
    if (c == '(' || c == '[' || c == '{') open += c;
    if (c == ')' || c == ']' || c == '}') {
      const char expected = c == ')' ? '(' : c == ']' ? '[' : '{';
      if (open.empty() || open.back() != expected) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

// AddEdge and AddFace take 1-based numbers, so the edge joins the first two vertices. Each element
// has a distinct colour, so the output shows which RGBColor precedes which primitive; vertices
// without a Szin come out black.
tAlakzat Triangle() {
  tAlakzat s = MakeSolid("Lap", {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}});
  s.CsucsMeretAlak = 1;
  s.ElVastagsagAlak = 2.5f;
  s.Csucsok[1].Szin = clRed;
  AddEdge(s, 1, 2);
  s.Elek[0].Szin = clWhite;
  AddFace(s, {1, 2, 3}).Szin = clBlue;
  return s;
}

}  // namespace

// With the only solid hidden, the header is followed by just the opening brace with EdgeForm[],
// the closing brace and the two options. The header's first line opens the comment with "(*" and
// its last line closes it with "*)".
TEST(MgsExport, NoShownSolidGivesTheFrameAlone) {
  ProjectState st = StateWith({Triangle()});
  st.Alakzatok[0].Lathato = 0;
  EXPECT_EQ(Export(st), Crlf("(*********************************************\n"
                             "# *  Vexor 3D - Mathematica Graphics export  *\n"
                             "# *                  Maker                   *\n"
                             "# *             E-mail: m@x.org              *\n"
                             "# *                Web: x.org                *\n"
                             "# *         Date: 2024.05.06. 13:14:15       *\n"
                             "# ********************************************\n"
                             "# Project author: Kiss P\xE9ter*)\n"
                             "\n"
                             "Graphics3D[\n"
                             "  { EdgeForm[],\n"
                             "  },\n"
                             "  Lighting -> False,\n"
                             "  Boxed -> False\n"
                             "]\n"));
}

TEST(MgsExport, PointsLinesAndPolygonsEachInTheirOwnColour) {
  const std::string text = Export(StateWith({Triangle()}));
  EXPECT_EQ(Body(text, 9), Crlf("Graphics3D[\n"
                                "  { EdgeForm[],\n"
                                "    Thickness[0.0020],\n"
                                "    RGBColor[0.000000, 0.000000, 0.000000],\n"
                                "    Point[{ 0.000000, 0.000000, 0.000000 }],\n"
                                "    RGBColor[1.000000, 0.000000, 0.000000],\n"
                                "    Point[{-1.000000, 0.000000, 0.000000 }],\n"
                                "    RGBColor[0.000000, 0.000000, 0.000000],\n"
                                "    Point[{ 0.000000, 1.000000, 0.000000 }],\n"
                                "    Thickness[0.0050],\n"
                                "    RGBColor[1.000000, 1.000000, 1.000000],\n"
                                "    Line[{{ 0.000000, 0.000000, 0.000000 },\n"
                                "          {-1.000000, 0.000000, 0.000000 }}],\n"
                                "    RGBColor[0.000000, 0.000000, 1.000000],\n"
                                "    Polygon[{{ 0.000000, 0.000000, 0.000000 },\n"
                                "             {-1.000000, 0.000000, 0.000000 },\n"
                                "             { 0.000000, 1.000000, 0.000000 }}],\n"
                                "  },\n"
                                "  Lighting -> False,\n"
                                "  Boxed -> False\n"
                                "]\n"));
  EXPECT_TRUE(Balanced(text));
}

// A solid with no vertices and CsucsMeretAlak 6 still gets Thickness[0.0120], so the line depends
// on the flags and not on there being anything to draw.
TEST(MgsExport, ThicknessLinesFollowFlagsNotElements) {
  tAlakzat empty = MakeSolid("Ures", {});
  empty.CsucsMeretAlak = 6;
  EXPECT_TRUE(Has(Export(StateWith({empty})), "  { EdgeForm[],\n    Thickness[0.0120],\n  },\n"));

  // Everything on a hidden layer: both thickness lines, no primitive.
  tAlakzat s = Triangle();
  // All vertices, the edge and the face move to layer 1, so no primitive is drawn but both
  // thickness lines stay. Turning the three Mutat flags off afterwards removes those lines as
  // well.
  s.Foliak = {tFolia{0, "rejtett"}};
  for (tCsucs& v : s.Csucsok) v.Folia = 1;
  s.Elek[0].Folia = 1;
  s.Lapok[0].Folia = 1;
  EXPECT_TRUE(Has(Export(StateWith({s})), "  { EdgeForm[],\n    Thickness[0.0020],\n    Thickness[0.0050],\n  },\n"));

  s.CsucsokMutat = s.ElekMutat = s.LapokMutat = 0;
  EXPECT_TRUE(Has(Export(StateWith({s})), "  { EdgeForm[],\n  },\n"));
}

// Untriangulated, the concave face is one four-corner Polygon. Triangulated, each stored triangle
// is a Polygon of its own, each preceded by the face's RGBColor again.
TEST(MgsExport, ConcaveFacesOneColourAndPolygonPerTriangle) {
  tAlakzat s = Dart();
  s.CsucsokMutat = s.ElekMutat = 0;
  const std::string whole = Export(StateWith({s}), false);
  const std::string triangles = Export(StateWith({s}), true);
  EXPECT_TRUE(Has(whole, "    RGBColor[1.000000, 0.000000, 0.000000],\n"
                         "    Polygon[{{-2.000000, 0.000000, 0.000000 },\n"
                         "             { 0.000000, 1.000000, 0.000000 },\n"
                         "             { 2.000000, 0.000000, 0.000000 },\n"
                         "             { 0.000000, 3.000000, 0.000000 }}],\n"));
  EXPECT_TRUE(Has(triangles, "  { EdgeForm[],\n"
                             "    RGBColor[1.000000, 0.000000, 0.000000],\n"
                             "    Polygon[{{-2.000000, 0.000000, 0.000000 },\n"
                             "             { 0.000000, 1.000000, 0.000000 },\n"
                             "             { 0.000000, 3.000000, 0.000000 }}],\n"
                             "    RGBColor[1.000000, 0.000000, 0.000000],\n"
                             "    Polygon[{{ 0.000000, 1.000000, 0.000000 },\n"));
  EXPECT_TRUE(Balanced(triangles));
  s.Lapok[0].Haromszogek.clear();  // crosses itself: nothing at all
  // With its triangles cleared, the first face is dropped, leaving the second face's green
  // RGBColor first after EdgeForm[].
  EXPECT_TRUE(Has(Export(StateWith({s}), true), "  { EdgeForm[],\n    RGBColor[0.000000, 1.000000, 0.000000],\n"));
}

// The written file must equal the in-memory text, and MgsExportDir is set to the folder of
// DialogFileName.
TEST(MgsExport, WritesTheFileAndStoresItsFolderFromTheDialog) {
  const FileTestDir files;
  const std::string dir = Folder(files);
  ProjectState st = StateWith({Triangle()});
  ExportContext context = Context();
  context.DialogFileName = dir + "x.mgs";
  MgsExport(st, context, dir + "t.mgs", false);
  EXPECT_EQ(ReadFile(dir + "t.mgs"), Export(st));
  EXPECT_EQ(st.MgsExportDir, dir);
}
