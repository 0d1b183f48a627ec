/*
 * Checks the loaders that copy a ProjectState into the tables, lists and controls of a FakeHost.
 * Each test builds a state, runs one or more loaders, then reads back what the fake host holds:
 * cell texts, cell colour and boldness, update counts, list items, control values and any messages
 * shown. The tests expect tables to end with a numbered row of "?" placeholders after the data
 * rows. Numbers are expected with six decimals and the current decimal separator, so the fixture
 * resets that separator around every test.
 */
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Label 0 leaves the vertex unnamed, so the tables show its 1-based number. A label n shows the
// n-th entry of the solid's CsucsCimkek, and a label past that list makes loading fail.
tCsucs Vertex(float x, float y, float z, std::int32_t label = 0) {
  tCsucs v = editing_test::Vertex(x, y, z);
  v.Cimke = label;
  return v;
}

class TableFilling : public ::testing::Test {
 protected:
  // Reset in both SetUp and TearDown because one test switches to a comma, and that must not reach
  // the tests that run after it.
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }

  // Keeps AlakzatSzam equal to the vector's size and makes the new, visible solid the current one.
  // The loaders seem to rely on these counts rather than on the vector.
  tAlakzat& AddSolid(const std::string& name) {
    tAlakzat& solid = state.Alakzatok.emplace_back();
    solid.Nev = name;
    solid.Lathato = 1;
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = state.AlakzatSzam - 1;
    return solid;
  }

  ProjectState state;
  FakeHost host;
};

// With no solid, every table is emptied, but the vertex picker keeps its old item. The constant
// letter set is cleared even though a constant exists. The solid list shows an italic placeholder,
// and no error message appears.
TEST_F(TableFilling, ProjectWithoutSolidsLeavesTheTablesEmpty) {
  host.ItemList("clb_ElCsucsok").Add("old");
  state.KonstansBetuk = {'A'};
  state.KonstansErtekek = {1};
  state.KonstansBetuHalmaz.set('A');
  for (auto fill : {CsucsAdatokBetoltese, ElAdatokBetoltese, LapAdatokBetoltese, FoliaAdatokBetoltese,
                    KonstansAdatokBetoltese, LeirasBetoltese, AlakzatListaBetoltese})
    fill(state, host);
  for (const char* table : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok"})
    EXPECT_EQ(host.FakeTableNamed(table).RowCount(), 0) << table;
  EXPECT_EQ(host.FakeListNamed("clb_ElCsucsok").Texts(), std::vector<std::string>{"old"});
  EXPECT_TRUE(state.KonstansBetuHalmaz.none());
  EXPECT_FALSE(host.Enabled("re_Leiras"));
  EXPECT_EQ(host.FakeListNamed("clb_AlakzatLista").Texts(),
            std::vector<std::string>{"There is no Solid in the Project"});
  EXPECT_TRUE(host.FakeListNamed("clb_AlakzatLista").Italic());
  EXPECT_FALSE(host.Enabled("b_AlakzatTorol"));
  EXPECT_FALSE(host.Enabled("tb_Feny2"));
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(TableFilling, VertexTableShowsLabelsConstantsAndNumbers) {
  state.KonstansBetuk = {'A', 'Q'};
  state.KonstansErtekek = {2.0f, 7.0f};
  state.KonstansBetuHalmaz.set('A');  // 'Q' is not in the set
  tAlakzat& solid = AddSolid("s");
  solid.CsucsCimkek = {"top"};
  tCsucs a = Vertex(1.5f, -2.0f, 0.0f);
  a.KonstansY = 0;
  a.ElojelY = '-';
  a.Szin = 0x00FF0000;
  a.Folia = 2;
  tCsucs b = Vertex(2.0f, 7.0f, 1.0f / 128, 1);
  b.KonstansX = 0;
  b.KonstansY = 1;
  b.KonstansZ = 5;
  solid.Csucsok = {a, b};

  CsucsAdatokBetoltese(state, host);

  const FakeTable& table = host.FakeTableNamed("sg_Csucsok");
  EXPECT_EQ(table.Texts(), (Rows{{"1", "1.500000", "-A", "0.000000", "", "2"},
                                 {"top", "A", "7.000000", "0.007813", "", "0"},
                                 {"3", "?", "?", "?", "?", "?"}}));
  EXPECT_EQ(table.At(4, 0).Color, 0x00FF0000u);
  // Column 0 is bold in both a data row and the trailing placeholder row.
  EXPECT_TRUE(table.At(0, 0).Bold && table.At(0, 2).Bold);
  // An update count of 0 means every begin-update was matched by an end-update.
  EXPECT_EQ(table.UpdateCount(), 0);
  // The edge and face vertex pickers are refilled with the same names the vertex table shows.
  EXPECT_EQ(host.FakeListNamed("clb_ElCsucsok").Texts(), (std::vector<std::string>{"1", "top"}));
  EXPECT_EQ(host.FakeListNamed("clb_LapCsucsok").Texts(), (std::vector<std::string>{"1", "top"}));

  // Reloading after the separator changes rewrites the cells, so the separator is read at fill
  // time.
  SetDecimalSeparator(',');
  CsucsAdatokBetoltese(state, host);
  EXPECT_EQ(table.CellText(1, 0), "1,500000");
}

// Vertex 2 has label 1 and shows as "B" wherever it is referenced. A face lists its vertices
// joined by ';', and face label 1 names the row "base".
TEST_F(TableFilling, EdgeAndFaceTablesNameVerticesByLabel) {
  tAlakzat& solid = AddSolid("s");
  solid.Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0, 1), Vertex(0, 1, 0)};
  solid.CsucsCimkek = {"B"};
  solid.LapCimkek = {"base"};
  tEl edge;
  edge.Csucs1 = 1;
  edge.Csucs2 = 2;
  edge.Folia = 1;
  solid.Elek = {edge};
  tLap face;
  face.Csucsok = {1, 2, 3};
  face.Elojel = '+';
  face.Cimke = 1;
  solid.Lapok = {face};

  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);

  EXPECT_EQ(host.FakeTableNamed("sg_Elek").Texts(), (Rows{{"1", "1", "B", "", "1"}, {"2", "?", "?", "?", "?"}}));
  EXPECT_EQ(host.FakeTableNamed("sg_Lapok").Texts(),
            (Rows{{"base", "1;B;3", "+", "", "0"}, {"2", "?", "?", "?", "?"}}));
}

