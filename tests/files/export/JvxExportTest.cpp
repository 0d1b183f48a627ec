/*
 * Checks the JVX text that WriteJvx builds and the file that JvxExport writes. Each case builds
 * solids from the shared fixtures, wraps them with StateWith and renders them through Export,
 * which always uses GuideContext so the guide colours and widths land in known places. The cases
 * then compare the whole text, or search it with Has, Count and FaceSet. They cover the show
 * flags, smooth shading, hidden solids, triangulated concave faces, empty face lists, escaping of
 * names into well-formed XML, index widths and the folder kept from the dialog.
 */
#include <gtest/gtest.h>

#include "files/export/JvxExport.h"
#include "tests/files/ExportFixtures.h"
#include "tests/files/XmlWellFormed.h"

using namespace export_fixtures;

namespace {

// The guide colours are distinct and the widths differ, so each can be traced in the output. In
// the whole-file test, GuideVertexColor becomes the points' colorTag 0 255 0. GuideEdgeColor
// becomes the edges' colorTag and the vertex normals' colour 0 128 128. GuideFaceColor becomes the
// faces' colorTag and the face normals' colour 0 128 64. The two widths become the normals'
// thickness 2.00 and 3.50.
ExportContext GuideContext() {
  ExportContext c = Context();
  c.GuideVertexColor = 0x0000FF00;
  c.GuideEdgeColor = 0x00808000;
  c.GuideFaceColor = 0x00408000;
  c.GuideEdgeWidth = 2;
  c.GuideFaceWidth = 3.5;
  return c;
}

// Renders into memory with no file. Triangulate defaults to false, so concave faces are written
// whole unless a case asks otherwise.
std::string Export(const ProjectState& st, bool triangulate = false) {
  ExportText out;
  WriteJvx(out, st, GuideContext(), triangulate);
  return out.Bytes();
}

// Each search restarts one character past the last hit, so overlapping matches would count too;
// the cases only count whole tags such as "<f>".
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
  return n;
}

// The face set's part of the text.
std::string FaceSet(const std::string& text) {
  // The slice ends just before "</faceSet>" and starts at "<faceSet", so the point set's own
  // colors and normals lists, which come earlier, are never counted with the face lists.
  const std::size_t start = text.find("<faceSet");
  return text.substr(start, text.find("</faceSet>") - start);
}

}  // namespace

