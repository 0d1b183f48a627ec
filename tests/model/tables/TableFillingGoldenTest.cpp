/*
 * Golden tests for the loaders that fill the main window from a ProjectState through a fake host.
 * They cover the vertex, edge, face, layer and constant tables, the vertex check lists, the
 * description, the solid list, the animation buttons and the solid settings. Tests use the state,
 * host, element builders and table/list readers from editing_test. MakeFixture builds a small
 * solid that touches labels, bound coordinates, colours and layers, and FillAll runs the table
 * loaders with constants first. The failure tests damage one element and expect a single error
 * dialog, the rows before the damage kept, and the update bracket closed.
 */
#include "model/tables/TableFilling.h"

#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

// Adds the shared fixture and the fill-everything helper to the editing test base; the derived
// failure tests reuse both.
class TableFillingTest : public EditingTest {
 protected:
  // Two constants, four vertices (a label, bound coordinates, a binding past
  // the constants), two edges (one labelled), one face over a labelled
  // vertex, two layers.
  void MakeFixture() {
    // Constant A is 2.5 and B is -1.25. The vertex and constant tables below show these letters
    // and values.
    state.KonstansBetuk = {'A', 'B'};
    state.KonstansErtekek = {2.5f, -1.25f};
    tAlakzat& s = Solid();
    // The fourth Vertex argument ends up in the Layer column: v1 shows layer 1 and v3 layer 2 in
    // the golden dump.
    tCsucs v1 = Vertex(-2.5f, 0, 0, 1);
    // X is bound to constant 0 (A) with the sign '-', so the cell shows "-A" instead of -2.5.
    v1.KonstansX = 0;
    v1.ElojelX = '-';
    v1.Szin = 0x0000FF;
    tCsucs v2 = Vertex(1.5f, 2, 0);
    v2.Cimke = 1;
    // 1/128 = 0.0078125 rounds to "0.007813" at six decimals. Z is bound to constant 1, so it
    // shows "B".
    tCsucs v3 = Vertex(0, 1.0f / 128, -1.25f, 2);
    v3.KonstansZ = 1;
    tCsucs v4 = Vertex(3.25f, 0, 1);
    v4.KonstansX = 5;  // no such constant: the value shows
    s.Csucsok = {v1, v2, v3, v4};
    s.CsucsCimkek = {"P"};
    tEl e1 = Edge(1, 2, 1);
    e1.Cimke = 1;
    e1.Szin = 0x00FF00;
    s.Elek = {e1, Edge(2, 3)};
    s.ElCimkek = {"top"};
    tLap f = Face({1, 2, 3}, 2);
    f.Szin = 0xFF0000;
    s.Lapok = {f};
    // The first layer is visible and the second hidden, which the Visible column shows as [x] and
    // [ ].
    s.Foliak = {{1, "Base"}, {0, "Hidden"}};
  }

  void FillAll() {
    // The constants loader runs first because it fills KonstansBetuHalmaz. A bound coordinate
    // shows its letter only when that letter is in the set.
    KonstansAdatokBetoltese(state, host);
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    FoliaAdatokBetoltese(state, host);
  }
};

