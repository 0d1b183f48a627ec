/*
 * Tests adding, changing, cancelling and removing edges of the current solid. Add sets the add
 * flag and both end points in the state, then calls UjElFelvetele. That call checks for duplicates
 * in both directions, then either appends the edge and its table row or shows one warning per
 * match and stays in add mode.
 */
#include "model/editing/EdgeEditing.h"

#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

class EdgeEditingTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // Five vertices on the x axis, numbered 1 to 5 by the edges.
    for (int i = 0; i < 5; ++i) Solid().Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
  }
  void Add(std::int32_t a, std::int32_t b) {
    state.ElFelvetel = true;
    state.UjElCsucs1 = a;
    state.UjElCsucs2 = b;
    UjElFelvetele(state, host);
  }
};

TEST_F(EdgeEditingTest, DuplicateTestsRunInBothDirectionsAndShowOneBoxPerHit) {
  struct Case {
    std::vector<tEl> existing;
    std::int32_t a, b;
    std::size_t boxes;
  } cases[] = {
      {{Edge(1, 2)}, 2, 1, 1}, {{Edge(1, 2)}, 1, 2, 1}, {{Edge(1, 2), Edge(2, 1)}, 1, 2, 2},
      {{Edge(3, 3)}, 3, 3, 2}, {{Edge(1, 2)}, 1, 3, 0},
  };
  for (const Case& c : cases) {
    Solid().Elek = c.existing;
    ElAdatokBetoltese(state, host);
    host.Messages.clear();
    Add(c.a, c.b);
    EXPECT_EQ(host.Messages.size(), c.boxes) << c.a << "-" << c.b;
    for (const auto& m : host.Messages) {
      EXPECT_EQ(m.Text, "This is an Existing Edge!");
      EXPECT_EQ(m.Caption, "Existing Data");
      EXPECT_EQ(m.Type, MsgDlgType::Warning);
    }
    EXPECT_EQ(Solid().Elek.size(), c.existing.size() + (c.boxes ? 0 : 1));
    EXPECT_EQ(state.ElFelvetel, c.boxes > 0);
  }
}

TEST_F(EdgeEditingTest, AddWritesTheRowAndANewEntryRow) {
  Solid().CsucsCimkek = {"Apex"};
  // Label 1 is the first entry of CsucsCimkek, so the table shows vertex 2 as "Apex".
  Solid().Csucsok[1].Cimke = 1;
  Solid().Foliak = {{1, "one"}};
  Solid().Elek = {Edge(1, 3)};
  ElAdatokBetoltese(state, host);
  host.SetColor("cb_ElSzin", 0x0000FF);
  // The new edge takes its color from cb_ElSzin and its layer from se_ElFolia.
  host.SetText("se_ElFolia", "1");
  host.Project = &state;
  state.SegedElMutat = true;
  Add(2, 5);
  EXPECT_EQ(Dump(EdgesTable),
            "Label | SP. | EP. | C | Layer\n"
            "*1 | 1 | 3 | #000000 | 0\n"
            "*2 | Apex | 5 | #0000FF | 1\n"
            "*3 | ? | ? | ? | ?\n");
  EXPECT_EQ(Table(EdgesTable).CurrentRow(), 2);
  const tEl& e = Solid().Elek[1];
  EXPECT_EQ(e.Szin, 0x0000FFu);
  EXPECT_EQ(e.Folia, 1);
  EXPECT_EQ(e.Cimke, 0);
  EXPECT_FALSE(state.ElFelvetel);
  EXPECT_FALSE(state.SegedElMutat);  // through the editor reset
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.Calls.back(), "SetFocus sg_Elek");
}

TEST_F(EdgeEditingTest, AnEndThatIsNoVertexIsRefusedBeforeTheModelChanges) {
  ElAdatokBetoltese(state, host);
  // Vertex 9 does not exist among the five, so the add throws and Elek stays empty.
  EXPECT_THROW(Add(1, 9), std::out_of_range);
  EXPECT_TRUE(Solid().Elek.empty());
}

