/*
 * Tests of the Vexor text import through the shared import fixture. Each test sets options and
 * state, calls ImportText with a string, and then reads the solids in state, the messages and
 * controls recorded by the fake host, and the result. They cover the case-sensitive two-word
 * header and the V:=, E:= and F:= blocks inside Solid [ ... ]. They also cover scaling, dot
 * decimals under any locale, index checks made when a solid ends, reuse of an empty current solid,
 * and the closing steps that run even when the header is wrong or a value fails to convert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/import/ImportTokenList.h"
#include "files/import/VexorTextImport.h"
#include "platform/core/NumberText.h"
#include "tests/files/import/ImportFixture.h"

namespace {

using VexorTextImport = ImportFixture;

// Returns a copy of the face's vertex list so whole lists can be compared with EXPECT_EQ.
std::vector<std::int32_t> Vertices(const tLap& face) { return face.Csucsok; }

// Three vertices, three edges and one face on one line; the edge [3, 4] names a fourth vertex that
// is not there.
const char* const kOneLine =
    "Vexor Text Solid [ V:=[ [0, 0, 0], [1, 0, 0], [0, 1, 0] ] "
    "E:=[ [1, 2], [2, 3], [3, 4] ] F:=[ [1, 2, 3] ] ]";

TEST_F(VexorTextImport, OneLineExample) {
  ImportText(kOneLine);
  ASSERT_EQ(state.AlakzatSzam, 1);
  const tAlakzat& a = state.Alakzatok[0];
  EXPECT_EQ(a.Nev, "Solid #1");
  ASSERT_EQ(a.Csucsok.size(), 3u);
  EXPECT_EQ(a.Csucsok[1].X, 1.0f);
  EXPECT_EQ(a.Csucsok[2].Y, 1.0f);
  ASSERT_EQ(a.Elek.size(), 2u);  // 3-4 names a vertex that does not exist
  EXPECT_EQ(a.Elek[1].Csucs1, 2);
  EXPECT_EQ(a.Elek[1].Csucs2, 3);
  ASSERT_EQ(a.Lapok.size(), 1u);
  EXPECT_EQ(Vertices(a.Lapok[0]), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(result.ImportAlakzatSzam, 1);
  // FilledSolids holds the zero-based indexes of the solids the import wrote into, here only the
  // new solid at 0.
  EXPECT_EQ(result.FilledSolids, (std::vector<std::int32_t>{0}));
}

// Dialog values and the project's default colours are set to distinct numbers so each can be
// traced to the field it lands in on the new solid and its elements.
TEST_F(VexorTextImport, StoredElementsTakeTheDialogColoursAndPlainCoordinates) {
  options.se_CsucsMeret = 4.5;
  options.se_ElVastagsag = 1.5;
  state.CsucsSzin = 0x000000AA;
  state.ElSzin = 0x000000BB;
  state.LapSzin = 0x000000CC;
  ImportText(kOneLine);
  const tAlakzat& a = state.Alakzatok[0];
  const tCsucs& c = a.Csucsok[0];
  // Element colours come from the dialog's colour options, while the project colours set above go
  // only to the solid's AlapCsucsSzin, AlapElSzin and AlapLapSzin.
  EXPECT_EQ(c.Szin, options.cb_CsucsSzin);
  EXPECT_EQ(c.KonstansX, KonstansNincs);
  EXPECT_EQ(c.KonstansZ, KonstansNincs);
  EXPECT_EQ(c.ElojelY, '+');
  EXPECT_EQ(c.Folia, 0);
  EXPECT_EQ(a.Elek[0].Szin, options.cb_ElSzin);
  EXPECT_EQ(a.Lapok[0].Szin, options.cb_LapSzin);
  EXPECT_EQ(a.Lapok[0].Konvex, 1);
  EXPECT_EQ(a.Lapok[0].Elojel, 0);
  EXPECT_EQ(a.CsucsMeretAlak, 4.5f);
  EXPECT_EQ(a.ElVastagsagAlak, 1.5f);
  EXPECT_EQ(a.AlapCsucsSzin, 0x000000AAu);
  EXPECT_EQ(a.AlapElSzin, 0x000000BBu);
  EXPECT_EQ(a.AlapLapSzin, 0x000000CCu);
  EXPECT_EQ(a.CsucsCimkeMutat, 0);
  EXPECT_EQ(a.CsucsokMutat, 1);
  EXPECT_EQ(a.ElekMutat, 1);
  EXPECT_EQ(a.LapokMutat, 1);
}

TEST_F(VexorTextImport, ScaleMultipliesEveryCoordinate) {
  options.se_Nyujtas = 2.0;
  // Scale 2 doubles each coordinate, so 0.5, 1, -2 become 1, 2, -4; the line breaks show that
  // newlines separate tokens just as spaces do.
  ImportText("Vexor Text\nSolid [\n V:=[\n [0.5, 1, -2 ]\n ]\n]\n");
  const tCsucs& c = state.Alakzatok.at(0).Csucsok.at(0);
  EXPECT_EQ(c.X, 1.0f);
  EXPECT_EQ(c.Y, 2.0f);
  EXPECT_EQ(c.Z, -4.0f);
}

TEST_F(VexorTextImport, NumbersWithDotsReadUnderACommaLocale) {
  // The separator is set to a comma, yet "0.25" still reads as 0.25. It is restored to '.' right
  // after so later tests are not affected.
  SetDecimalSeparator(',');
  ImportText("Vexor Text Solid [ V:=[ [0.25, -1.5, 3] ] ]");
  SetDecimalSeparator('.');
  const tCsucs& c = state.Alakzatok.at(0).Csucsok.at(0);
  EXPECT_EQ(c.X, 0.25f);
  EXPECT_EQ(c.Y, -1.5f);
}

TEST_F(VexorTextImport, HeaderIsCaseSensitiveAndFailureStillRunsTheClosingSteps) {
  options.cb_KoordRendszer = true;
  // The lower-case "text", a lone word, empty input and reversed words all fail the header check.
  for (const char* text : {"Vexor text Solid [ ]", "Vexor", "", "Text Vexor"}) {
    host.Messages.clear();
    // State and messages are reset for each input so every case is judged on its own.
    state = ProjectState{};
    ImportText(text);
    ASSERT_EQ(host.Messages.size(), 1u) << text;
    const auto& m = host.Messages[0];
    EXPECT_EQ(m.Text, "The Loaded File is not a Valid Vexor Text File!");
    EXPECT_EQ(m.Caption, "Error");
    EXPECT_EQ(m.Type, MsgDlgType::Error);
    EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(m.Captions, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(state.AlakzatSzam, 0);
    // The closing steps still run on failure: the project is marked modified, and both axis
    // controls and KoordTengelyMutat follow cb_KoordRendszer, which is set to true here.
    ExpectModified();
    EXPECT_TRUE(host.Checked("tb_Koord"));
    EXPECT_TRUE(host.Checked("mi_Koord"));
    EXPECT_TRUE(state.KoordTengelyMutat);
  }
}

TEST_F(VexorTextImport, ClosingStepsInOrder) {
  ImportText(kOneLine);
  // The tables show the solid: one row per element and the new-entry row.
  EXPECT_EQ(host.Table("sg_Csucsok").RowCount(), 4);
  // One stored edge (the [3, 4] edge is dropped) plus the new-entry row gives 3; one face plus
  // that row gives 2.
  EXPECT_EQ(host.Table("sg_Elek").RowCount(), 3);
  EXPECT_EQ(host.Table("sg_Lapok").RowCount(), 2);
  EXPECT_EQ(host.ItemList("clb_AlakzatLista").Count(), 1);
  ExpectModified();
  EXPECT_FALSE(host.ControlNamed("f_Import.g_Szazalek").Visible);
  EXPECT_EQ(host.StatusText, "");
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Processing Data...");
  // This test leaves cb_KoordRendszer unset, and the axis toggle and flag end false.
  EXPECT_FALSE(host.Checked("tb_Koord"));
  EXPECT_FALSE(state.KoordTengelyMutat);
  // The last five calls recorded by the host must come in exactly this order.
  const std::vector<std::string> tail(host.Calls.end() - 5, host.Calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"MenukEngedelyezese", "SzerkesztoMezokTorlese", "SetCaption",
                                            "FenyKameraPozicio", "Repaint"}));
}

TEST_F(VexorTextImport, StatusTextsAndGaugeThroughTheRun) {
  ImportText("Vexor Text Solid");  // three tokens: progress at 0 and 2 in both passes
  // With 3 tokens, progress is reported at tokens 0 and 2 in each pass, showing 0 and then 67 (200
  // / 3, rounded).
  std::vector<std::string> gauge;
  for (const std::string& entry : host.Trace)
    if (entry.find("f_Import.") != std::string::npos) gauge.push_back(entry);
  // The first pass reports under "Prepare Data..." without showing the gauge. The second pass sets
  // "Processing Data...", makes the gauge visible while it counts, and hides it again at the end.
  EXPECT_EQ(gauge, (std::vector<std::string>{
                       "SetText f_Import.sb_Info=Prepare Data...", "SetValue f_Import.g_Szazalek=0",
                       "SetValue f_Import.g_Szazalek=67", "SetText f_Import.sb_Info=Processing Data...",
                       "SetValue f_Import.g_Szazalek=0", "SetVisible f_Import.g_Szazalek=1",
                       "SetValue f_Import.g_Szazalek=67", "SetVisible f_Import.g_Szazalek=0"}));
}

TEST_F(VexorTextImport, AcceptedForms) {
  const struct {
    const char* name;
    const char* body;
    std::size_t vertices, edges, faces;
  } cases[] = {
      {"comma before the face's bracket", "V:=[ [0,0,0],[1,0,0],[0,1,0] ] F:=[ [1, 2, 3,] ]", 3, 0, 1},
      {"comment inside a block", "V:=[ [0,0,0],[1,0,0], # [5,5,5],\n [0,1,0] ] E:=[ [1,3] # [1,2]\n ]", 3, 1, 0},
      {"blocks in any order", "F:=[ [1,2,3] ] V:=[ [0,0,0],[1,0,0],[0,1,0] ]", 3, 0, 1},
      {"a second block replaces the first", "V:=[ [0,0,0],[1,0,0],[0,1,0] ] V:=[ [0,0,0],[1,0,0],[0,1,0],[1,1,0] ]",
       4, 0, 0},
      {"quoted tokens", "V:=[ [ \"0\",0,0],[1,0,0],[0,1,0] ]", 3, 0, 0},
      {"a long face over lines", "V:=[ [0,0,0],[1,0,0],[1,1,0],[0,1,0],[0,2,0],[0,3,0] ] F:=[ [ 1, 2, 3, 4, 5,\n  6 ] ]",
       6, 0, 1},
  };
  for (const auto& c : cases) {
    state = ProjectState{};
    // Each body is wrapped in a header and a single Solid block. In "a second block replaces the
    // first", the second V:= block leaves 4 vertices, not 7.
    ImportText(std::string("Vexor Text\nSolid [\n") + c.body + "\n]\n");
    ASSERT_EQ(state.AlakzatSzam, 1) << c.name;
    const tAlakzat& a = state.Alakzatok[0];
    EXPECT_EQ(a.Csucsok.size(), c.vertices) << c.name;
    EXPECT_EQ(a.Elek.size(), c.edges) << c.name;
    EXPECT_EQ(a.Lapok.size(), c.faces) << c.name;
    EXPECT_TRUE(host.Messages.empty()) << c.name;
  }
}

// CRLF text laid out as the exporter writes it, with empty V, E and F blocks followed by #
// comments. Both solids are kept, including the empty first one.
TEST_F(VexorTextImport, EmptyBlocksOfTheExportAreAccepted) {
  ImportText(
      "Vexor Text\r\n"
      "Solid [\r\n V:=[ # Vertices\r\n    ]\r\n\r\n E:=[ # Edges\r\n    ]\r\n\r\n F:=[ # Faces\r\n    ]\r\n] # End of A\r\n"
      "\r\n"
      "Solid [\r\n V:=[ # Vertices\r\n     [ 1, 2, 3 ]  # 1.\r\n    ]\r\n\r\n E:=[ # Edges\r\n    ]\r\n\r\n"
      " F:=[ # Faces\r\n    ]\r\n] # End of B\r\n");
  EXPECT_TRUE(host.Messages.empty());
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok[0].Nev, "Solid #1");
  EXPECT_TRUE(state.Alakzatok[0].Csucsok.empty());
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #2");
  EXPECT_EQ(state.Alakzatok[1].Csucsok.size(), 1u);
}

// "Empty" is the current solid and has no vertices. The file's first solid fills it at index 1
// under the name "Solid #1", and the second is appended at index 2 and becomes current.
TEST_F(VexorTextImport, AnEmptyCurrentSolidIsFilledAndTheNextAppended) {
  AddSolid("Existing", 2);
  AddSolid("Empty", 0);
  ImportText("Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [1,1,1] ] ]");
  ASSERT_EQ(state.AlakzatSzam, 3);
  EXPECT_EQ(state.Alakzatok[0].Nev, "Existing");
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #1");
  EXPECT_EQ(state.Alakzatok[2].Nev, "Solid #2");
  EXPECT_EQ(state.AktAlakzat, 2);
  EXPECT_EQ(result.FilledSolids, (std::vector<std::int32_t>{1, 2}));
}

// An empty Solid [ ] in the file is not reused the way an empty current solid of the project is;
// the next solid is appended after it.
TEST_F(VexorTextImport, AnEmptySolidOfTheFileStaysItsOwnSolid) {
  ImportText("Vexor Text Solid [ ] Solid [ V:=[ [1,1,1] ] ]");
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok[0].Nev, "Solid #1");
  EXPECT_TRUE(state.Alakzatok[0].Csucsok.empty());
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #2");
}

// The V:= block before any Solid is ignored. The existing empty solid is then filled by the file's
// only solid, which keeps [0, 0, 0].
TEST_F(VexorTextImport, DataBeforeTheFirstSolidIsDropped) {
  AddSolid("Existing", 0);
  ImportText("Vexor Text V:=[ [9,9,9] ] Solid [ V:=[ [0,0,0] ] ]");
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Alakzatok[0].Nev, "Solid #1");
  ASSERT_EQ(state.Alakzatok[0].Csucsok.size(), 1u);
  EXPECT_EQ(state.Alakzatok[0].Csucsok[0].X, 0.0f);

  // With no Solid in the file, no solid is created, even though edges and faces are present.
  state = ProjectState{};
  ImportText("Vexor Text V:=[ [9,9,9] ] E:=[ [1,1] ] F:=[ [1,1,1] ]");
  EXPECT_EQ(state.AlakzatSzam, 0);
}

TEST_F(VexorTextImport, IndexesAreValidatedWhenTheSolidEnds) {
  // Edge numbers of 0 or below and face numbers of any size pass the reader;
  // a later vertex block may also shrink the solid under its edges.
  ImportText(
      "Vexor Text Solid [ V:=[ [0,0,0],[1,0,0],[0,1,0],[1,1,0] ] "
      "E:=[ [1,2] [0,1] [-3,2] [4,1] ] F:=[ [1,2,3] [1,2,999] [1,2] [4,3,2] ] "
      "V:=[ [0,0,0],[1,0,0],[0,1,0] ] ]");
  const tAlakzat& a = state.Alakzatok.at(0);
  // Only the edge [1, 2] survives. [0, 1] and [-3, 2] use numbers below 1, and [4, 1] names vertex
  // 4, which the second V:= block removed. Among the faces, [1, 2, 999] is out of range, [1, 2] is
  // too short, and [4, 3, 2] uses vertex 4.
  ASSERT_EQ(a.Elek.size(), 1u);
  EXPECT_EQ(a.Elek[0].Csucs2, 2);
  ASSERT_EQ(a.Lapok.size(), 1u);
  EXPECT_EQ(Vertices(a.Lapok[0]), (std::vector<std::int32_t>{1, 2, 3}));
  ExpectConsistent();
}

// Each text holds a valid first solid and fails inside the second. A conversion error names the
// bad token; an unfinished block gives an index error instead. After the throw, both solids exist,
// the project is marked modified, the vertex table has rows, and the solids pass ExpectConsistent.
TEST_F(VexorTextImport, ErrorsEndTheImportAfterTheFilledSolidsAreMadeConsistent) {
  const struct {
    const char* name;
    const char* text;
    const char* what;
  } cases[] = {
      {"vertex coordinate", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [0,x,0] ] ]",
       "'x' is not a valid floating point value"},
      {"second edge number", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [0,0,0] ] E:=[ [1,y] ] ]",
       "'y' is not a valid integer value"},
      {"face number", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ F:=[ [1,2,z] ] ]",
       "'z' is not a valid integer value"},
      {"unclosed face", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ F:=[ [1,2,3", "List index out of bounds (21)"},
      {"vertex cut off", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [0,0", "List index out of bounds (20)"},
  };
  for (const auto& c : cases) {
    state = ProjectState{};
    try {
      ImportText(c.text);
      ADD_FAILURE() << c.name;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.what) << c.name;
    }
    // The second solid was started before the failure, so it stays next to the complete first one.
    EXPECT_EQ(state.AlakzatSzam, 2) << c.name;
    EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 1u) << c.name;
    ExpectModified();
    EXPECT_GE(host.Table("sg_Csucsok").RowCount(), 1) << c.name;
    ExpectConsistent();
  }
}

TEST_F(VexorTextImport, HeaderTest) {
  // Spaces around " Vexor " are accepted; a single token or upper-case words fail.
  EXPECT_TRUE(SzovegFejlecEllenorzes(ImportTokenList({" Vexor ", "Text"})));
  EXPECT_FALSE(SzovegFejlecEllenorzes(ImportTokenList({"Vexor"})));
  EXPECT_FALSE(SzovegFejlecEllenorzes(ImportTokenList({"VEXOR", "TEXT"})));
}

}  // namespace
