/*
 * Tests binding vertex coordinates to constants. KonstansErtekKereses is expected to keep, drop or
 * find bindings from the coordinate values. RemoveConstant must make coordinates plain and
 * renumber bindings in every solid. DeleteConstantCommand must refresh both tables and call the
 * host in a fixed order. Bound sets a vertex's three bindings and Bindings reads them back in X,
 * Y, Z order, so whole vertices compare with one EXPECT_EQ.
 */
#include "model/editing/ConstantBinding.h"

#include "model/editing/DeleteCommands.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

// The binding of one coordinate: constant index and sign.
struct Binding {
  int Konstans;
  char Elojel;
  bool operator==(const Binding&) const = default;
};
// An unbound coordinate carries KonstansNincs with '+', so expectations use kPlain to mean "no
// binding".
const Binding kPlain{KonstansNincs, '+'};

std::vector<Binding> Bindings(const tCsucs& v) {
  return {{v.KonstansX, v.ElojelX}, {v.KonstansY, v.ElojelY}, {v.KonstansZ, v.ElojelZ}};
}

// b must hold at least three entries, since it is indexed without checks.
tCsucs Bound(float x, float y, float z, std::vector<Binding> b) {
  tCsucs v = Vertex(x, y, z);
  v.KonstansX = static_cast<std::uint8_t>(b[0].Konstans), v.ElojelX = b[0].Elojel;
  v.KonstansY = static_cast<std::uint8_t>(b[1].Konstans), v.ElojelY = b[1].Elojel;
  v.KonstansZ = static_cast<std::uint8_t>(b[2].Konstans), v.ElojelZ = b[2].Elojel;
  return v;
}

class ConstantBindingTest : public EditingTest {};

TEST_F(ConstantBindingTest, KeepingAndSearchingBindings) {
  // With A = 1 and B = -1 each value has two matches of opposite sign: -1 matches A with '-' and B
  // with '+'.
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {1.0f, -1.0f};
  // search false only checks existing bindings; true also binds coordinates that match a constant.
  // In the fourth case X = -1 matches A '-' then B '+', so B '+' is kept; Y = 1.000009 lies within
  // 1e-5 of 1, giving B '-'.
  struct Case {
    const char* name;
    tCsucs vertex;
    bool search;
    std::vector<Binding> expected;
  } cases[] = {
      {"all three bound and holding their values are kept",
       Bound(1, -1, 1, {{0, '+'}, {0, '-'}, {1, '-'}}), true, {{0, '+'}, {0, '-'}, {1, '-'}}},
      {"one plain coordinate drops every binding", Bound(1, -1, 7, {{0, '+'}, {0, '-'}, kPlain}), false,
       {kPlain, kPlain, kPlain}},
      {"and the search binds again coordinate by coordinate", Bound(1, -1, 7, {{0, '+'}, {0, '-'}, kPlain}), true,
       {{1, '-'}, {1, '+'}, kPlain}},
      {"the last matching constant wins, '+' first for each", Vertex(-1, 1.000009f, -0.999995f), true,
       {{1, '+'}, {1, '-'}, {1, '+'}}},
      {"a binding to a missing constant is dropped", Bound(1, 1, 1, {{0, '+'}, {0, '+'}, {5, '+'}}), false,
       {kPlain, kPlain, kPlain}},
      {"a value moved past 1e-6 is dropped, and found within 1e-5",
       Bound(1.000002f, 1, 1, {{0, '+'}, {0, '+'}, {0, '+'}}), true, {{1, '-'}, {1, '-'}, {1, '-'}}},
  };
  // Each case replaces the current solid's vertices with its single vertex.
  for (const Case& c : cases) {
    Solid().Csucsok = {c.vertex};
    KonstansErtekKereses(state, c.search, 0);
    EXPECT_EQ(Bindings(Solid().Csucsok[0]), c.expected) << c.name;
    EXPECT_EQ(Solid().Csucsok[0].X, c.vertex.X) << c.name;  // numbers never change
  }
}

// With no constants defined even a binding to index 4 is kept, unlike the search that drops it
// when constants exist.
TEST_F(ConstantBindingTest, WithoutConstantsNothingChanges) {
  Solid().Csucsok = {Bound(1, 2, 3, {{4, '-'}, kPlain, kPlain})};
  KonstansErtekKereses(state, true, 0);
  EXPECT_EQ(Bindings(Solid().Csucsok[0]), (std::vector<Binding>{{4, '-'}, kPlain, kPlain}));
}