TEST_F(EdgeEditingTest, ModifyHasNoDuplicateTestAndKeepsTheLabel) {
  Solid().Elek = {Edge(1, 2), Edge(3, 4)};
  Solid().Elek[1].Cimke = 1;
  Solid().ElCimkek = {"e"};
  ElAdatokBetoltese(state, host);
  state.ElSzerkesztes = true;
  state.SegedElMutat = true;
  // SzerkEl is 1-based, so 2 edits Elek[1]. Turning it into 2-1 repeats edge 1-2 without any
  // warning.
  state.SzerkEl = 2;
  state.UjElCsucs1 = 2;
  state.UjElCsucs2 = 1;
  host.SetColor("cb_ElSzin", 0x5);
  ElModositasa(state, host);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Solid().Elek[1].Csucs1, 2);
  EXPECT_EQ(Solid().Elek[1].Csucs2, 1);
  EXPECT_EQ(Solid().Elek[1].Cimke, 1);
  EXPECT_EQ(Table(EdgesTable).CellText(0, 1), "e");
  EXPECT_EQ(Table(EdgesTable).CellText(1, 1), "2");
  EXPECT_EQ(Table(EdgesTable).At(3, 1).Color, 0x5u);
  EXPECT_EQ(state.SzerkEl, -1);
  EXPECT_FALSE(state.ElSzerkesztes);
  EXPECT_FALSE(state.SegedElMutat);
  EXPECT_TRUE(state.Modositott);
}

TEST_F(EdgeEditingTest, CancellingAnAddResetsTheNewEntryRow) {
  ElAdatokBetoltese(state, host);
  Table(EdgesTable).SetCurrentRow(0);
  Table(EdgesTable).SetCellText(1, 0, "1;2");
  state.ElFelvetel = true;
  ElSzerkesztesMegszakitasa(state, host);
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "?");
  EXPECT_FALSE(state.ElFelvetel);
  EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 1);
}

// The row returns to plain vertex numbers although vertex 1 has label "L", and, unlike a cancelled
// add, MenukEngedelyezese is not called.
TEST_F(EdgeEditingTest, CancellingAChangeShowsPlainNumbers) {
  Solid().CsucsCimkek = {"L"};
  Solid().Csucsok[0].Cimke = 1;
  Solid().Elek = {Edge(1, 2)};
  ElAdatokBetoltese(state, host);
  Table(EdgesTable).SetCurrentRow(0);
  state.ElSzerkesztes = true;
  state.SzerkEl = 1;
  ElSzerkesztesMegszakitasa(state, host);
  EXPECT_EQ(Table(EdgesTable).CellText(1, 0), "1");
  EXPECT_EQ(Table(EdgesTable).CellText(2, 0), "2");
  EXPECT_EQ(state.SzerkEl, -1);
  EXPECT_FALSE(state.ElSzerkesztes);
  EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 0);
}

TEST_F(EdgeEditingTest, RemovalShiftsDownAndCountsTheRemainder) {
  for (int i = 1; i <= 5; ++i) Solid().Elek.push_back(Edge(i, i));
  state.MaradoElemSzam = 5;
  // ElTorlese shifts later edges down and lowers MaradoElemSzam. Removing index 1 drops edge 2,
  // then index 2 drops edge 4. The caller must shrink the vector to MaradoElemSzam itself.
  ElTorlese(state, 1);
  ElTorlese(state, 2);  // row 4 after one removal
  Solid().Elek.resize(static_cast<std::size_t>(state.MaradoElemSzam));
  ASSERT_EQ(Solid().Elek.size(), 3u);
  EXPECT_EQ(Solid().Elek[0].Csucs1, 1);
  EXPECT_EQ(Solid().Elek[1].Csucs1, 3);
  EXPECT_EQ(Solid().Elek[2].Csucs1, 5);
}

}  // namespace