// Without triangulation the four faces keep their stored corners as 0-based indices, and a solid
// without smooth shading gets creaseAngle 0.
TEST(JvxExport, TetrahedronWholeFile) {
  tAlakzat s = Tetrahedron();
  // Every value the writer copies is set to something recognisable. CsucsMeretAlak 6 becomes the
  // points' thickness 6.00 and ElVastagsagAlak 2.5 the edges' 2.50. The three Alap colours become
  // the point, edge and face colours. SzinesCsucsok 1 gives color="show", and ElekMutat 0 sets all
  // three edge attributes to hide.
  s.SzinesCsucsok = 1;
  s.ElekMutat = 0;
  s.CsucsMeretAlak = 6;
  s.ElVastagsagAlak = 2.5f;
  s.AlapCsucsSzin = 0x0080FFFF;
  s.AlapElSzin = 0x004080FF;
  s.AlapLapSzin = 0x000000FF;
  s.Csucsok[0].Szin = clRed;
  // Only the fourth vertex gets a normal, so the point set's normals list shows which entry each
  // vertex fills: three zero rows, then 0 0 1.
  s.Csucsok[3].NZ = 1;
  // There is one normal per Lapok entry, in order. They come out in the face set's normals list
  // with six decimals, so 0.57735 becomes 0.577350.
  const std::array<std::array<float, 3>, 4> normals{
      {{0, 0, -1}, {0, -1, 0}, {0.57735f, 0.57735f, 0.57735f}, {-1, 0, 0}}};
  for (std::size_t i = 0; i < 4; ++i) {
    s.Lapok[i].NX = normals[i][0];
    s.Lapok[i].NY = normals[i][1];
    s.Lapok[i].NZ = normals[i][2];
  }
  // The é in the solid's name and in the author line is written as &#233;, and the expectation
  // goes through Crlf, so every line must end in CR LF.
  EXPECT_EQ(Export(StateWith({s})),
            Crlf("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\n"
                 "<!DOCTYPE jvx-model SYSTEM \"http://www.javaview.de/rsrc/jvx.dtd\">\n"
                 "<jvx-model>\n"
                 "  <meta generator=\"Vexor 3D v2.0\"/>\n"
                 "  <title>Vexor 3D JavaView Export</title>\n"
                 "    <description>\n"
                 "      <detail>\n"
                 "        **********************************\n"
                 "        *   Vexor 3D - JavaView export   *\n"
                 "        *             Maker              *\n"
                 "        *        E-mail: m@x.org         *\n"
                 "        *           Web: x.org           *\n"
                 "        *  Date: 2024.05.06. 13:14:15    *\n"
                 "        **********************************\n"
                 "        Project author: Kiss P&#233;ter\n"
                 "      </detail>\n"
                 "    </description>\n"
                 "    <geometries>\n"
                 "      <geometry name=\"Tetra&#233;der\">\n"
                 "        <pointSet point=\"show\" color=\"show\" dim=\"3\">\n"
                 "          <points num=\"4\">\n"
                 "            <p> 0.000000  0.000000  0.000000  </p>\n"
                 "            <p> 1.000000  0.000000  0.000000  </p>\n"
                 "            <p> 0.000000  1.000000  0.000000  </p>\n"
                 "            <p> 0.000000  0.000000  1.000000  </p>\n"
                 "            <thickness>6.00</thickness>\n"
                 "            <color type=\"rgb\">255 255 128</color>\n"
                 "            <colorTag type=\"rgb\">0 255 0</colorTag>\n"
                 "          </points>\n"
                 "          <colors num=\"4\" type=\"rgb\">\n"
                 "            <c> 255 0 0 </c>\n"
                 "            <c> 0 0 0 </c>\n"
                 "            <c> 0 0 0 </c>\n"
                 "            <c> 0 0 0 </c>\n"
                 "          </colors>\n"
                 "          <normals num=\"4\">\n"
                 "            <n> 0.000000  0.000000  0.000000  </n>\n"
                 "            <n> 0.000000  0.000000  0.000000  </n>\n"
                 "            <n> 0.000000  0.000000  0.000000  </n>\n"
                 "            <n> 0.000000  0.000000  1.000000  </n>\n"
                 "            <thickness>2.00</thickness>\n"
                 "            <length>2</length>\n"
                 "            <color type=\"rgb\">0 128 128</color>\n"
                 "          </normals>\n"
                 "        </pointSet>\n"
                 "        <faceSet face=\"show\" color=\"show\" edge=\"hide\" colorEdge=\"hide\" "
                 "colorEdgeInduced=\"hide\">\n"
                 "          <faces num=\"4\">\n"
                 "            <f> 0  2  1 </f>\n"
                 "            <f> 0  1  3 </f>\n"
                 "            <f> 1  2  3 </f>\n"
                 "            <f> 2  0  3 </f>\n"
                 "            <color type=\"rgb\">255 0 0</color>\n"
                 "            <colorTag type=\"rgb\">0 128 64</colorTag>\n"
                 "            <creaseAngle>0</creaseAngle>\n"
                 "          </faces>\n"
                 "          <colors num=\"4\">\n"
                 "            <c> 255 0 0 </c>\n"
                 "            <c> 255 0 0 </c>\n"
                 "            <c> 255 0 0 </c>\n"
                 "            <c> 255 0 0 </c>\n"
                 "          </colors>\n"
                 "          <edges>\n"
                 "            <thickness>2.50</thickness>\n"
                 "            <color type=\"rgb\">255 128 64</color>\n"
                 "            <colorTag type=\"rgb\">0 128 128</colorTag>\n"
                 "          </edges>\n"
                 "          <normals num=\"4\">\n"
                 "            <n> 0.000000  0.000000  -1.000000  </n>\n"
                 "            <n> 0.000000  -1.000000  0.000000  </n>\n"
                 "            <n> 0.577350  0.577350  0.577350  </n>\n"
                 "            <n> -1.000000  0.000000  0.000000  </n>\n"
                 "            <thickness>3.50</thickness>\n"
                 "            <length>2</length>\n"
                 "            <color type=\"rgb\">0 128 64</color>\n"
                 "          </normals>\n"
                 "        </faceSet>\n"
                 "      </geometry>\n"
                 "    </geometries>\n"
                 "</jvx-model>\n"));
}

