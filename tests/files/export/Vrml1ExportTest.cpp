/*
 * Checks the VRML 1.0 text that WriteVrml1 writes and the Vrml1Export call that saves it. The head
 * holds the version line, a comment box, three Info nodes and a ShapeHints node chosen by
 * LapRajzolasMod. Each visible solid then becomes a "DEF SolidN Separator" with its points, a face
 * material with IndexedFaceSet, and an edge material with IndexedLineSet. Colours are listed once
 * each in order of first use; when a list holds anything but exactly one colour, a MaterialBinding
 * line appears and every written set gets a materialIndex. Further tests cover concave faces,
 * triangulation, field widths, layers, show flags, an animation pose and the open-in-browser
 * prompt answered through FakeHost.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/export/Vrml1Export.h"
#include "fixtures/FakeHost.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;
namespace fs = std::filesystem;

namespace {

// "#VRML V1.0 ascii", "#", the box of seven lines, the author line, an
// empty line, the three info nodes (13 lines) and "ShapeHints {" with its
// two lines and "}" for the default mode 0.
constexpr int kHeadLines = 2 + 8 + 1 + 13 + 3;

// context is taken by value, so a test can change one field such as Background, Shininess or
// AnimTimerRunning without touching the fixture.
std::string Export(const ProjectState& st, bool triangulate = false, ExportContext context = Context()) {
  ExportText out;
  WriteVrml1(out, st, context, triangulate);
  return out.Bytes();
}

// A solid of three vertices with `count` faces over them; face k gets
// colour k % colours.
tAlakzat Faces(int count, int colours) {
  tAlakzat s = MakeSolid("F", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Casting k % colours to TColor gives colours 0, 1, ...; with count 7 and colours 2 the faces
  // alternate 0, 1, 0, 1, 0, 1, 0.
  for (int k = 0; k < count; ++k) AddFace(s, {1, 2, 3}).Szin = static_cast<TColor>(k % colours);
  return s;
}

// The Dart's body up to its face indices and from its edges on; the line
// between the separator and the binding depends on how the faces are written.
const char* const kDartMaterialsAndPoints =
    "  MaterialBinding {value PER_FACE_INDEXED}\n"
    "  Coordinate3 {\n"
    "      point [\n"
    "             -2.000000   0.000000   0.000000,  # 1.\n"
    "              0.000000   1.000000   0.000000,  # 2.\n"
    "              2.000000   0.000000   0.000000,  # 3.\n"
    "              0.000000   3.000000   0.000000,  # 4.\n"
    "              0.000000   1.000000   2.000000,  # 5.\n"
    "            ]\n"
    "  }\n"
    "  DEF FaceColor Material {\n"
    "          diffuseColor [ #  Red     Green    Blue\n"
    "                         1.000000 0.000000 0.000000,  # 1.\n"
    "                         0.000000 1.000000 0.000000,  # 2.\n"
    "                         0.000000 0.000000 1.000000,  # 3.\n"
    "                         0.501961 0.501961 0.501961,  # 4.\n"
    "                       ]\n"
    "  }\n"
    "  IndexedFaceSet {\n"
    "    coordIndex [\n";
// The line after the separator is the solid's hints; with triangulation it lacks the faceType
// entry that a concave face written whole needs.
std::string DartBodyStart(const std::string& shapeHints) {
  return "DEF Solid1 Separator {  # Ny\xEDl\n" + shapeHints + "\n" + kDartMaterialsAndPoints;
}
// Three edges use two colours, so the edge material lists each colour once, and materialIndex
// points every edge at its entry: 0, 1, 0; coordIndex holds zero-based vertex numbers.
const char* const kDartBodyEnd =
    "  DEF EdgeColor Material {\n"
    "          diffuseColor [ #  Red     Green    Blue\n"
    "                         0.000000 0.000000 0.000000,  # 1.\n"
    "                         1.000000 1.000000 1.000000,  # 2.\n"
    "                       ]\n"
    "  }\n"
    "  IndexedLineSet {\n"
    "    coordIndex [\n"
    "                  0,  1,  -1,  # 1.\n"
    "                  1,  2,  -1,  # 2.\n"
    "                  2,  4,  -1,  # 3.\n"
    "               ]\n"
    "    materialIndex [\n"
    "                     0,  1,  0,\n"
    "                  ]\n"
    "  }\n"
    "} # End of Ny\xEDl\n";

}  // namespace

TEST(Vrml1Export, OneColourTetrahedronWholeFile) {
  ProjectState st = StateWith({Tetrahedron()});
  // Mode 1 gives the SOLID and COUNTERCLOCKWISE hints in the head.
  st.LapRajzolasMod = 1;
  ExportContext context = Context();
  // Background channels are divided by 255: 128 gives 0.501961 and 255 gives 1.000000 in the
  // BackgroundColor info.
  context.Background = RGB(0, 128, 255);
  // Shininess adds the "specularColor 0.5 0.5 0.5" line to the face material.
  context.Shininess = true;
  // With one face colour and one edge colour there is no MaterialBinding and no materialIndex. The
  // face colour is written as a single diffuseColor and the edge colour as a single emissiveColor.
  // Points and edges all end in a comma, while the last face entry drops its comma.
  EXPECT_EQ(Export(st, false, context), Crlf("#VRML V1.0 ascii\n"
                                             "#\n"
                                             "# ***********************************\n"
                                             "# *      Vexor 3D - VRML export     *\n"
                                             "# *              Maker              *\n"
                                             "# *         E-mail: m@x.org         *\n"
                                             "# *           Web: x.org            *\n"
                                             "# *    Date: 2024.05.06. 13:14:15   *\n"
                                             "# ***********************************\n"
                                             "# Project author: Kiss P\xE9ter\n"
                                             "\n"
                                             "DEF SceneInfo Info {\n"
                                             "  string \"Vexor 3D - VRML export\"\n"
                                             "  string \"Maker\"\n"
                                             "  string \"E-mail: m@x.org\"\n"
                                             "  string \"Web: x.org\"\n"
                                             "  string \"Date: 2024.05.06. 13:14:15\"\n"
                                             "}\n"
                                             "DEF BackgroundColor Info {\n"
                                             "  string \"0.000000 0.501961 1.000000\"\n"
                                             "}\n"
                                             "DEF Viewer Info {\n"
                                             "  string \"examiner\"\n"
                                             "}\n"
                                             "ShapeHints {\n"
                                             "  shapeType SOLID\n"
                                             "  vertexOrdering COUNTERCLOCKWISE\n"
                                             "}\n"
                                             "DEF Solid1 Separator {  # Tetra\xE9" "der\n"
                                             "  ShapeHints { creaseAngle 0 }\n"
                                             "  Coordinate3 {\n"
                                             "      point [\n"
                                             "             0.000000  0.000000  0.000000,  # 1.\n"
                                             "             1.000000  0.000000  0.000000,  # 2.\n"
                                             "             0.000000  1.000000  0.000000,  # 3.\n"
                                             "             0.000000  0.000000  1.000000,  # 4.\n"
                                             "            ]\n"
                                             "  }\n"
                                             "  DEF FaceColor Material {\n"
                                             "          diffuseColor  1.000000 0.000000 0.000000\n"
                                             "          specularColor 0.5 0.5 0.5\n"
                                             "  }\n"
                                             "  IndexedFaceSet {\n"
                                             "    coordIndex [\n"
                                             "                0,  2,  1,  -1, # 1.\n"
                                             "                0,  1,  3,  -1, # 2.\n"
                                             "                1,  2,  3,  -1, # 3.\n"
                                             "                2,  0,  3,  -1  # 4.\n"
                                             "               ]\n"
                                             "  }\n"
                                             "  DEF EdgeColor Material {\n"
                                             "          emissiveColor 0.000000 0.000000 0.000000\n"
                                             "  }\n"
                                             "  IndexedLineSet {\n"
                                             "    coordIndex [\n"
                                             "                  0,  1,  -1,  # 1.\n"
                                             "                  0,  2,  -1,  # 2.\n"
                                             "                  0,  3,  -1,  # 3.\n"
                                             "                  1,  2,  -1,  # 4.\n"
                                             "                  1,  3,  -1,  # 5.\n"
                                             "                  2,  3,  -1,  # 6.\n"
                                             "               ]\n"
                                             "  }\n"
                                             "} # End of Tetra\xE9" "der\n"));
}

TEST(Vrml1Export, FourColoursWithoutTriangulationIndexTheirFacesAndMarkTheConcaveOne) {
  // Four face colours give the binding line and a materialIndex of 0, 1, 2, 3. The concave first
  // face, written whole as one polygon, adds faceType UNKNOWN_FACE_TYPE to the solid's hints.
  EXPECT_EQ(Body(Export(StateWith({Dart()})), kHeadLines),
            Crlf(DartBodyStart("  ShapeHints { creaseAngle 0 faceType UNKNOWN_FACE_TYPE }") +
                 "                0,  1,  2,  3,  -1, # 1.\n"
                 "                0,  1,  4,  -1, # 2.\n"
                 "                1,  2,  4,  -1, # 3.\n"
                 "                2,  3,  4,  -1  # 4.\n"
                 "               ]\n"
                 "    materialIndex [\n"
                 "                     0,  1,  2,  3,\n"
                 "                  ]\n"
                 "  }\n" +
                 kDartBodyEnd));
}

TEST(Vrml1Export, FourColoursWithTriangulationIndexEveryEntry) {
  // Triangulated, the concave face becomes a one-based comment line and two zero-based triangles,
  // and the hints drop faceType. materialIndex repeats the face's colour for each triangle, giving
  // five entries: 0, 0, 1, 2, 3.
  EXPECT_EQ(Body(Export(StateWith({Dart()}), true), kHeadLines),
            Crlf(DartBodyStart("  ShapeHints { creaseAngle 0 }") +
                 "                #1. : 1, 2, 3, 4\n"
                 "                0,  1,  3, -1,  # 1/1\n"
                 "                1,  2,  3, -1,  # 1/2\n"
                 "                0,  1,  4,  -1, # 2.\n"
                 "                1,  2,  4,  -1, # 3.\n"
                 "                2,  3,  4,  -1  # 4.\n"
                 "               ]\n"
                 "    materialIndex [\n"
                 "                     0,  0,  1,  2,  3,\n"
                 "                  ]\n"
                 "  }\n" +
                 kDartBodyEnd));
}

TEST(Vrml1Export, ShapeHintsFollowTheFaceDrawingMode) {
  ProjectState st = StateWith({});
  // Mode 0 gives UNKNOWN_SHAPE_TYPE and mode 1 gives COUNTERCLOCKWISE; mode 2, like any other
  // value such as 7, gives CLOCKWISE.
  for (auto [mode, hints] : std::vector<std::pair<int, std::string>>{
           {0, "ShapeHints {\n  shapeType  UNKNOWN_SHAPE_TYPE\n}\n"},
           {1, "ShapeHints {\n  shapeType SOLID\n  vertexOrdering COUNTERCLOCKWISE\n}\n"},
           {2, "ShapeHints {\n  shapeType SOLID\n  vertexOrdering CLOCKWISE\n}\n"},
           {7, "ShapeHints {\n  shapeType SOLID\n  vertexOrdering CLOCKWISE\n}\n"}}) {
    st.LapRajzolasMod = static_cast<std::uint8_t>(mode);
    const std::string text = Export(st);
    // With no solids the head's ShapeHints node is the last text written, so the file must end
    // with it.
    EXPECT_EQ(text.substr(text.size() - Crlf(hints).size()), Crlf(hints)) << mode;
  }
}

TEST(Vrml1Export, HiddenSolidsAreSkippedAndOthersKeepTheirArrayNumber) {
  tAlakzat smooth = Tetrahedron();
  smooth.SimaArnyalas = 1;
  ProjectState st = StateWith({Tetrahedron(), smooth});
  // The first solid is hidden and not written; the second keeps its array position in its name,
  // Solid2.
  st.Alakzatok[0].Lathato = 0;
  const std::string text = Export(st);
  EXPECT_EQ(text.find("DEF Solid1"), std::string::npos);
  // SimaArnyalas = 1 drops the creaseAngle hints line, and the single face and edge colours leave
  // no binding line, so Coordinate3 follows the separator directly.
  EXPECT_TRUE(Has(text, "DEF Solid2 Separator {  # Tetra\xE9" "der\n  Coordinate3 {\n"));  // no creaseAngle
}

TEST(Vrml1Export, FacesAndEdgesOnHiddenLayersAreNeitherWrittenNorCounted) {
  tAlakzat s = Faces(3, 3);
  s.Foliak = {tFolia{0, "rejtett"}};
  s.Lapok[2].Folia = 1;  // the solid's last face
  AddEdge(s, 1, 2);
  AddEdge(s, 2, 3);
  s.Elek[0].Szin = clWhite;
  s.Elek[0].Folia = 1;
  // The face on layer 1, whose flag is 0, is neither written nor given a colour. Since it was the
  // solid's last face, no written entry drops its comma.
  const std::string text = Export(StateWith({s}));
  // Two colours for the two faces written; no face closes the solid.
  EXPECT_TRUE(Has(text, "    coordIndex [\n"
                        "                0,  1,  2,  -1, # 1.\n"
                        "                0,  1,  2,  -1, # 2.\n"
                        "               ]\n"
                        "    materialIndex [\n"
                        "                     0,  1,\n"
                        "                  ]\n"
                        "  }\n"));
  EXPECT_TRUE(Has(text, "             0.000000  1.000000  0.000000,  # 3.\n"));
  // The one shown edge gives the only edge colour.
  EXPECT_TRUE(Has(text, "          emissiveColor 0.000000 0.000000 0.000000\n  }\n"));
  // The hidden first edge is skipped while the shown edge keeps its number 2. The edge set still
  // gets a materialIndex because the two face colours brought in the binding line.
  EXPECT_TRUE(Has(text, "    coordIndex [\n                  1,  2,  -1,  # 2.\n               ]\n"
                        "    materialIndex [\n                     0,\n                  ]\n  }\n"));

  // With no edge shown the first edge lends its colour.
  s.Elek[1].Folia = 1;
  EXPECT_TRUE(Has(Export(StateWith({s})), "          emissiveColor 1.000000 1.000000 1.000000\n"));
}

TEST(Vrml1Export, MaterialBindingUnlessBothListsHoldOneColourAndThenEverySetIsIndexed) {
  // Four zeros for the four faces of one colour; edgeIndex has a single 1 for the edge recoloured
  // white.
  const std::string faceIndex = "               ]\n    materialIndex [\n                     0,  0,  0,  0,\n";
  const std::string edgeIndex = "               ]\n    materialIndex [\n                     0,  0,  0,  1,  0,\n";
  struct Row {
    const char* change;
    bool binding, faceList, edgeList;
  };
  for (const Row& row : std::vector<Row>{{"one colour each", false, false, false},
                                         {"no edges", true, true, false},
                                         {"two edge colours", true, true, true},
                                         {"two edge colours, faces hidden", true, false, true}}) {
    tAlakzat s = Tetrahedron();
    const std::string change = row.change;
    // An empty edge list holds no colour, which is not exactly one, so the binding still appears
    // and the faces get their index.
    if (change == "no edges") s.Elek.clear();
    if (change.starts_with("two edge colours")) s.Elek[3].Szin = clWhite;
    // With faces hidden there is no face set, so only the edge list is indexed.
    if (change.ends_with("faces hidden")) s.LapokMutat = 0;
    const std::string text = Export(StateWith({s}));
    EXPECT_EQ(Has(text, "  MaterialBinding {value PER_FACE_INDEXED}\n"), row.binding) << change;
    EXPECT_EQ(Has(text, faceIndex), row.faceList) << change;
    EXPECT_EQ(Has(text, edgeIndex), row.edgeList) << change;
  }
}

// A materialIndex line takes five entries, and a sixth entry starts a new line with the same
// indent.
TEST(Vrml1Export, MaterialIndexRunsFivePerLine) {
  struct Row {
    int faces;
    int hiddenLast;  // the solid's last face is on a hidden layer
    const char* list;
  };
  for (const Row& row : std::vector<Row>{
           {7, 0, "                     0,  1,  0,  1,  0,\n                     1,  0,\n"},
           {10, 0, "                     0,  1,  0,  1,  0,\n                     1,  0,  1,  0,  1,\n"},
           // The entry that fills the last line does not close the solid, so
           // an empty continuation line follows.
           {11, 1, "                     0,  1,  0,  1,  0,\n                     1,  0,  1,  0,  1,\n"
                   "                   \n"}}) {
    // Faces(n, 2) alternates colours 0 and 1, so the material list has two entries and
    // materialIndex follows the face order.
    tAlakzat s = Faces(row.faces, 2);
    s.Foliak = {tFolia{0, "rejtett"}};
    if (row.hiddenLast) s.Lapok.back().Folia = 1;
    const std::string list = std::string("    materialIndex [\n") + row.list + "                  ]\n  }\n";
    EXPECT_TRUE(Has(Export(StateWith({s})), list)) << row.faces;
  }
}

TEST(Vrml1Export, IndexListsAlsoWhenEveryElementHasAColourOfItsOwn) {
  // Two faces and two edges, each with a colour of its own: no list can be shortened, yet both
  // sets still get a materialIndex of 0, 1.
  tAlakzat s = Faces(2, 2);
  AddEdge(s, 1, 2);
  AddEdge(s, 2, 3);
  s.Elek[1].Szin = clWhite;
  EXPECT_TRUE(Has(Export(StateWith({s})), "               ]\n"
                                          "    materialIndex [\n                     0,  1,\n                  ]\n"
                                          "  }\n"
                                          "  DEF EdgeColor Material {\n"));
  EXPECT_TRUE(Has(Export(StateWith({s})), "  -1,  # 2.\n               ]\n"
                                          "    materialIndex [\n                     0,  1,\n                  ]\n"));
}

TEST(Vrml1Export, ConcaveFacesWrittenWholeAreDeclaredInTheSolidsShapeHints) {
  struct Row {
    const char* change;
    bool triangulate;
    const char* hints;  // the line after the separator's
  };
  for (const Row& row : std::vector<Row>{
           {"", false, "  ShapeHints { creaseAngle 0 faceType UNKNOWN_FACE_TYPE }\n"},
           {"smooth", false, "  ShapeHints { faceType UNKNOWN_FACE_TYPE }\n"},
           {"", true, "  ShapeHints { creaseAngle 0 }\n"},
           {"smooth", true, "  MaterialBinding"},
           {"concave face hidden", false, "  ShapeHints { creaseAngle 0 }\n"},
           {"faces hidden", false, "  ShapeHints { creaseAngle 0 }\n"}}) {
    // The hints line carries creaseAngle 0 unless SimaArnyalas is set, and carries faceType
    // UNKNOWN_FACE_TYPE only while a concave face is written whole. With neither entry the line is
    // dropped and MaterialBinding follows the separator.
    tAlakzat s = Dart();
    const std::string change = row.change;
    if (change == "smooth") s.SimaArnyalas = 1;
    if (change == "faces hidden") s.LapokMutat = 0;
    // Putting the concave face on a hidden layer removes it from the output, and with it the
    // faceType entry.
    if (change == "concave face hidden") {
      s.Foliak = {tFolia{0, "rejtett"}};
      s.Lapok[0].Folia = 1;
    }
    EXPECT_TRUE(Has(Export(StateWith({s}), row.triangulate), std::string("# Ny\xEDl\n") + row.hints))
        << change << " " << row.triangulate;
  }
}

TEST(Vrml1Export, LongFacesBreakAfterEveryFifthVertex) {
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::int32_t> face;
  for (int k = 1; k <= 11; ++k) {
    vertices.push_back({static_cast<float>(k), 0, 0});
    face.push_back(k);
  }
  tAlakzat s = MakeSolid("Hosszu", vertices);
  OffTheLine(s, {2});
  AddFace(s, face);
  AddFace(s, {1, 2, 3});
  // Eleven vertices make index fields two digits wide. The eleven-vertex face breaks after every
  // fifth index, and -1 follows the last index on its line.
  EXPECT_TRUE(Has(Export(StateWith({s})), "    coordIndex [\n"
                                          "                 0,   1,   2,   3,   4,\n"
                                          "                 5,   6,   7,   8,   9,\n"
                                          "                10,  -1, # 1.\n"
                                          "                 0,   1,   2,  -1  # 2.\n"));
}

TEST(Vrml1Export, ShowFlagsDropWholeSets) {
  tAlakzat s = Tetrahedron();
  s.LapokMutat = 0;
  std::string text = Export(StateWith({s}));
  // LapokMutat = 0 removes the face material and IndexedFaceSet; ElekMutat = 0 below removes the
  // edge material and IndexedLineSet.
  EXPECT_FALSE(Has(text, "FaceColor"));
  EXPECT_TRUE(Has(text, "IndexedLineSet"));
  s.LapokMutat = 1;
  s.ElekMutat = 0;
  text = Export(StateWith({s}));
  EXPECT_TRUE(Has(text, "IndexedFaceSet"));
  EXPECT_FALSE(Has(text, "EdgeColor"));
}

TEST(Vrml1Export, APausedAnimationWritesItsPose) {
  tAlakzat s = Faces(1, 1);
  s.AnimLepesek.resize(3);
  s.AnimAllapotok.resize(3);
  // Each animation step writes one node after the hints, in step order. Translations have four
  // decimals and zero components written as 0. Rotations are written as axis and angle in radians,
  // so 90 gives 1.5708.
  s.AnimLepesek[0].Tipus = AnimTranslateX;
  s.AnimAllapotok[0].Eltolas[0] = 1.5f;
  s.AnimLepesek[1].Tipus = AnimRotateY;
  s.AnimAllapotok[1].Forgatas[1] = 90.0f;
  s.AnimLepesek[2].Tipus = AnimTranslateZ;
  s.AnimAllapotok[2].Eltolas[2] = -0.25f;
  ProjectState st = StateWith({s});
  const std::string pose =
      "  ShapeHints { creaseAngle 0 }\n"
      "  Translation { translation 1.5000 0 0 }\n"
      "  Rotation { rotation 0 1 0 1.5708 }\n"
      "  Translation { translation 0 0 -0.2500 }\n"
      "  MaterialBinding {value PER_FACE_INDEXED}\n";
  EXPECT_FALSE(Has(Export(st), "Translation"));  // never played
  // With AnimElokeszitve set and no running timer the pose is written; a running timer in the
  // context suppresses it again.
  st.AnimElokeszitve = true;
  EXPECT_TRUE(Has(Export(st), pose));
  ExportContext running = Context();
  running.AnimTimerRunning = true;
  EXPECT_FALSE(Has(Export(st, false, running), "Translation"));
}

// Runs the whole export into a fresh folder; FakeHost records the messages and opened files that
// the checks read.
TEST(Vrml1Export, TheFileOffersToOpenItselfUnlessSilent) {
  const FileTestDir files;
  const std::string dir = Folder(files);
  ProjectState st = StateWith({Tetrahedron()});
  ExportContext context = Context();
  context.DialogFileName = dir + "dialog.wrl";
  FakeHost host;
  host.Answers = {mrYes, mrNo};
  // Answers are used in order: mrYes for this export, mrNo for the next.
  Vrml1Export(st, host, context, dir + "a.wrl", false, false);
  ASSERT_EQ(host.Messages.size(), 1u);
  // The message separates its sentences with two bare CRs.
  EXPECT_EQ(host.Messages[0].Text, " Successful Export!\r\rAre You Want to Open the Exported File in the Browser?");
  EXPECT_EQ(host.Messages[0].Caption, "Open Export");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Confirmation);
  EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo));
  EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"&Yes", "&No"}));
  // The browser is asked to open the context's DialogFileName, not the path just written.
  EXPECT_EQ(host.OpenedFiles, std::vector<std::string>{dir + "dialog.wrl"});
  // The export stores the folder of the written file in VrmlExportDir.
  EXPECT_EQ(st.VrmlExportDir, dir);
  // The saved file holds exactly what WriteVrml1 writes with the default context, so
  // DialogFileName does not change the text.
  EXPECT_EQ(ReadFile(dir + "a.wrl"), Export(st));

  Vrml1Export(st, host, context, dir + "b.wrl", false, false);  // No
  st.VrmlExportDir.clear();
  // With the fifth argument true, no message is shown and nothing is opened, but VrmlExportDir is
  // set again after the clear above.
  Vrml1Export(st, host, context, dir + "c.wrl", true, false);  // silent
  EXPECT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.OpenedFiles.size(), 1u);
  EXPECT_EQ(st.VrmlExportDir, dir);
  EXPECT_TRUE(fs::exists(dir + "c.wrl"));
}

TEST(Vrml1Export, OneColourWithTriangulationNeedsNoBindingNorIndex) {
  tAlakzat s = Dart();
  for (tLap& f : s.Lapok) f.Szin = clRed;
  for (tEl& e : s.Elek) e.Szin = clBlack;
  // With triangulation the concave face needs no faceType, and one face colour plus one edge
  // colour leave out both the binding and materialIndex.
  EXPECT_EQ(Body(Export(StateWith({s}), true), kHeadLines),
            Crlf("DEF Solid1 Separator {  # Ny\xEDl\n"
                 "  ShapeHints { creaseAngle 0 }\n"
                 "  Coordinate3 {\n"
                 "      point [\n"
                 "             -2.000000   0.000000   0.000000,  # 1.\n"
                 "              0.000000   1.000000   0.000000,  # 2.\n"
                 "              2.000000   0.000000   0.000000,  # 3.\n"
                 "              0.000000   3.000000   0.000000,  # 4.\n"
                 "              0.000000   1.000000   2.000000,  # 5.\n"
                 "            ]\n"
                 "  }\n"
                 "  DEF FaceColor Material {\n"
                 "          diffuseColor  1.000000 0.000000 0.000000\n"
                 "  }\n"
                 "  IndexedFaceSet {\n"
                 "    coordIndex [\n"
                 "                #1. : 1, 2, 3, 4\n"
                 "                0,  1,  3, -1,  # 1/1\n"
                 "                1,  2,  3, -1,  # 1/2\n"
                 "                0,  1,  4,  -1, # 2.\n"
                 "                1,  2,  4,  -1, # 3.\n"
                 "                2,  3,  4,  -1  # 4.\n"
                 "               ]\n"
                 "  }\n"
                 "  DEF EdgeColor Material {\n"
                 "          emissiveColor 0.000000 0.000000 0.000000\n"
                 "  }\n"
                 "  IndexedLineSet {\n"
                 "    coordIndex [\n"
                 "                  0,  1,  -1,  # 1.\n"
                 "                  1,  2,  -1,  # 2.\n"
                 "                  2,  4,  -1,  # 3.\n"
                 "               ]\n"
                 "  }\n"
                 "} # End of Ny\xEDl\n"));
}

// With no points, faces or edges, both sets and their materials are left out; only the hints, the
// binding and an empty point list remain.
TEST(Vrml1Export, EmptySolidGivesItsSeparatorAndAnEmptyPointList) {
  // Neither list holds exactly one colour, so the binding line is written.
  EXPECT_EQ(Body(Export(StateWith({MakeSolid("E", {})})), kHeadLines),
            Crlf("DEF Solid1 Separator {  # E\n"
                 "  ShapeHints { creaseAngle 0 }\n"
                 "  MaterialBinding {value PER_FACE_INDEXED}\n"
                 "  Coordinate3 {\n"
                 "      point [\n"
                 "            ]\n"
                 "  }\n"
                 "} # End of E\n"));
}

TEST(Vrml1Export, IndexFieldsFollowTheDigitsOfTheVertexCount) {
  struct Case {
    int vertices;
    const char* polygon;   // after its 14 blanks
    const char* triangle;  // after its 14 blanks
    const char* edge;      // after its 16 blanks
  };
  // Fields are sized by the digit count of the vertex count, not of the largest zero-based index.
  // With 10 vertices the highest index is 9, yet every field is one blank wider than with 9
  // vertices.
  for (const Case& row : std::vector<Case>{
           {9, "  6,  7,  8,  -1, # 1.", "  6,  7,  8, -1,  # 2/1", "  6,  8,  -1,  # 1."},
           {10, "   6,   7,   9,  -1, # 1.", "   6,   7,   9, -1,  # 2/1", "   6,   9,  -1,  # 1."},
           {99, "   6,   7,  98,  -1, # 1.", "   6,   7,  98, -1,  # 2/1", "   6,  98,  -1,  # 1."},
           {100, "    6,    7,   99,  -1, # 1.", "    6,    7,   99, -1,  # 2/1", "    6,   99,  -1,  # 1."}}) {
    tAlakzat s = Row("R", row.vertices);
    OffTheLine(s, {8});
    AddFace(s, {7, 8, row.vertices});
    AddTriangle(AddFace(s, {7, 8, row.vertices, 1}, false), 7, 8, row.vertices);
    AddEdge(s, 7, row.vertices);
    const std::string text = Export(StateWith({s}), true);
    // Polygon entries end in "  -1, # k." and triangle entries in " -1,  # f/t", so the two kinds
    // of line differ after their indices.
    EXPECT_TRUE(Has(text, "\n" + std::string(14, ' ') + row.polygon + "\n")) << row.vertices;
    EXPECT_TRUE(Has(text, "\n" + std::string(14, ' ') + row.triangle + "\n")) << row.vertices;
    EXPECT_TRUE(Has(text, "\n" + std::string(16, ' ') + row.edge + "\n")) << row.vertices;
  }
}

TEST(Vrml1Export, MaterialIndexFieldWidensAtTenColours) {
  // Each entry is right-aligned in five characters after the 19-blank indent.
  const std::string indent(19, ' ');
  const std::string list = "    materialIndex [\n" + indent + "   0,   1,   2,   3,   4,\n" + indent +
                           "   5,   6,   7,   8,   9,\n" + indent + "   0,\n" + std::string(18, ' ') + "]\n";
  // Eleven faces over ten colours: face 11 reuses colour index 0, which opens a third line of its
  // own.
  EXPECT_TRUE(Has(Export(StateWith({Faces(11, 10)})), list));
}
