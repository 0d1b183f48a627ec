/*
 * Checks the Maple text from WriteMaple and the file that MapleExport writes. Export renders one
 * project into memory with a chosen line prefix, triangulation and projection. The cases compare
 * the result with kDartText, directly for the "> " prefix or through WithoutPrefix for none, or
 * search it with Has and Body. Balanced checks that the brackets outside comment lines close. The
 * cases cover the empty frame, show flags and hidden layers, triangulated concave faces, the
 * per-solid number width and the folder kept from the dialog.
 */
#include <gtest/gtest.h>

#include "files/export/MapleExport.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;

namespace {

std::string Export(const ProjectState& st, const std::string& prefix, bool triangulate = false,
                   CameraStyle projection = CameraStyle::Perspective) {
  // Perspective, the default, is written as PROJECTION(0.7) and Orthogonal as PROJECTION(1), as
  // the dart and empty-frame cases show.
  ExportContext context = Context();
  context.Projection = projection;
  ExportText out;
  WriteMaple(out, st, context, prefix, triangulate);
  return out.Bytes();
}

// Round and square brackets outside the comment lines close in order.
bool Balanced(const std::string& text) {
  // open is a stack of the brackets still unclosed. Each line is cut at CR LF and loses a leading
  // "> ", so both prefixes are checked alike. A line is skipped when its first non-blank character
  // is '#', since comment lines carry free text such as names.
  std::string open;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    const std::size_t end = text.find("\r\n", lineStart);
    std::string line = text.substr(lineStart, end - lineStart);
    lineStart = end + 2;
    if (line.rfind("> ", 0) == 0) line.erase(0, 2);
    if (line.find_first_not_of(' ') != std::string::npos && line[line.find_first_not_of(' ')] == '#') continue;
    for (char c : line) {
      if (c == '(' || c == '[') open += c;
      if (c == ')' || c == ']') {
        // A closing bracket with nothing open, or of the other kind, fails at once; anything still
        // open at the end fails as well.
        if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
        open.pop_back();
      }
    }
  }
  return open.empty();
}

// The Maple text of the Dart, every line with "> " in front.
const char* const kDartText =
    "> # ***********************************\n"
    "> # *  Vexor 3D - Maple Text export   *\n"
    "> # *              Maker              *\n"
    "> # *         E-mail: m@x.org         *\n"
    "> # *           Web: x.org            *\n"
    "> # *   Date: 2024.05.06. 13:14:15    *\n"
    "> # ***********************************\n"
    "> # Project author: Kiss P\xE9ter\n"
    "> \n"
    "> PLOT3D(\n"
    ">  # Start of Ny\xEDl\n"
    ">   # Edges\n"
    ">   CURVES([[-2.000000, 0.000000, 0.000000 ],\n"
    ">           [ 0.000000, 1.000000, 0.000000 ]],\n"
    ">           LINESTYLE(16),\n"
    ">           COLOUR(RGB,0.000000, 0.000000, 0.000000)),\n"
    ">   CURVES([[ 0.000000, 1.000000, 0.000000 ],\n"
    ">           [ 2.000000, 0.000000, 0.000000 ]],\n"
    ">           LINESTYLE(16),\n"
    ">           COLOUR(RGB,1.000000, 1.000000, 1.000000)),\n"
    ">   CURVES([[ 2.000000, 0.000000, 0.000000 ],\n"
    ">           [ 0.000000, 1.000000, 2.000000 ]],\n"
    ">           LINESTYLE(16),\n"
    ">           COLOUR(RGB,0.000000, 0.000000, 0.000000)),\n"
    ">   # Faces\n"
    ">   POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 1.000000 , 0.000000 ],\n"
    ">             [ 2.000000 , 0.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 3.000000 , 0.000000 ]],\n"
    ">             COLOUR(RGB,1.000000, 0.000000, 0.000000)),\n"
    ">   POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 1.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 1.000000 , 2.000000 ]],\n"
    ">             COLOUR(RGB,0.000000, 1.000000, 0.000000)),\n"
    ">   POLYGONS([[ 0.000000 , 1.000000 , 0.000000 ],\n"
    ">             [ 2.000000 , 0.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 1.000000 , 2.000000 ]],\n"
    ">             COLOUR(RGB,0.000000, 0.000000, 1.000000)),\n"
    ">   POLYGONS([[ 2.000000 , 0.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 3.000000 , 0.000000 ],\n"
    ">             [ 0.000000 , 1.000000 , 2.000000 ]],\n"
    ">             COLOUR(RGB,0.501961, 0.501961, 0.501961)),\n"
    ">   # End of Ny\xEDl\n"
    ">   SCALING(CONSTRAINED),\n"
    ">   STYLE(PATCHNOGRID),\n"
    ">   PROJECTION(0.7),\n"
    ">   LIGHTMODEL(LIGHT_4)\n"
    ">  );\n";