// Each row flips every flag against the other row, so a flag read into the wrong attribute would
// show. vertices drives point, colours the point set's color, faces the face attribute, and edges
// all three edge attributes. The face set's color reads show in both rows.
TEST(JvxExport, ShowFlagsBecomeShowOrHide) {
  struct Row {
    std::uint8_t vertices, colours, faces, edges;
    const char* pointSet;
    const char* faceSet;
  };
  for (const Row& row : std::vector<Row>{
           {1, 0, 1, 1, "<pointSet point=\"show\" color=\"hide\" dim=\"3\">",
            "<faceSet face=\"show\" color=\"show\" edge=\"show\" colorEdge=\"show\" colorEdgeInduced=\"show\">"},
           {0, 1, 0, 0, "<pointSet point=\"hide\" color=\"show\" dim=\"3\">",
            "<faceSet face=\"hide\" color=\"show\" edge=\"hide\" colorEdge=\"hide\" colorEdgeInduced=\"hide\">"}}) {
    tAlakzat s = Tetrahedron();
    s.CsucsokMutat = row.vertices;
    s.SzinesCsucsok = row.colours;
    s.LapokMutat = row.faces;
    s.ElekMutat = row.edges;
    const std::string text = Export(StateWith({s}));
    EXPECT_TRUE(Has(text, std::string("        ") + row.pointSet + "\n")) << row.pointSet;
    EXPECT_TRUE(Has(text, std::string("        ") + row.faceSet + "\n")) << row.faceSet;
    EXPECT_EQ(Count(text, "<f>"), 4u);  // hidden faces are still written
  }
}

// Of two tetrahedra, only the one whose Lathato is left as built is written, so one geometry
// element appears. SimaArnyalas 1 removes the creaseAngle line that flat shading writes as 0.
TEST(JvxExport, SmoothShadingHasNoCreaseAngleAndHiddenSolidsAreLeftOut) {
  tAlakzat smooth = Tetrahedron();
  smooth.SimaArnyalas = 1;
  smooth.Nev = "Sima";
  tAlakzat hidden = Tetrahedron();
  hidden.Lathato = 0;
  hidden.Nev = "Rejtett";
  const std::string text = Export(StateWith({smooth, hidden}));
  EXPECT_EQ(Count(text, "<geometry "), 1u);
  EXPECT_TRUE(Has(text, "      <geometry name=\"Sima\">\n"));
  EXPECT_FALSE(Has(text, "creaseAngle"));
}

// The dart's first face is concave and carries two stored triangles. Triangulated, they replace
// it, so the list grows from four entries to five. The first two entries share the face's colour
// and carry their own normals, and the other faces follow unchanged.
TEST(JvxExport, TriangulatedConcaveFacesGiveTheirTrianglesAndSelfCrossingOnesNothing) {
  tAlakzat dart = Dart();
  std::string faces = FaceSet(Export(StateWith({dart}), true));
  EXPECT_TRUE(Has(faces, "          <faces num=\"5\">\n"
                         "            <f> 0  1  3 </f>\n"
                         "            <f> 1  2  3 </f>\n"
                         "            <f> 0  1  4 </f>\n"));
  EXPECT_TRUE(Has(faces, "          <colors num=\"5\">\n"
                         "            <c> 255 0 0 </c>\n"
                         "            <c> 255 0 0 </c>\n"
                         "            <c> 0 255 0 </c>\n"));
  EXPECT_TRUE(Has(faces, "          <normals num=\"5\">\n"
                         "            <n>  0.000000   0.000000   1.000000  </n>\n"
                         "            <n>  0.000000   0.000000   1.000000  </n>\n"
                         "            <n>  0.000000   0.000000   0.000000  </n>\n"));  // the triangles' own
  // Without triangulation the concave face is written whole, as one of four entries.
  EXPECT_EQ(Count(FaceSet(Export(StateWith({dart}), false)), "<f>"), 4u);

  // A concave face that crosses itself has no triangles: it is left out of
  // every list, so each list has N entries.
  dart.Lapok[0].Haromszogek.clear();
  faces = FaceSet(Export(StateWith({dart}), true));
  // num counts only what is written: the dart's other three faces, starting with its second face,
  // 0 1 4.
  EXPECT_TRUE(Has(faces, "<faces num=\"3\">\n            <f> 0  1  4 </f>\n"));
  EXPECT_EQ(Count(faces, "<f>"), 3u);
  EXPECT_EQ(Count(faces, "<c>"), 3u);
  EXPECT_EQ(Count(faces, "<n>"), 3u);
}

