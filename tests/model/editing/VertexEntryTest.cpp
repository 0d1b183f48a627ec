/*
 * Tests reading the new vertex's three coordinate fields and adding the vertex. A field holds
 * either a number or the letter of a defined constant, with an optional minus sign. A read sets
 * each coordinate's value, constant index and sign, then takes the colour and repaints. An add
 * also checks the position against the existing vertices, appends the vertex, refreshes the table
 * rows and both check-lists, and closes the editor. The fixture defines the constants A = 2.5 and
 * C = -4.
 */
#include "model/editing/VertexEntry.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class VertexEntryTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // KonstansX stores the index of the letter in this list, so A is 0 and C is 1.
    state.KonstansBetuk = {'A', 'C'};
    state.KonstansErtekek = {2.5f, -4};
    state.KonstansBetuHalmaz.set('A');
    state.KonstansBetuHalmaz.set('C');
  }
  void Type(const std::string& x, const std::string& y, const std::string& z) {
    host.SetText("fe_UjCsucsX", x);
    host.SetText("fe_UjCsucsY", y);
    host.SetText("fe_UjCsucsZ", z);
  }
  // Opens an add on a filled table, as the window does.
  void StartAdd() {
    // The table is loaded before the add opens, as the window does.
    CsucsAdatokBetoltese(state, host);
    state.CsucsFelvetel = true;
    state.SegedCsucsMutat = true;
  }
};

// One X field text read under one decimal separator, with the expected result, value, constant
// index and sign.
struct ReadCase {
  const char* text;
  char separator;
  bool ok;
  float value;
  std::uint8_t constant;
  char sign;
};

TEST_F(VertexEntryTest, ReadsNumbersAndConstantLetters) {
  const ReadCase cases[] = {
      {"", '.', true, 0, KonstansNincs, '+'},      {"A", '.', true, 2.5f, 0, '+'},
      {"a", '.', true, 2.5f, 0, '+'},              {"-A", '.', true, -2.5f, 0, '-'},
      {"-c", '.', true, 4, 1, '-'},                {"B", '.', false, 9, 7, '?'},
      {"-B", '.', false, 9, 7, '?'},               {"1,5", '.', true, 1.5f, KonstansNincs, '+'},
      {"1,5", ',', true, 1.5f, KonstansNincs, '+'}, {"1.5", '.', true, 1.5f, KonstansNincs, '+'},
      {"1.5", ',', false, 9, 7, '?'},              {"-5", '.', true, -5, KonstansNincs, '+'},
      {"-", '.', true, 9, 7, '?'},                 {"1e2", '.', true, 100, KonstansNincs, '+'},
      {"AA", '.', false, 9, 7, '?'},            {"1e39", '.', false, 9, 7, '?'},
  };
  for (const ReadCase& c : cases) {
    SetDecimalSeparator(c.separator);
    // Preset markers: a failed read must leave X, KonstansX and ElojelX at 9, 7 and '?'.
    state.UjCsucs.X = 9;
    state.UjCsucs.KonstansX = 7;
    state.UjCsucs.ElojelX = '?';
    Type(c.text, "0", "0");
    EXPECT_EQ(UjCsucsBeolvasas(state, host), c.ok) << c.text << " " << c.separator;
    EXPECT_EQ(state.UjCsucs.X, c.value) << c.text << " " << c.separator;
    EXPECT_EQ(state.UjCsucs.KonstansX, c.constant) << c.text << " " << c.separator;
    EXPECT_EQ(state.UjCsucs.ElojelX, c.sign) << c.text << " " << c.separator;
  }
}