// The same lines without their prefix, with the Maple input title.
std::string WithoutPrefix(const std::string& text) {
  // Every line of kDartText begins with two prefix characters, so dropping them per line,
  // including from the bare "> " line, gives the unprefixed text. It splits on '\n' because
  // kDartText has not been through Crlf yet.
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find('\n', pos) + 1;
    out += text.substr(pos + 2, end - pos - 2);
    pos = end;
  }
  const std::string title = "# *  Vexor 3D - Maple Text export   *";
  // The title line is the only other difference between the two outputs, so it is swapped in after
  // the prefixes are gone.
  return out.replace(out.find(title), title.size(), "# * Vexor 3D - Maple Inport export  *");
}

}  // namespace

// The two prefixes differ only in what starts each line and in the title line, so one expected
// text serves both calls.
TEST(MapleExport, DartWithEitherPrefix) {
  const ProjectState st = StateWith({Dart()});
  const std::string text = Export(st, "> ");
  EXPECT_EQ(text, Crlf(kDartText));
  EXPECT_EQ(Export(st, ""), Crlf(WithoutPrefix(kDartText)));
  EXPECT_TRUE(Balanced(text));
}

// A project whose only solid is hidden and a project with no solids must give the same frame, with
// no Start or End lines.
TEST(MapleExport, NoShownSolidGivesTheFrameAlone) {
  ProjectState st = StateWith({Dart()});
  st.Alakzatok[0].Lathato = 0;
  const std::string frame = "PLOT3D(\n  SCALING(CONSTRAINED),\n  STYLE(PATCHNOGRID),\n  PROJECTION(1),\n"
                            "  LIGHTMODEL(LIGHT_4)\n );\n";
  for (const ProjectState& empty : {st, StateWith({})}) {
    const std::string text = Export(empty, "", false, CameraStyle::Orthogonal);
    EXPECT_EQ(Body(text, 9), Crlf(frame));
    // The header is still written: its first line is 37 characters plus CR LF, which is the 39
    // that substr takes.
    EXPECT_EQ(text.substr(0, 39), "# ***********************************\r\n");
  }
}

// With ElekMutat and LapokMutat off, the solid's Start and End lines remain, but neither the Edges
// nor the Faces heading is written.
TEST(MapleExport, ShowFlagsAndLayersChooseTheElements) {
  tAlakzat s = Dart();
  s.ElekMutat = s.LapokMutat = 0;
  EXPECT_EQ(Body(Export(StateWith({s}), ""), 10),
            Crlf(" # Start of Ny\xEDl\n  # End of Ny\xEDl\n  SCALING(CONSTRAINED),\n  STYLE(PATCHNOGRID),\n"
                 "  PROJECTION(0.7),\n  LIGHTMODEL(LIGHT_4)\n );\n"));

  // Everything on a hidden layer: the headings stay, and the widths still
  // count every vertex (-2 makes them nine characters).
  s = Dart();
  s.Foliak = {tFolia{0, "rejtett"}};
  // Every edge, and every face but the first, moves to layer 1, so the first face is the only
  // POLYGONS entry left and follows both headings directly.
  for (tEl& e : s.Elek) e.Folia = 1;
  for (std::size_t i = 1; i < s.Lapok.size(); ++i) s.Lapok[i].Folia = 1;
  const std::string text = Export(StateWith({s}), "");
  EXPECT_TRUE(Has(text, "  # Edges\n  # Faces\n  POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"));
  EXPECT_TRUE(Has(text, "COLOUR(RGB,1.000000, 0.000000, 0.000000)),\n  # End of"));
}