TEST_F(ConstantBindingTest, DeletingAConstantFixesItsCoordinatesAndRenumbersTheLaterOnes) {
  state.KonstansBetuk = {'A', 'B', 'C'};
  state.KonstansErtekek = {1, 2, 3};
  // A second vertex and a second solid show that RemoveConstant works across all solids, not only
  // the current one.
  Solid().Csucsok = {Bound(1, 2, 3, {{0, '+'}, {1, '+'}, {2, '+'}}), Bound(-2, -1, 0, {{1, '-'}, {0, '-'}, kPlain})};
  tAlakzat& other = state.Alakzatok.emplace_back();
  state.AlakzatSzam = 2;
  other.Csucsok = {Bound(-1, 3, 5, {{0, '-'}, {2, '+'}, kPlain})};

  // Removing A leaves its coordinates at their values but plain, and B and C move from index 1 and
  // 2 to 0 and 1.
  RemoveConstant(state, 0);
  EXPECT_EQ(state.KonstansBetuk, (std::vector<char>{'B', 'C'}));
  EXPECT_EQ(state.KonstansErtekek, (std::vector<float>{2, 3}));
  EXPECT_FALSE(state.KonstansBetuHalmaz.test('A'));
  EXPECT_EQ(Bindings(Solid().Csucsok[0]), (std::vector<Binding>{kPlain, {0, '+'}, {1, '+'}}));
  EXPECT_EQ(Bindings(Solid().Csucsok[1]), (std::vector<Binding>{{0, '-'}, kPlain, kPlain}));
  EXPECT_EQ(Solid().Csucsok[1].Y, -1);
  EXPECT_EQ(Bindings(state.Alakzatok[1].Csucsok[0]), (std::vector<Binding>{kPlain, {1, '+'}, kPlain}));
  EXPECT_EQ(state.Alakzatok[1].Csucsok[0].X, -1);
  // Only two constants remain, so index 2 is out of range.
  EXPECT_THROW(RemoveConstant(state, 2), std::out_of_range);
}

TEST_F(ConstantBindingTest, TheDeleteCommandRefreshesEveryTable) {
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {1, 2};
  Solid().Csucsok = {Bound(-1, 2, 0, {{0, '-'}, {1, '+'}, kPlain})};
  KonstansAdatokBetoltese(state, host);
  CsucsAdatokBetoltese(state, host);
  // A bound coordinate shows its sign and letter in the table, not its number.
  EXPECT_EQ(Table(VerticesTable).CellText(1, 0), "-A");
  Table(ConstantsTable).SetCurrentRow(0);
  // Clearing the trace lets TraceIndex see only the command's own calls.
  host.Calls.clear();
  EXPECT_TRUE(DeleteConstantCommand(state, host));
  // After the delete, X shows its fixed value -1 and Y still shows B, now constant 0.
  EXPECT_EQ(Dump(VerticesTable), "Label | X | Y | Z | C | Layer\n"
                              "*1 | -1.000000 | B | 0.000000 | #000000 | 0\n"
                              "*2 | ? | ? | ? | ? | ?\n");
  EXPECT_EQ(Dump(ConstantsTable), "# | Constant Letter | Constant Value\n"
                                 "*# | B | 2.000000\n"
                                 "*# | ? | ?\n");
  EXPECT_EQ(Table(ConstantsTable).CurrentRow(), 0);
  EXPECT_TRUE(Table(ConstantsTable).RowSelected(0));
  EXPECT_TRUE(state.Modositott);
  EXPECT_LT(host.TraceIndex("AnimacioStop"), host.TraceIndex("SetCaption"));
  EXPECT_LT(host.TraceIndex("SetCaption"), host.TraceIndex("MenukEngedelyezese"));
  EXPECT_LT(host.TraceIndex("MenukEngedelyezese"), host.TraceIndex("SzerkesztoMezokTorlese"));
  EXPECT_LT(host.TraceIndex("SzerkesztoMezokTorlese"), host.TraceIndex("SzerkesztesZarolas"));
}

}  // namespace