// With Lapok cleared, the face lists keep their opening tags with num 0, the faces' color line
// reads 0 0 0, and the guide colorTag, creaseAngle and normals thickness are still written.
TEST(JvxExport, ASolidWithoutFacesWritesEmptyLists) {
  tAlakzat s = Tetrahedron();
  s.Lapok.clear();
  const std::string text = Export(StateWith({s}));
  EXPECT_TRUE(Has(text, "          <faces num=\"0\">\n"
                        "            <color type=\"rgb\">0 0 0</color>\n"
                        "            <colorTag type=\"rgb\">0 128 64</colorTag>\n"
                        "            <creaseAngle>0</creaseAngle>\n"
                        "          </faces>\n"
                        "          <colors num=\"0\">\n"
                        "          </colors>\n"));
  EXPECT_TRUE(Has(text, "          <normals num=\"0\">\n            <thickness>3.50</thickness>\n"));
}

// Names with markup characters, a non-ASCII letter and a solid with no vertices go through both
// face paths. WellFormed is expected to return an empty string.
TEST(JvxExport, EveryFileIsWellFormedWhateverTheNames) {
  tAlakzat a = Dart();
  a.Nev = "A & B <C> \"ő\"";
  tAlakzat b = Tetrahedron();
  b.Nev = "<";
  tAlakzat empty = MakeSolid("&", {});
  ProjectState st = StateWith({a, b, empty});
  st.ProjectSzerzo = "Ő & <én>";
  for (bool triangulate : {false, true}) {
    const std::string text = Export(st, triangulate);
    EXPECT_EQ(xml_check::WellFormed(text), "") << triangulate;
    // &, <, > and " become entities, and ő becomes the numeric reference &#337;. The author line
    // below is escaped the same way.
    EXPECT_TRUE(Has(text, "      <geometry name=\"A &amp; B &lt;C&gt; &quot;&#337;&quot;\">\n"));
    EXPECT_TRUE(Has(text, "        Project author: &#336; &amp; &lt;&#233;n&gt;\n"));
  }
  // DateText is written into the header, so it is escaped too; only this last run changes it.
  ExportContext context = GuideContext();
  context.DateText = "2024. máj. 6. <du.> & 13:14";
  ExportText out;
  WriteJvx(out, st, context, false);
  EXPECT_EQ(xml_check::WellFormed(out.Bytes()), "");
}

// The text goes to the path given, while JavaViewExportDir takes the folder of DialogFileName,
// kept with its trailing slash, rather than the folder written to.
TEST(JvxExport, WritesTheFileAndStoresItsFolderFromTheDialog) {
  const FileTestDir files;
  const std::string dir = Folder(files);
  ProjectState st = StateWith({Tetrahedron()});
  ExportContext context = GuideContext();
  context.DialogFileName = "/dialog/folder/x.jvx";
  JvxExport(st, context, dir + "t.jvx", false);
  EXPECT_EQ(ReadFile(dir + "t.jvx"), Export(st));
  EXPECT_EQ(st.JavaViewExportDir, "/dialog/folder/");
}

TEST(JvxExport, FaceIndicesFollowTheDigitsOfTheVertexCount) {
  struct Case {
    int vertices;
    const char* face;
  };
  // AddFace takes 1-based numbers, so corners 7, 8 and the last vertex appear as 6, 7 and count
  // minus one. Indices are padded to the digit count of the vertex count. For 100 vertices that
  // gives "<f>", one space, "  6", two spaces, "  7", two spaces, " 99", then " </f>".
  for (const Case& c : std::vector<Case>{{9, "<f> 6  7  8 </f>"},
                                         {10, "<f>  6   7   9 </f>"},
                                         {99, "<f>  6   7  98 </f>"},
                                         {100, "<f>   6    7   99 </f>"}}) {
    tAlakzat s = Row("R", c.vertices);
    OffTheLine(s, {8});
    AddFace(s, {7, 8, c.vertices});
    EXPECT_TRUE(Has(Export(StateWith({s})), std::string("            ") + c.face + "\n")) << c.vertices;
  }
}