TEST_F(TableFillingTest, FixtureProjectFillsAllFiveTables) {
  MakeFixture();
  FillAll();
  // The label column is bold (the * mark). An element without a label shows its number, and each
  // table ends with a new-entry row of "?" numbered one past the last element.
  EXPECT_EQ(Dump(VerticesTable),
            "Label | X | Y | Z | C | Layer\n"
            "*1 | -A | 0.000000 | 0.000000 | #0000FF | 1\n"
            "*P | 1.500000 | 2.000000 | 0.000000 | #000000 | 0\n"
            "*3 | 0.000000 | 0.007813 | B | #000000 | 2\n"
            "*4 | 3.250000 | 0.000000 | 1.000000 | #000000 | 0\n"
            "*5 | ? | ? | ? | ? | ?\n");
  EXPECT_EQ(Dump(EdgesTable),
            "Label | SP. | EP. | C | Layer\n"
            "*top | 1 | P | #00FF00 | 1\n"
            "*2 | P | 3 | #000000 | 0\n"
            "*3 | ? | ? | ? | ?\n");
  EXPECT_EQ(Dump(FacesTable),
            "Label | Vertices | Q | C | Layer\n"
            "*1 | 1;P;3 | + | #FF0000 | 2\n"
            "*2 | ? | ? | ? | ?\n");
  EXPECT_EQ(Dump(LayersTable),
            "# | Visible | Name\n"
            "*# | [x] | Base\n"
            "*# | [ ] | Hidden\n"
            "*# | [ ] | ?\n");
  EXPECT_EQ(Dump(ConstantsTable),
            "# | Constant Letter | Constant Value\n"
            "*# | A | 2.500000\n"
            "*# | B | -1.250000\n"
            "*# | ? | ?\n");
  // Both check lists name every vertex by label or number; unlike the tables, they have no
  // new-entry item.
  EXPECT_EQ(Texts("clb_ElCsucsok"), (std::vector<std::string>{"1", "P", "3", "4"}));
  EXPECT_EQ(Texts("clb_LapCsucsok"), (std::vector<std::string>{"1", "P", "3", "4"}));
  EXPECT_TRUE(host.Messages.empty());
  for (const TableLayout* layout : DataTables) {
    EXPECT_EQ(Table(*layout).UpdateCount(), 0) << layout->Control;
    EXPECT_EQ(Table(*layout).Repaints(), 2) << layout->Control;  // the clear and the one bracket
  }
}

TEST_F(TableFillingTest, NumbersUseTheLocaleSeparator) {
  MakeFixture();
  // Set before filling: both coordinate cells and constant values follow the separator.
  SetDecimalSeparator(',');
  FillAll();
  EXPECT_EQ(Table(VerticesTable).CellText(1, 1), "1,500000");
  EXPECT_EQ(Table(ConstantsTable).CellText(2, 1), "-1,250000");
}

TEST_F(TableFillingTest, NoSolidLeavesTablesEmptyAndKeepsTheCheckLists) {
  MakeFixture();
  FillAll();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  state.Alakzatok.clear();
  // Refilling with no solid empties every data table, entry row included. The check lists keep the
  // four names from the first fill, and the letter set is cleared although the constants stay in
  // the state.
  FillAll();
  LeirasBetoltese(state, host);
  AlakzatListaBetoltese(state, host);
  for (const TableLayout* layout : DataTables) EXPECT_EQ(Table(*layout).RowCount(), 0) << layout->Control;
  EXPECT_EQ(Texts("clb_ElCsucsok").size(), 4u);
  EXPECT_EQ(Texts("clb_LapCsucsok").size(), 4u);
  EXPECT_TRUE(state.KonstansBetuHalmaz.none());
  EXPECT_FALSE(host.Enabled("re_Leiras"));
  // With no solid, the list shows a single placeholder item in italics.
  EXPECT_EQ(Texts("clb_AlakzatLista"), (std::vector<std::string>{"There is no Solid in the Project"}));
  EXPECT_TRUE(List("clb_AlakzatLista").Italic());
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TableFillingTest, SolidWithoutVerticesHasOnlyTheNewEntryRow) {
  // A stale item is planted; a solid with no vertices empties both check lists, and the table has
  // only the entry row numbered 1.
  List("clb_ElCsucsok").Add("old");
  CsucsAdatokBetoltese(state, host);
  EXPECT_EQ(Dump(VerticesTable), "Label | X | Y | Z | C | Layer\n*1 | ? | ? | ? | ? | ?\n");
  EXPECT_TRUE(Texts("clb_ElCsucsok").empty());
  EXPECT_TRUE(Texts("clb_LapCsucsok").empty());
}

TEST_F(TableFillingTest, CoordinateCellFollowsTheBinding) {
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {2.5f, 4};
  // The constants loader is not run in this test, so the letter set stays exactly as set here,
  // with only A in it.
  state.KonstansBetuHalmaz.set('A');  // B is left out of the set
  struct Case {
    std::uint8_t constant;
    char sign;
    float value;
    const char* text;
  } cases[] = {
      {0, '-', -2.5f, "-A"}, {0, '+', 2.5f, "A"},  {KonstansNincs, '+', 1.5f, "1.500000"},
      {1, '+', 4, "4.000000"}, {2, '-', 7, "7.000000"},
  };
  for (const Case& c : cases) {
    tCsucs v = Vertex(c.value, 0, 0);
    v.KonstansX = c.constant;
    v.ElojelX = c.sign;
    Solid().Csucsok = {v};
    CsucsAdatokBetoltese(state, host);
    EXPECT_EQ(Table(VerticesTable).CellText(1, 0), c.text) << int(c.constant) << c.sign;
  }
}