// Vertex 2's label 4 has no entry in an empty label list, and the edge names vertex 9 of 2. Both
// loaders report the failure.
TEST_F(TableFilling, FailureIsReportedAndTheBracketClosed) {
  tAlakzat& solid = AddSolid("s");
  solid.Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0, 4)};  // label 4 of none
  tEl edge;
  edge.Csucs1 = 1;
  edge.Csucs2 = 9;  // no such vertex
  solid.Elek = {edge};

  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);

  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "Error when Loading Vertex Data!");
  EXPECT_EQ(host.Messages[0].Caption, "Error");
  EXPECT_EQ(host.Messages[1].Text, "Error when Loading Edge Data!");
  // The two loaders use different captions for their error dialogs, so each is checked separately.
  EXPECT_EQ(host.Messages[1].Caption, "ERROR");
  EXPECT_EQ(host.Messages[1].Type, MsgDlgType::Error);
  EXPECT_EQ(host.Messages[1].Captions, std::vector<std::string>{"OK"});
  // Even after a failure, the update bracket is closed and the cells written before the error stay
  // in place.
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").UpdateCount(), 0);
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").CellText(0, 0), "1");  // what was written stays
}

// Each layer row shows its number, its visibility as True/False and its name. The spin edits get
// the layer count, 2, as their maximum. A value of 3 is out of range and falls back to 0, 2 is
// kept, and empty text becomes 0.
TEST_F(TableFilling, LayerTableAndTheRangesOfTheLayerSpinEdits) {
  tAlakzat& solid = AddSolid("s");
  solid.Foliak = {{1, "front"}, {0, "back"}};
  host.SetText("se_AlakFolia", "3");
  host.SetText("se_CsucsFolia", "2");
  host.SetText("se_ElFolia", "");

  FoliaAdatokBetoltese(state, host);

  EXPECT_EQ(host.FakeTableNamed("sg_Foliak").Texts(),
            (Rows{{"1", "True", "front"}, {"2", "False", "back"}, {"3", "False", "?"}}));
  EXPECT_EQ(host.ControlNamed("se_AlakFolia").MaxValue, 2);
  EXPECT_EQ(host.Value("se_AlakFolia"), 0);
  EXPECT_EQ(host.Value("se_CsucsFolia"), 2);
  EXPECT_EQ(host.Value("se_ElFolia"), 0);
}