// Triangulated, the dart's concave first face becomes its two stored triangles. Each is a POLYGONS
// entry of its own with the face's colour and no comment line between them, and the next face's
// entry starts right after.
TEST(MapleExport, ConcaveFacesAsTrianglesWithoutComment) {
  tAlakzat s = Dart();
  s.ElekMutat = 0;
  std::string text = Export(StateWith({s}), "", true);
  EXPECT_TRUE(Has(text, "  # Faces\n"
                        "  POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"
                        "            [ 0.000000 , 1.000000 , 0.000000 ],\n"
                        "            [ 0.000000 , 3.000000 , 0.000000 ]],\n"
                        "            COLOUR(RGB,1.000000, 0.000000, 0.000000)),\n"
                        "  POLYGONS([[ 0.000000 , 1.000000 , 0.000000 ],\n"
                        "            [ 2.000000 , 0.000000 , 0.000000 ],\n"
                        "            [ 0.000000 , 3.000000 , 0.000000 ]],\n"
                        "            COLOUR(RGB,1.000000, 0.000000, 0.000000)),\n"
                        "  POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"));
  EXPECT_TRUE(Balanced(text));
  s.Lapok[0].Haromszogek.clear();  // crosses itself: nothing at all
  // With no triangles the face is dropped, so the dart's second face comes first under the Faces
  // heading.
  text = Export(StateWith({s}), "", true);
  EXPECT_TRUE(Has(text, "  # Faces\n  POLYGONS([[-2.000000 , 0.000000 , 0.000000 ],\n"
                        "            [ 0.000000 , 1.000000 , 0.000000 ],\n"
                        "            [ 0.000000 , 1.000000 , 2.000000 ]],\n"));
}

// The number width comes from each solid's own vertices. K's widest value is 8 characters, so
// nothing is padded. N's -100.000000 is 11, so 0.000000 is padded to 11 in N alone.
TEST(MapleExport, WidthBelongsToEachSolid) {
  tAlakzat small = MakeSolid("K", {{0, 1, 9}, {1, 0, 0}});
  AddEdge(small, 1, 2);
  tAlakzat wide = MakeSolid("N", {{-100, 0, 0}, {1, 0, 0}});
  AddEdge(wide, 1, 2);
  const std::string text = Export(StateWith({small, wide}), "");
  EXPECT_TRUE(Has(text, "  CURVES([[0.000000,1.000000,9.000000 ],\n"));
  EXPECT_TRUE(Has(text, "  CURVES([[-100.000000,   0.000000,   0.000000 ],\n"));
}

// The file's bytes must equal the in-memory text for the same prefix, and MapleExportDir takes the
// folder of DialogFileName.
TEST(MapleExport, WritesTheFileAndStoresItsFolderFromTheDialog) {
  const FileTestDir files;
  const std::string dir = Folder(files);
  ProjectState st = StateWith({Dart()});
  ExportContext context = Context();
  context.DialogFileName = dir + "x.txt";
  MapleExport(st, context, dir + "t.txt", "> ", false);
  EXPECT_EQ(ReadFile(dir + "t.txt"), Export(st, "> "));
  EXPECT_EQ(st.MapleExportDir, dir);
}