// One bad-input case: how to damage the solid, which loader to run, which table to inspect, and
// the dialog text and caption expected.
struct FailureCase {
  const char* name;
  void (*damage)(tAlakzat&);
  void (*fill)(ProjectState&, Host&);
  const char* table;
  const char* message;
  const char* caption;
};

class TableFillingFailureTest : public TableFillingTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TableFillingFailureTest, ReportsAndKeepsTheRowsWritten) {
  const FailureCase& c = GetParam();
  MakeFixture();
  KonstansAdatokBetoltese(state, host);
  // Constants are loaded before the damage, so only the chosen loader can report the error.
  c.damage(Solid());
  c.fill(state, host);
  // Exactly one dialog: an error with a single OK button. The caption text differs by loader
  // ("ERROR" for edges).
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, c.message);
  EXPECT_EQ(host.Messages[0].Caption, c.caption);
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Error);
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  FakeTable& table = host.FakeTableNamed(c.table);
  EXPECT_TRUE(table.At(0, 0).Bold);  // the first row was written before the failure
  EXPECT_FALSE(table.CellText(1, 0).empty());
  EXPECT_EQ(table.UpdateCount(), 0);  // the bracket is closed again
}

INSTANTIATE_TEST_SUITE_P(
    Fillers, TableFillingFailureTest,
    ::testing::Values(
        FailureCase{"FaceNamesAMissingVertex", [](tAlakzat& s) { s.Lapok.push_back(Face({1, 99, 2})); },
                    LapAdatokBetoltese, "sg_Lapok", "Error when Loading Face Data!", "Error"},
        FailureCase{"EdgeNamesAMissingVertex", [](tAlakzat& s) { s.Elek.push_back(Edge(1, 0)); },
                    ElAdatokBetoltese, "sg_Elek", "Error when Loading Edge Data!", "ERROR"},
        FailureCase{"VertexLabelPastItsList", [](tAlakzat& s) { s.Csucsok[3].Cimke = 7; }, CsucsAdatokBetoltese,
                    "sg_Csucsok", "Error when Loading Vertex Data!", "Error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFillingTest, FailingLayerSpinEditReportsLayerData) {
  MakeFixture();
  // Unreadable text in a layer spin edit makes the layer loader report. All three rows (two layers
  // and the entry row) are in place by then.
  host.SetText("se_LapFolia", "x");
  FoliaAdatokBetoltese(state, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Error when Loading Layer Data!");
  EXPECT_EQ(Table(LayersTable).RowCount(), 3);
}

TEST_F(TableFillingTest, ConstantValuesPastTheirListReportConstantData) {
  state.KonstansBetuk = {'A', 'B'};
  // Two letters but only one value: the loader reports, and A has already entered the letter set
  // before the failure on B.
  state.KonstansErtekek = {1};
  KonstansAdatokBetoltese(state, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Error when Loading Constant Data!");
  EXPECT_TRUE(state.KonstansBetuHalmaz.test('A'));
}

// With two layers, every layer spin edit gets a maximum of 2. Values 2 and 0 are kept, while 3 is
// out of range and drops to 0.
TEST_F(TableFillingTest, LayerSpinEditsKeepTheirValueWhileItIsALayer) {
  Solid().Foliak = {{1, "a"}, {1, "b"}};
  host.SetValue("se_AlakFolia", 3);
  host.SetValue("se_CsucsFolia", 2);
  host.SetValue("se_ElFolia", 0);
  FoliaAdatokBetoltese(state, host);
  EXPECT_EQ(host.IntValue("se_AlakFolia"), 0);
  EXPECT_EQ(host.IntValue("se_CsucsFolia"), 2);
  EXPECT_EQ(host.IntValue("se_ElFolia"), 0);
  EXPECT_EQ(host.IntValue("se_LapFolia"), 0);
  for (const char* spin : {"se_AlakFolia", "se_CsucsFolia", "se_ElFolia", "se_LapFolia"})
    EXPECT_EQ(host.ControlNamed(spin).MaxValue, 2) << spin;
}

TEST_F(TableFillingTest, DescriptionShowsTheCurrentSolid) {
  Solid().Leiras = "about";
  Solid().Eredet = "Imported from VRML 1.0 File";
  host.SetEnabled("re_Leiras", false);
  // The description loader re-enables the editor, puts the description in re_Leiras and the origin
  // in the read-only re_LeirasRO.
  LeirasBetoltese(state, host);
  EXPECT_TRUE(host.Enabled("re_Leiras"));
  EXPECT_EQ(host.Text("re_Leiras"), "about");
  EXPECT_EQ(host.Text("re_LeirasRO"), "Imported from VRML 1.0 File");
}

TEST_F(TableFillingTest, SolidListNamesEverySolidAndEnablesItsControls) {
  state.Alakzatok.emplace_back().Nev = "Cube";
  state.Alakzatok[0].Lathato = 1;
  state.AlakzatSzam = 2;
  state.AktAlakzat = 1;
  // Entries are numbered from 1. Ticks follow Lathato, the selected item follows AktAlakzat, and
  // the navigator buttons are refreshed exactly once.
  AlakzatListaBetoltese(state, host);
  const FakeItemList& list = List("clb_AlakzatLista");
  EXPECT_EQ(Texts("clb_AlakzatLista"), (std::vector<std::string>{"1. Solid", "2. Cube"}));
  EXPECT_TRUE(list.Items()[0].Checked);
  EXPECT_FALSE(list.Items()[1].Checked);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_FALSE(list.Italic());
  EXPECT_EQ(list.UpdateCount(), 0);
  for (const char* control : {"b_AlakzatAtnevez", "b_AlakzatTorol", "clb_AlakzatLista", "re_Leiras",
                              "cb_CsakAktivLathato", "cb_AlakCsucsSzin", "se_AlakFolia", "tb_MultiVezerlo", "tb_Feny2"})
    EXPECT_TRUE(host.Enabled(control)) << control;
  EXPECT_TRUE(list.Items()[0].Enabled);
  EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), 1);
}

TEST_F(TableFillingTest, ShowOnlyCurrentSolidFreezesTheTicks) {
  // While only the current solid is shown, the list items are disabled, so their visibility ticks
  // cannot change.
  host.SetChecked("cb_CsakAktivLathato", true);
  AlakzatListaBetoltese(state, host);
  EXPECT_FALSE(List("clb_AlakzatLista").Items()[0].Enabled);
}

TEST_F(TableFillingTest, SolidListWithoutSolidsDisablesTheSolidControls) {
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  host.SetChecked("cb_CsakAktivLathato", true);
  // With no solids, the show-only-current box is unchecked and the solid controls listed below are
  // disabled.
  AlakzatListaBetoltese(state, host);
  EXPECT_FALSE(host.Checked("cb_CsakAktivLathato"));
  for (const char* control : {"b_AlakzatAtnevez", "b_AlakzatTorol", "clb_AlakzatLista", "re_Leiras",
                              "cb_CsakAktivLathato", "cb_AlakLapSzin", "se_AlakCsucsMeret", "tb_CsucsMutat",
                              "tb_Szivarvany", "tb_Feny1"})
    EXPECT_FALSE(host.Enabled(control)) << control;
}

TEST_F(TableFillingTest, PlayIsEnabledWhileAnySolidHasSteps) {
  state.Alakzatok.emplace_back();
  state.AlakzatSzam = 2;
  // No solid has animation steps yet, so Play and Stop are both disabled.
  AnimacioGombokFrissitese(state, host);
  for (const char* control : {"mi_AnimacioStart", "tb_Play", "mi_AnimacioStop", "tb_Stop"})
    EXPECT_FALSE(host.Enabled(control)) << control;
  // One step on the second solid is enough to enable Play; Stop stays disabled because nothing is
  // playing.
  state.Alakzatok[1].AnimLepesek.emplace_back();
  AnimacioGombokFrissitese(state, host);
  EXPECT_TRUE(host.Enabled("mi_AnimacioStart"));
  EXPECT_TRUE(host.Enabled("tb_Play"));
  EXPECT_FALSE(host.Enabled("mi_AnimacioStop"));
  EXPECT_FALSE(host.Enabled("tb_Stop"));
}

TEST_F(TableFillingTest, SolidSettingsShowTheCurrentSolid) {
  tAlakzat& s = Solid();
  s.AlapCsucsSzin = 0x11;
  s.AlapElSzin = 0x22;
  s.AlapLapSzin = 0x33;
  s.CsucsMeretAlak = 6;
  s.ElVastagsagAlak = 2.5f;
  s.AlapFolia = 1;
  s.CsucsokMutat = 1;
  s.SzinesElek = 1;
  s.CsucsCimkeMutat = 1;
  s.SimaArnyalas = 1;
  state.Feny2.Be = 1;
  host.SetColor("cb_HatterSzin", 0x123456);
  host.SetChecked("cb_KameraFeny1", true);
  host.SetEnabled("le_Feny1PozX", false);
  host.SetEnabled("le_Feny2PozX", false);
  // Copies the current solid's colours, sizes, layer and toggles into their controls, with the
  // menu items mirroring the toolbar buttons. The background comes from cb_HatterSzin.
  AlakzatBeallitasokBetoltese(state, host);
  EXPECT_EQ(host.Color("cb_AlakElSzin"), 0x22u);
  EXPECT_EQ(host.Color("cb_LapSzin"), 0x33u);
  // The edge width is written as "2.5", not in the six-decimal table form.
  EXPECT_EQ(host.Text("se_AlakElVastagsag"), "2.5");
  EXPECT_EQ(host.IntValue("se_AlakFolia"), 1);
  EXPECT_TRUE(host.Checked("tb_CsucsMutat"));
  EXPECT_FALSE(host.Checked("tb_ElMutat"));
  EXPECT_TRUE(host.Checked("mi_SzElMutat"));
  EXPECT_TRUE(host.Checked("mi_SzinesElek"));
  EXPECT_TRUE(host.Checked("mi_CsucsSorszam"));
  EXPECT_TRUE(host.Checked("mi_CsucsSzamMutat"));
  EXPECT_FALSE(host.Checked("tb_Feny1"));
  EXPECT_TRUE(host.Checked("mi_Feny2"));
  EXPECT_TRUE(host.Checked("tb_SmoothShade"));
  EXPECT_EQ(host.Background, 0x123456u);
  EXPECT_FALSE(host.Enabled("le_Feny1PozX"));  // follows the camera
  EXPECT_TRUE(host.Enabled("le_Feny2PozX"));
  EXPECT_TRUE(host.Enabled("cb_Feny1SzortFeny"));
}

TEST_F(TableFillingTest, SolidSettingsWithoutSolidReleaseAndDisable) {
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  host.SetColor("cb_AlakCsucsSzin", 0x77);
  for (const char* control : {"tb_LapMutat", "mi_LapSzamMutat", "tb_Feny2", "cb_KameraFeny1", "cb_Csillog"})
    host.SetChecked(control, true);
  // With no solid, the toggles are unchecked and the light controls disabled. The vertex colour
  // box keeps its colour (0x77).
  AlakzatBeallitasokBetoltese(state, host);
  for (const char* control : {"tb_LapMutat", "mi_LapSzamMutat", "tb_Feny2", "cb_KameraFeny1", "cb_Csillog"})
    EXPECT_FALSE(host.Checked(control)) << control;
  for (const char* control : {"le_Feny1PozZ", "se_Feny2Int", "cb_Feny2SzortFeny", "cb_Csillog", "cb_KornyFeny"})
    EXPECT_FALSE(host.Enabled(control)) << control;
  EXPECT_EQ(host.Color("cb_AlakCsucsSzin"), 0x77u);
}

TEST_F(TableFillingTest, SolidSettingsRaiseWithoutCurrentSolid) {
  // Index 3 names no solid, so the settings loader throws instead of reporting a dialog.
  state.AktAlakzat = 3;
  EXPECT_THROW(AlakzatBeallitasokBetoltese(state, host), std::out_of_range);
}

}  // namespace