// The letter set is rebuilt from KonstansBetuk alone, so the stale 'Z' is dropped. Rows keep the
// stored order B, A.
TEST_F(TableFilling, ConstantTableRebuildsTheLetterSet) {
  AddSolid("s");
  state.KonstansBetuk = {'B', 'A'};
  state.KonstansErtekek = {-0.5f, 3.0f};
  state.KonstansBetuHalmaz.set('Z');

  KonstansAdatokBetoltese(state, host);

  EXPECT_EQ(host.FakeTableNamed("sg_Konstansok").Texts(),
            (Rows{{"1", "B", "-0.500000"}, {"2", "A", "3.000000"}, {"3", "?", "?"}}));
  std::bitset<256> expected;
  expected.set('A').set('B');
  EXPECT_EQ(state.KonstansBetuHalmaz, expected);
}

// Entries read "number. name", and the ticks follow Lathato. With cb_CsakAktivLathato checked, the
// items cannot be ticked by hand. The second solid has an animation step, and Play is enabled
// while Stop is not.
TEST_F(TableFilling, SolidListTicksVisibleSolidsAndSelectsTheCurrent) {
  AddSolid("Cube");
  AddSolid("Prism").Lathato = 0;
  state.AktAlakzat = 0;
  state.Alakzatok[1].AnimLepesek.resize(1);
  host.SetChecked("cb_CsakAktivLathato", true);

  AlakzatListaBetoltese(state, host);

  const FakeItemList& list = host.FakeListNamed("clb_AlakzatLista");
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1. Cube", "2. Prism"}));
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.Checked(1));
  EXPECT_FALSE(list.ItemEnabled(0));  // only the current solid is shown
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_FALSE(list.Italic());
  EXPECT_TRUE(host.Enabled("tb_Play") && host.Enabled("mi_AnimacioStart"));
  EXPECT_FALSE(host.Enabled("tb_Stop") || host.Enabled("mi_AnimacioStop"));
  EXPECT_EQ(host.CountCalls("NavigaloGombokAllapota"), 1);
}

// The solid's colour, edge width and toggles reach both the toolbar and the menu controls, and the
// background takes cb_HatterSzin's colour. le_Feny1PozX stays disabled because the first light
// follows the camera. The second light's position is enabled because Feny2.Be is set.
TEST_F(TableFilling, SolidSettingsReachTheControls) {
  tAlakzat& solid = AddSolid("s");
  solid.AlapLapSzin = 0x00123456;
  solid.ElVastagsagAlak = 3.5f;
  solid.LapokMutat = 1;
  solid.SimaArnyalas = 1;
  state.Feny2.Be = 1;
  host.SetColor("cb_HatterSzin", 0x00445566);
  host.SetChecked("cb_KameraFeny1", true);
  host.SetEnabled("le_Feny1PozX", false);

  AlakzatBeallitasokBetoltese(state, host);

  EXPECT_EQ(host.Color("cb_LapSzin"), 0x00123456u);
  EXPECT_EQ(host.Value("se_AlakElVastagsag"), 3.5);
  EXPECT_TRUE(host.Checked("tb_LapMutat") && host.Checked("mi_LapokMegjelenitese"));
  EXPECT_TRUE(host.Checked("mi_SmoothShade") && host.Checked("tb_SmoothShade"));
  EXPECT_TRUE(host.Checked("mi_Feny2") && !host.Checked("tb_Feny1"));
  EXPECT_EQ(host.Background, 0x00445566u);
  EXPECT_FALSE(host.Enabled("le_Feny1PozX"));  // follows the camera: left alone
  EXPECT_TRUE(host.Enabled("le_Feny2PozX"));

  // The state is emptied consistently, with no solids, a count of 0 and a current index of -1,
  // before reloading.
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.AktAlakzat = -1;
  AlakzatBeallitasokBetoltese(state, host);
  EXPECT_FALSE(host.Checked("tb_LapMutat") || host.Checked("cb_KameraFeny1") || host.Checked("cb_Csillog"));
  EXPECT_FALSE(host.Enabled("le_Feny2PozX") || host.Enabled("cb_KornyFeny"));
  // Without a solid, the toggles are cleared and the light controls disabled, but the colour
  // pickers keep their last values.
  EXPECT_EQ(host.Color("cb_LapSzin"), 0x00123456u);  // colours keep their values
}

}  // namespace
