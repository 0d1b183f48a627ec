/*
 * Tests of the VRML 1.0 import. Text after the "#VRML V1.0 ascii" header is read so that each
 * Coordinate3 starts a solid. IndexedFaceSet and IndexedLineSet indexes, zero-based in the file
 * and one-based once stored, become faces and edges. Material colours reach them through Separator
 * levels and materialIndex lists. A clean-up pass over the solids turns two-vertex faces into
 * edges and drops repeated closing vertices and out-of-range indexes; this also happens when a
 * value fails to convert. Tests read the solids, messages and host colours that the fixture
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NumberText.h"
#include "tests/files/import/ImportFixture.h"

namespace {

using VrmlImportTest = ImportFixture;
using Numbers = std::vector<std::int32_t>;

// Two solids as the VRML 1.0 export lays them out: the first with one face
// and one edge colour, the second with a face colour list and an index list.
const char* const kTwoSolids = R"(#VRML V1.0 ascii
#
# comment block
DEF SceneInfo Info {
  string "Vexor 3D - VRML export"
}
DEF BackgroundColor Info {
  string "0.200000 0.400000 0.600000"
}
DEF Viewer Info {
  string "examiner"
}
ShapeHints {
  shapeType  UNKNOWN_SHAPE_TYPE
}
DEF Solid1 Separator {  # Tetra
  ShapeHints { creaseAngle 0 }
  Coordinate3 {
      point [
             0.000000  0.000000  0.000000,  # 1.
             1.000000  0.000000  0.000000,  # 2.
             0.000000  1.000000  0.000000,  # 3.
             0.000000  0.000000  1.000000,  # 4.
            ]
  }
  DEF FaceColor Material {
          diffuseColor  1.000000 0.000000 0.000000
  }
  IndexedFaceSet {
    coordIndex [
               0,  2,  1,  -1, # 1.
               0,  1,  3,  -1  # 2.
               ]
  }
  DEF EdgeColor Material {
          emissiveColor 0.000000 0.000000 1.000000
  }
  IndexedLineSet {
    coordIndex [
                 0,   1,  -1,  # 1.
                 1,   2,  -1,  # 2.
               ]
  }
} # End of Tetra
DEF Solid2 Separator {  # Square
  MaterialBinding {value PER_FACE_INDEXED}
  Coordinate3 {
      point [
             0.000000  0.000000  0.000000,  # 1.
             1.000000  0.000000  0.000000,  # 2.
             1.000000  1.000000  0.000000,  # 3.
             0.000000  1.000000  0.000000,  # 4.
            ]
  }
  DEF FaceColor Material {
          diffuseColor [ #  Red     Green    Blue
                         0.000000 1.000000 0.000000,  # 1.
                         0.000000 0.000000 1.000000,  # 2.
                       ]
  }
  IndexedFaceSet {
    coordIndex [
               0,  1,  2,  -1, # 1.
               0,  2,  3,  -1, # 2.
               0,  3,  1,  -1  # 3.
               ]
    materialIndex [
                   1, 0, 1,
                  ]
  }
} # End of Square
)";

// Colours are 0x00BBGGRR, so red sits in the low byte: diffuseColor 1 0 0 gives 0x000000FF.
constexpr TColor kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000;
// VRML's default diffuse colour 0.8 0.8 0.8: what a face no material colours shows.
constexpr TColor kDefaultGrey = 0x00CCCCCC;

TEST_F(VrmlImportTest, ExportedLayoutGivesItsSolids) {
  VrmlImport(kTwoSolids);
  ASSERT_EQ(state.AlakzatSzam, 2);
  const tAlakzat& a = state.Alakzatok[0];
  const tAlakzat& b = state.Alakzatok[1];
  EXPECT_EQ(a.Nev, "Alakzat 1.");
  EXPECT_EQ(b.Nev, "Alakzat 2.");
  ASSERT_EQ(a.Csucsok.size(), 4u);
  EXPECT_EQ(a.Csucsok[3].Z, 1.0f);
  EXPECT_EQ(a.Csucsok[1].Szin, a.AlapCsucsSzin);
  ASSERT_EQ(a.Lapok.size(), 2u);
  // File indexes 0, 2, 1 are stored as 1, 3, 2, each index plus one.
  EXPECT_EQ(a.Lapok[0].Csucsok, (Numbers{1, 3, 2}));
  EXPECT_EQ(a.Lapok[1].Csucsok, (Numbers{1, 2, 4}));
  EXPECT_EQ(a.Lapok[0].Szin, kRed);
  EXPECT_EQ(a.Lapok[0].Konvex, 1);
  ASSERT_EQ(a.Elek.size(), 2u);
  EXPECT_EQ(a.Elek[1].Csucs1, 2);
  EXPECT_EQ(a.Elek[1].Csucs2, 3);
  EXPECT_EQ(a.Elek[0].Szin, kBlue);
  ASSERT_EQ(b.Lapok.size(), 3u);
  // Under PER_FACE_INDEXED, materialIndex 1, 0, 1 picks list entries blue, green, blue for the
  // three faces.
  EXPECT_EQ(b.Lapok[0].Szin, kBlue);
  EXPECT_EQ(b.Lapok[1].Szin, kGreen);
  EXPECT_EQ(b.Lapok[2].Szin, kBlue);
  EXPECT_EQ(a.CsucsokMutat, 0);
  EXPECT_EQ(a.CsucsCimkeMutat, 0);
  EXPECT_EQ(a.ElekMutat, 1);
  EXPECT_EQ(a.LapokMutat, 1);

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The File was Processed Successfully!");
  EXPECT_EQ(host.Messages[0].Caption, "Successful Import");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Information);
  EXPECT_EQ(host.Messages[0].Captions, (std::vector<std::string>{"OK"}));
  EXPECT_FALSE(host.Enabled("f_Import.b_Feldolgoz"));
  // The background string 0.2 0.4 0.6 gives red 51 (0x33), green 102 (0x66) and blue 153 (0x99),
  // which packs to 0x00996633.
  EXPECT_EQ(host.Background, 0x00996633u);
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00996633u);
  EXPECT_EQ(result.FilledSolids, (Numbers{0, 1}));
  ExpectModified();
}

// With the background option off, neither the host background nor the colour box changes.
TEST_F(VrmlImportTest, BackgroundStaysWhenTheOptionIsOff) {
  options.cb_HatterSzin = false;
  host.Background = 0x00123456;
  host.SetColor("cb_HatterSzin", 0x00123456);
  VrmlImport(kTwoSolids);
  EXPECT_EQ(host.Background, 0x00123456u);
  EXPECT_EQ(host.Color("cb_HatterSzin"), 0x00123456u);
}

// V2.0, empty text and the misspelt "asci" are all rejected. The existing solid is left alone and
// ImportAlakzatSzam is -1.
TEST_F(VrmlImportTest, WrongHeader) {
  AddSolid("Existing", 0);
  for (const char* text : {"#VRML V2.0 utf8\nCoordinate3 {\n", "", "#VRML V1.0 asci\nCoordinate3 {\n"}) {
    host.Messages.clear();
    VrmlImport(text);
    ASSERT_EQ(host.Messages.size(), 1u) << text;
    EXPECT_EQ(host.Messages[0].Text, "The Loaded File is not a Valid VRML File!");
    EXPECT_EQ(host.Messages[0].Caption, "Error");
    EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Error);
    EXPECT_EQ(state.AlakzatSzam, 1);
    EXPECT_EQ(result.ImportAlakzatSzam, -1);
  }
}

// The body after the header line, and what the one solid should hold.
struct Snippet {
  const char* name;
  const char* body;
  std::size_t vertices;
  std::vector<Numbers> faces;
  std::vector<std::pair<std::int32_t, std::int32_t>> edges;
};

// Four corners of a unit square, each point line ending in a comma.
const char* const kFour = "Coordinate3 {\n point [\n 0 0 0,\n 1 0 0,\n 1 1 0,\n 0 1 0,\n ]\n}\n";

std::vector<Snippet> Snippets() {
  const std::string four = kFour;
  // The joined texts are stored in this static vector because Snippet keeps only their char
  // pointers.
  static std::vector<std::string> keep;
  const auto with = [&](const std::string& rest) {
    keep.push_back(four + rest);
    return keep.back().c_str();
  };
  // Worked cases. The face 0, 1, 2, 3, 0 loses its repeated first vertex and becomes {1, 2, 3, 4}.
  // A two-index face 2, 3 becomes the edge 3–4, and a one-index face vanishes. A line set of 0, 1,
  // 2 keeps only its first segment, 1–2. An index of 999, 2147483647 or -5 drops the whole face,
  // while x and 2.5 are merely skipped. In an unclosed list, 3, 0, 1 still forms the face {4, 1,
  // 2}.
  return {
      {"closed polygon", with("IndexedFaceSet {\n coordIndex [\n 0, 1, 2, 3, 0, -1\n ]\n}\n"), 4, {{1, 2, 3, 4}}, {}},
      {"two-index face becomes an edge", with("IndexedFaceSet {\n coordIndex [\n 0, 1, 2, -1, 2, 3, -1, 3, -1\n ]\n}\n"),
       4, {{1, 2, 3}}, {{3, 4}}},
      {"two-index face beside its edge", with("IndexedFaceSet {\n coordIndex [\n 3, 2, -1\n ]\n}\n"
                                              "IndexedLineSet {\n coordIndex [\n 2, 3, -1,\n ]\n}\n"),
       4, {}, {{3, 4}}},
      {"polyline gives its first segment", with("IndexedLineSet {\n coordIndex [\n 0, 1, 2, -1\n ]\n}\n"), 4, {},
       {{1, 2}}},
      {"edge without two ends dropped", with("IndexedLineSet {\n coordIndex [\n 0, -1, 1,\n 2, -1\n ]\n}\n"), 4, {}, {}},
      {"face over several lines", with("IndexedFaceSet {\n coordIndex [\n 0,\n 1,\n 2, -1\n ]\n}\n"), 4,
       {{1, 2, 3}}, {}},
      {"face list on one line", with("IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n"), 4, {{1, 2, 3}}, {}},
      {"bracket on its own line after point",
       "Coordinate3 {\n point\n [\n 0 0 0,\n 1 0 0,\n 0 1 0\n ]\n}\nIndexedFaceSet {\n coordIndex [ 0, 1, 2, -1 ]\n}\n", 3,
       {{1, 2, 3}}, {}},
      {"points separated by commas", "Coordinate3 {\n point [\n 0 0 0, 1 0 0, 0 1 0\n ]\n}\n", 3, {}, {}},
      {"one point per line", "Coordinate3 {\n point [\n 0 0 0 1 0 0\n ]\n}\n", 4, {}, {}},
      {"hash inside a word", "Coordinate3 {\n point [\n 0 0 0, a#b\n 1 0 0 #2\n ]\n}\n", 2, {}, {}},
      {"hash word ends the line", "Coordinate3 {\n point [\n 0 0 0 #1\n #2 1 0 0\n ]\n}\n", 1, {}, {}},
      {"unknown nodes are skipped", with("Texture2 { filename \"x\" wrap [ 1 2 ] }\n"
                                         "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1 ]\n}\n"),
       4, {{1, 2, 3}}, {}},
      {"index 999 drops its face and edge", with("IndexedFaceSet {\n coordIndex [ 0, 1, 999, -1, 0, 1, 2, -1 ]\n}\n"
                                                 "IndexedLineSet {\n coordIndex [ 0, 999, -1,\n 998, -1 ]\n}\n"),
       4, {{1, 2, 3}}, {}},
      {"a huge index is dropped", with("IndexedFaceSet {\n coordIndex [ 0, 1, 2147483647, -1 ]\n}\n"), 4, {}, {}},
      {"negative index is dropped", with("IndexedFaceSet {\n coordIndex [ 0, -5, 1, 2, -1 ]\n}\n"), 4, {}, {}},
      {"non-numbers are ignored", with("IndexedFaceSet {\n coordIndex [ 0, x, 1, 2.5, 2, -1 ]\n}\n"), 4,
       {{1, 2, 3}}, {}},
      {"unclosed brackets", with("IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1,\n 3, 0, 1"), 4, {{1, 2, 3}, {4, 1, 2}},
       {}},
      {"stray closing brackets", with("] } ] }\nIndexedFaceSet {\n coordIndex [ 0, 1, 2 ]\n}\n"),
       4, {{1, 2, 3}}, {}},
  };
}

// Each snippet follows the header as a whole file, and every one must report success and leave a
// consistent solid.
TEST_F(VrmlImportTest, Snippets) {
  for (const Snippet& s : Snippets()) {
    state = ProjectState{};
    host.Messages.clear();
    VrmlImport(std::string("#VRML V1.0 ascii\n") + s.body);
    ASSERT_EQ(state.AlakzatSzam, 1) << s.name;
    const tAlakzat& a = state.Alakzatok[0];
    EXPECT_EQ(a.Csucsok.size(), s.vertices) << s.name;
    std::vector<Numbers> faces;
    for (const tLap& f : a.Lapok) faces.push_back(f.Csucsok);
    EXPECT_EQ(faces, s.faces) << s.name;
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (const tEl& e : a.Elek) edges.emplace_back(e.Csucs1, e.Csucs2);
    EXPECT_EQ(edges, s.edges) << s.name;
    ASSERT_EQ(host.Messages.size(), 1u) << s.name;
    EXPECT_EQ(host.Messages[0].Caption, "Successful Import") << s.name;
    ExpectConsistent();
  }
}

// Keywords joined to their brackets or standing apart: the node owns its
// bracket word, so its closing bracket ends it and no other node.
TEST_F(VrmlImportTest, KeywordForms) {
  // A three-point triangle and one face over it, reused as building blocks by the cases below.
  const std::string tri = "Coordinate3 {\n point [\n 0 0 0,\n 1 0 0,\n 0 1 0\n ]\n}\n";
  const std::string face = "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n";
  const struct {
    const char* name;
    std::string body;
    int solids;
    std::vector<std::pair<Numbers, TColor>> faces;
  } cases[] = {
      {"joined to their brackets",
       "Separator {\nCoordinate3{ point[\n0 0 0,\n1 0 0,\n0 1 0\n] }\nMaterial{ diffuseColor 1 0 0 }\n"
       "IndexedFaceSet{ coordIndex[ 0, 1, 2, -1 ] }\n}\nIndexedFaceSet { coordIndex [ 0, 2, 1, -1 ] }\n",
       1, {{{1, 2, 3}, kRed}, {{1, 3, 2}, kDefaultGrey}}},
      {"the word after holds the bracket", "x Coordinate3{\n point [ 0 0 0, 1 0 0, 0 1 0 ]\n}\n" + face, 1,
       {{{1, 2, 3}, kDefaultGrey}}},
      {"colour list opened by diffuseColor[",
       tri + "Material { diffuseColor[ 0 1 0, 0 0 1 ] }\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 2, 1, -1 ] }\n",
       1, {{{1, 2, 3}, kGreen}, {{1, 3, 2}, kBlue}}},
      {"Coordinate3{ alone on its line starts no solid", "Coordinate3{\n point [ 0 0 0, 1 0 0, 0 1 0 ]\n}\n" + face,
       0, {}},
      {"DEF name Material {", tri + "DEF M Material {\n diffuseColor 1 0 0\n}\n" + face, 1, {{{1, 2, 3}, kRed}}},
      {"DEF name Material{ has too few words", tri + "DEF M Material{\n diffuseColor 1 0 0\n}\n" + face, 1,
       {{{1, 2, 3}, kDefaultGrey}}},
      {"DEF name Separator { opens a level",
       "Material { diffuseColor 1 0 0 }\nDEF S Separator {\nMaterial { diffuseColor 0 0 1 }\n}\n" + tri + face, 1,
       {{{1, 2, 3}, kRed}}},
      {"DEF name Separator{ has too few words",
       "Material { diffuseColor 1 0 0 }\nDEF S Separator{\nMaterial { diffuseColor 0 0 1 }\n}\n" + tri + face, 1,
       {{{1, 2, 3}, kBlue}}},
  };
  // Faces are gathered with their colours across all solids, so an import that makes no solid
  // compares as an empty list.
  for (const auto& c : cases) {
    state = ProjectState{};
    VrmlImport("#VRML V1.0 ascii\n" + c.body);
    ASSERT_EQ(state.AlakzatSzam, c.solids) << c.name;
    std::vector<std::pair<Numbers, TColor>> faces;
    for (const tAlakzat& a : state.Alakzatok)
      for (const tLap& f : a.Lapok) faces.emplace_back(f.Csucsok, f.Szin);
    EXPECT_EQ(faces, c.faces) << c.name;
  }
}

// "Info{" joined to its bracket still sets the background to red; the second Info has another name
// and leaves it unchanged.
TEST_F(VrmlImportTest, BackgroundInfoJoinedToItsBracket) {
  VrmlImport("#VRML V1.0 ascii\nDEF BackgroundColor Info{ string \"1 0 0\" }\nDEF Other Info { string \"0 1 0\" }\n");
  EXPECT_EQ(host.Background, kRed);  // the node ended on its own line
  EXPECT_EQ(host.Color("cb_HatterSzin"), kRed);
}

TEST_F(VrmlImportTest, SeparatorNeedsTwoWordsOnItsLine) {
  // "Separator{" alone opens an unknown node: the Material inside stays on
  // the file level and still colours the face after the Separator closes.
  VrmlImport(std::string("#VRML V1.0 ascii\nSeparator{\nMaterial {\n diffuseColor 1 0 0\n}\n}\n") + kFour +
             "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n");
  EXPECT_EQ(state.Alakzatok.at(0).Lapok.at(0).Szin, kRed);
  state = ProjectState{};
  VrmlImport(std::string("#VRML V1.0 ascii\nSeparator {\nMaterial {\n diffuseColor 1 0 0\n}\n}\n") + kFour +
             "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n");
  // With "Separator {" the red Material lives inside that level and is forgotten when the level
  // closes, so the face takes the default grey.
  EXPECT_EQ(state.Alakzatok.at(0).Lapok.at(0).Szin, kDefaultGrey);
}

// From the cases: with no material, faces are grey and edges 0. A one-colour list inside a
// Separator colours faces and edges alike, while a three-colour list gives grey and 0. A later
// single colour at the same level overrides a three-colour list but not a one-colour list.
TEST_F(VrmlImportTest, ColourRules) {
  const struct {
    const char* name;
    const char* materials;
    TColor face;
    TColor edge;
  } cases[] = {
      {"no material", "", kDefaultGrey, 0},
      {"single colours", "Material {\n diffuseColor 1 0 0\n emissiveColor 0 0 1\n}\n", kRed, kBlue},
      {"inner list of one", "Material {\n diffuseColor 1 0 0\n}\nSeparator {\nMaterial {\n diffuseColor [ 0 1 0 ]\n}\n",
       kGreen, kGreen},
      {"inner list of three", "Material {\n diffuseColor 1 0 0\n}\nSeparator {\nMaterial {\n diffuseColor [ 0 1 0, 0 0 1, 1 1 1 ]\n}\n",
       kDefaultGrey, 0},
      {"inner single colour", "Material {\n diffuseColor [ 0 1 0 ]\n}\nSeparator {\nMaterial {\n diffuseColor 0 0 1\n}\n",
       kBlue, kGreen},
      {"same level, list of one", "Material {\n diffuseColor [ 0 1 0 ]\n}\nMaterial {\n diffuseColor 1 0 0\n}\n", kGreen,
       kGreen},
      {"same level, list of three",
       "Material {\n diffuseColor [ 0 1 0, 0 0 1, 1 1 1 ]\n}\nMaterial {\n diffuseColor 1 0 0\n emissiveColor 0 0 1\n}\n", kRed,
       kBlue},
  };
  for (const auto& c : cases) {
    state = ProjectState{};
    // Every case imports two faces and one edge; only the first face and the edge are checked.
    VrmlImport(std::string("#VRML V1.0 ascii\n") + c.materials + kFour +
               "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ]\n}\n"
               "IndexedLineSet {\n coordIndex [ 0, 1, -1 ]\n}\n");
    const tAlakzat& a = state.Alakzatok.at(0);
    ASSERT_EQ(a.Lapok.size(), 2u) << c.name;
    EXPECT_EQ(a.Lapok[0].Szin, c.face) << c.name;
    ASSERT_EQ(a.Elek.size(), 1u) << c.name;
    EXPECT_EQ(a.Elek[0].Szin, c.edge) << c.name;
  }
}

// Twenty thousand nested Separators, each on its own line. The 200 faces inside take the innermost
// one-colour green list, and the face after all of them close takes the file level's red.
TEST_F(VrmlImportTest, DeepNestingKeepsTheInnermostColours) {
  std::string text = "#VRML V1.0 ascii\nMaterial {\n diffuseColor 1 0 0\n}\n";
  for (int i = 0; i < 20000; ++i) text += "Separator {\n";
  text += "Material {\n diffuseColor [ 0 1 0 ]\n}\n";
  text += kFour;
  for (int i = 0; i < 200; ++i) text += "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n";
  for (int i = 0; i < 20000; ++i) text += "}\n";
  text += "IndexedFaceSet { coordIndex [ 0, 1, 3, -1 ] }\n";
  VrmlImport(text);
  const tAlakzat& a = state.Alakzatok.at(0);
  ASSERT_EQ(a.Lapok.size(), 201u);
  EXPECT_EQ(a.Lapok[0].Szin, kGreen);
  EXPECT_EQ(a.Lapok[199].Szin, kGreen);
  EXPECT_EQ(a.Lapok[200].Szin, kRed);  // every Separator closed: the file level's colour again
}

// Faces without materialIndex take list positions in order, so face 0 is red and face 1 green. The
// edges' materialIndex 1, 7, 0 gives green, then 0 for the missing position 7, then red.
TEST_F(VrmlImportTest, PerFaceListsAndMaterialIndexes) {
  VrmlImport(std::string("#VRML V1.0 ascii\nSeparator {\n") + kFour +
             "Material {\n diffuseColor [\n 1 0 0,\n 0 1 0,\n ]\n}\n"
             "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1,\n 0, 2, 3, -1 ]\n}\n"
             "IndexedLineSet {\n coordIndex [ 0, 1, -1,\n 1, 2, -1,\n 2, 3, -1 ]\n"
             " materialIndex [ 1, 7, 0, -1 ]\n}\n}\n");
  const tAlakzat& a = state.Alakzatok.at(0);
  EXPECT_EQ(a.Lapok.at(0).Szin, kRed);
  EXPECT_EQ(a.Lapok.at(1).Szin, kGreen);
  EXPECT_EQ(a.Elek.at(0).Szin, kGreen);
  EXPECT_EQ(a.Elek.at(1).Szin, 0u);  // list position 7 does not exist
  EXPECT_EQ(a.Elek.at(2).Szin, kRed);
}

// In the first case the faces follow materialIndex 1 into the green of the list, but the edge's
// index 0 is ignored once the current emissive colour is the single blue. In the second case the
// faces inside the Separator keep its single red despite materialIndex 1.
TEST_F(VrmlImportTest, MaterialIndexesUnderAMaterialOfSingleColoursKeepThoseColours) {
  const struct {
    const char* name;
    const char* text;
    TColor face, edge;
  } cases[] = {
      {"edges after a face list",
       "Material {\n diffuseColor [ 1 0 0, 0 1 0 ]\n}\n"
       "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ]\n materialIndex [ 1, 1 ]\n}\n"
       "Material {\n emissiveColor 0 0 1\n}\n"
       "IndexedLineSet {\n coordIndex [ 0, 1, -1 ]\n materialIndex [ 0 ]\n}\n",
       kGreen, kBlue},
      {"faces inside a separator under an outer list",
       "Material {\n diffuseColor [ 0 1 0, 0 0 1 ]\n}\nSeparator {\nMaterial {\n diffuseColor 1 0 0\n}\n"
       "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1, 0, 1, 3, -1 ]\n materialIndex [ 1, 1, 1 ]\n}\n}\n"
       "IndexedLineSet {\n coordIndex [ 0, 1, -1 ]\n materialIndex [ 1 ]\n}\n",
       kRed, kBlue},
  };
  for (const auto& c : cases) {
    state = ProjectState{};
    VrmlImport(std::string("#VRML V1.0 ascii\n") + kFour + c.text);
    const tAlakzat& a = state.Alakzatok.at(0);
    ASSERT_GE(a.Lapok.size(), 2u) << c.name;
    for (const tLap& f : a.Lapok) EXPECT_EQ(f.Szin, c.face) << c.name;
    ASSERT_EQ(a.Elek.size(), 1u) << c.name;
    EXPECT_EQ(a.Elek[0].Szin, c.edge) << c.name;
  }
}

// Scale 2 under a comma locale: "0.5 1 -2" still reads with dots and becomes 1, 2, -4.
TEST_F(VrmlImportTest, ScaleAndLocale) {
  options.se_Nyujtas = 2.0;
  SetDecimalSeparator(',');
  VrmlImport("#VRML V1.0 ascii\nCoordinate3 {\n point [\n 0.5 1 -2,\n ]\n}\n");
  SetDecimalSeparator('.');
  const tCsucs& c = state.Alakzatok.at(0).Csucsok.at(0);
  EXPECT_EQ(c.X, 1.0f);
  EXPECT_EQ(c.Y, 2.0f);
  EXPECT_EQ(c.Z, -4.0f);
}

// Face and line sets before any Coordinate3 are dropped, leaving the existing solid bare. With no
// solid at all, none is created and success is still reported.
TEST_F(VrmlImportTest, DataBeforeTheFirstCoordinate3IsDropped) {
  AddSolid("Existing", 3);
  VrmlImport(
      "#VRML V1.0 ascii\n"
      "IndexedFaceSet {\n coordIndex [ 0, 1, 2, -1 ]\n}\n"
      "IndexedLineSet {\n coordIndex [ 0, 1, -1 ]\n}\n");
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_TRUE(state.Alakzatok[0].Lapok.empty());
  EXPECT_TRUE(state.Alakzatok[0].Elek.empty());

  state = ProjectState{};
  VrmlImport("#VRML V1.0 ascii\nIndexedFaceSet {\n coordIndex [ 0, 1, 2, -1 ]\n}\n");
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_EQ(host.Messages.back().Caption, "Successful Import");
}

// The clean-up also reaches the existing solid. Its face {1, 2, 3, 1} loses the repeated vertex,
// and the pair {2, 3} becomes an edge that keeps its green colour.
TEST_F(VrmlImportTest, CleanUpPassesOverEverySolid) {
  AddSolid("Existing", 3);
  tLap closed;
  closed.Csucsok = {1, 2, 3, 1};
  tLap pair;
  pair.Csucsok = {2, 3};
  pair.Szin = kGreen;
  state.Current().Lapok = {closed, pair};
  VrmlImport(std::string("#VRML V1.0 ascii\n") + kFour);
  const tAlakzat& a = state.Alakzatok[0];
  ASSERT_EQ(a.Lapok.size(), 1u);
  EXPECT_EQ(a.Lapok[0].Csucsok, (Numbers{1, 2, 3}));
  ASSERT_EQ(a.Elek.size(), 1u);
  EXPECT_EQ(a.Elek[0].Szin, kGreen);
}

// The throw comes from the Material after the faces are read, and no message is shown. The face 0,
// 2, 0, 2 is still cleaned to {1, 2, 3}, the face 0, 2 becomes an edge, and the project is marked
// modified.
TEST_F(VrmlImportTest, SingleColourThatIsNotANumberEndsTheImportConsistently) {
  try {
    VrmlImport(std::string("#VRML V1.0 ascii\n") + kFour +
               "IndexedFaceSet {\n coordIndex [ 0, 1, 2, 0, -1, 0, 2, -1 ]\n}\n"
               "Material {\n diffuseColor a b c\n}\n");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'a' is not a valid floating point value");
  }
  EXPECT_TRUE(host.Messages.empty());
  const tAlakzat& a = state.Alakzatok.at(0);
  ASSERT_EQ(a.Lapok.size(), 1u);
  EXPECT_EQ(a.Lapok[0].Csucsok, (Numbers{1, 2, 3}));
  ASSERT_EQ(a.Elek.size(), 1u);
  ExpectModified();
  ExpectConsistent();
}

// A face list still open when the next solid starts: its face stays with
// the first solid (a two-vertex face becomes an edge) and the new solid
// starts its own faces.
TEST_F(VrmlImportTest, FaceListOpenWhenTheNextSolidStarts) {
  // The face list holds only 0 1 when the second Coordinate3 begins, so the first solid gets the
  // edge 1–2 and no faces.
  VrmlImport(
      "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\nIndexedFaceSet { coordIndex [ 0 1\n"
      "Coordinate3 {\n2\n");
  ASSERT_EQ(state.AlakzatSzam, 2);
  const tAlakzat& first = state.Alakzatok[0];
  EXPECT_EQ(first.Csucsok.size(), 3u);
  EXPECT_TRUE(first.Lapok.empty());
  ASSERT_EQ(first.Elek.size(), 1u);
  EXPECT_EQ(std::pair(first.Elek[0].Csucs1, first.Elek[0].Csucs2), std::pair(1, 2));
  EXPECT_TRUE(state.Alakzatok[1].Lapok.empty());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, "Successful Import");
  ExpectConsistent();
}

TEST_F(VrmlImportTest, ProgressBeforeEveryLine) {
  // Header plus 99 comment lines makes 100 lines, with progress reported before each; the last
  // report, before line index 99, gives 99.
  std::string text = "#VRML V1.0 ascii\n";
  for (int i = 0; i < 99; ++i) text += "# line\n";
  VrmlImport(text);
  EXPECT_EQ(host.ControlNamed("f_Import.g_Szazalek").Value, 99);  // 99 × 100 div 100
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 0);  // the clock stood still
}

}  // namespace