TEST_F(VertexEntryTest, AFailedReadKeepsTheEarlierCoordinatesOnly) {
  state.UjCsucs = Vertex(7, 8, 9);
  host.SetColor("cb_CsucsSzin", 0x123);
  // X is read before Y fails, so X takes 1 while Z keeps 9. Neither the colour nor a repaint
  // follows, and no message is shown.
  Type("1", "x", "3");
  EXPECT_FALSE(UjCsucsBeolvasas(state, host));
  EXPECT_EQ(state.UjCsucs.X, 1);
  EXPECT_EQ(state.UjCsucs.Y, 8);
  EXPECT_EQ(state.UjCsucs.Z, 9);
  EXPECT_EQ(state.UjCsucs.Szin, 0u);
  EXPECT_EQ(host.CountCalls("Repaint"), 0);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(VertexEntryTest, ASuccessfulReadTakesTheColourAndRepaints) {
  host.SetColor("cb_CsucsSzin", 0x123);
  // "-A" gives -2.5 and "c" gives -4.
  Type("1", "-A", "c");
  EXPECT_TRUE(UjCsucsBeolvasas(state, host));
  EXPECT_EQ(state.UjCsucs.Y, -2.5f);
  EXPECT_EQ(state.UjCsucs.Z, -4);
  EXPECT_EQ(state.UjCsucs.Szin, 0x123u);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
}

TEST_F(VertexEntryTest, AddAppendsTheVertexAndUpdatesTheRows) {
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0)};
  Solid().Foliak = {{1, "L1"}, {1, "L2"}};
  StartAdd();
  host.Project = &state;
  host.SetColor("cb_CsucsSzin", 0x00FF00);
  // Layer 2 exists because the solid holds two layers.
  host.SetText("se_CsucsFolia", "2");
  // The comma in "3,25" reads as 3.25.
  Type("-A", "2", "3,25");
  UjCsucsFelvetele(state, host);

  ASSERT_EQ(Solid().Csucsok.size(), 3u);
  const tCsucs& v = Solid().Csucsok[2];
  EXPECT_EQ(v.X, -2.5f);
  EXPECT_EQ(v.KonstansX, 0);
  EXPECT_EQ(v.ElojelX, '-');
  EXPECT_EQ(v.Z, 3.25f);
  EXPECT_EQ(v.KonstansZ, KonstansNincs);
  EXPECT_EQ(v.Folia, 2);
  EXPECT_EQ(v.Szin, 0x00FF00u);
  EXPECT_EQ(v.Cimke, 0);
  EXPECT_EQ(v.NX, 0);
  // The row shows the constant's text, not its value, and a "?" row is appended for the next add,
  // which becomes the current row (3).
  EXPECT_EQ(Dump(VerticesTable),
            "Label | X | Y | Z | C | Layer\n"
            "*1 | 0.000000 | 0.000000 | 0.000000 | #000000 | 0\n"
            "*2 | 1.000000 | 0.000000 | 0.000000 | #000000 | 0\n"
            "*3 | -A | 2.000000 | 3.250000 | #00FF00 | 2\n"
            "*4 | ? | ? | ? | ? | ?\n");
  EXPECT_EQ(Table(VerticesTable).CurrentRow(), 3);
  EXPECT_EQ(Table(VerticesTable).OverrideCount(), 0) << "every cell written shows what the model holds";
  EXPECT_EQ(Texts("clb_ElCsucsok"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Texts("clb_LapCsucsok"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(state.CsucsFelvetel);
  EXPECT_FALSE(state.SegedCsucsMutat);  // through the editor reset
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CaptionText, std::string(ProjectState::ProgramCim) + " - (Modified)");
  // The last six host calls, in the order the add makes them.
  const std::vector<std::string> tail(host.Calls.end() - 6, host.Calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"SzerkesztoMezokTorlese", "SetCaption", "MenukEngedelyezese",
                                            "SzerkesztesZarolas", "Repaint", "SetFocus sg_Csucsok"}));
}

TEST_F(VertexEntryTest, AnExistingPositionIsRefusedOncePerMatch) {
  tCsucs bound = Vertex(2.5f, 0, 0);
  bound.KonstansX = 0;
  // The typed 2.5 matches both the vertex bound to A (value 2.5) and the plain one at 2.5, giving
  // one warning each; Vertex(1, 2, 3) matches neither.
  Solid().Csucsok = {bound, Vertex(1, 2, 3), Vertex(2.5f, 0, 0)};
  StartAdd();
  Type("2.5", "0", "0");
  UjCsucsFelvetele(state, host);
  ASSERT_EQ(host.Messages.size(), 2u);  // the bound and the plain vertex
  EXPECT_EQ(host.Messages[0].Text, "This is an Existing Vertex!");
  EXPECT_EQ(host.Messages[0].Caption, "Existing Data");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_EQ(Solid().Csucsok.size(), 3u);
  // A refused add stays open and changes nothing: still 3 vertices, and 4 rows including the "?"
  // row.
  EXPECT_TRUE(state.CsucsFelvetel);
  EXPECT_FALSE(state.Modositott);
  EXPECT_EQ(Table(VerticesTable).RowCount(), 4);
}

TEST_F(VertexEntryTest, PositionsAreComparedAsStoredSingles) {
  Solid().Csucsok = {Vertex(1, 2, 3)};
  StartAdd();
  // 3.00000001 rounds to the same single as 3, so it is a duplicate; 3.0001 does not, and is
  // added.
  Type("1", "2", "3.00000001");
  UjCsucsFelvetele(state, host);
  EXPECT_EQ(host.Messages.size(), 1u);
  host.Messages.clear();
  Type("1", "2", "3.0001");
  UjCsucsFelvetele(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Csucsok.size(), 2u);
}

TEST_F(VertexEntryTest, ABadTextRefusesTheAddInsteadOfAddingAStalePosition) {
  StartAdd();
  state.UjCsucs = Vertex(5, 5, 5);
  // The unreadable Y refuses the add even though UjCsucs already holds a complete position.
  Type("5", "Q", "5");
  UjCsucsFelvetele(state, host);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Coordinate Field Contains Non-Defined Constants or Corrupt Values!");
  EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
  EXPECT_TRUE(Solid().Csucsok.empty());
  EXPECT_TRUE(state.CsucsFelvetel);
}

TEST_F(VertexEntryTest, ALayerThatIsNotInTheSolidGivesTheBaseLayer) {
  StartAdd();
  // The solid has no layers, so layer 300 falls back to 0.
  host.SetText("se_CsucsFolia", "300");
  Type("1", "1", "1");
  UjCsucsFelvetele(state, host);
  ASSERT_EQ(Solid().Csucsok.size(), 1u);
  EXPECT_EQ(Solid().Csucsok[0].Folia, 0);
}

}  // namespace
