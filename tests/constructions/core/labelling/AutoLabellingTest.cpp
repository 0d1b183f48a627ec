/*
 * Checks that AutoLabelText turns an index into a bijective base-26 letter string, and that
 * AutoLabel writes such labels for the chosen element kinds of the current solid or of every
 * solid. Each labelled element's Cimke becomes its 1-based position in the rebuilt label list. The
 * project is marked modified, the view repaints once and the element tables show the labels in
 * place of the numbers.
 */
#include <gtest/gtest.h>

#include "constructions/core/labelling/AutoLabelling.h"
#include "fixtures/FakeHost.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

// There is no zero digit, so one letter lasts to 25 and two letters to 701. For example, index 27
// is 28 = 1·26 + 2, read as A then B, and 702 starts the three-letter labels.
TEST(AutoLabelText, BijectiveBase26) {
  const struct {
    int i;
    const char* upper;
    const char* lower;
  } cases[] = {{0, "A", "a"},     {1, "B", "b"},     {25, "Z", "z"},      {26, "AA", "aa"},
               {27, "AB", "ab"},  {51, "AZ", "az"},  {52, "BA", "ba"},    {701, "ZZ", "zz"},
               {702, "AAA", "aaa"}, {18277, "ZZZ", "zzz"}, {18278, "AAAA", "aaaa"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AutoLabelText(c.i, true), c.upper) << c.i;
    EXPECT_EQ(AutoLabelText(c.i, false), c.lower) << c.i;
  }
}

class AutoLabellingTest : public ::testing::Test {
 protected:
  ProjectState state;
  FakeHost host;

  // A solid of n vertices, n - 2 edges and one face.
  static tAlakzat Solid(std::size_t n) {
    tAlakzat a;
    a.Csucsok.resize(n);
    // The i + 2 < n test keeps the unsigned count from wrapping when n is below 2. Every edge
    // joins vertices 1 and 2 because only the count matters.
    for (std::size_t i = 0; i + 2 < n; ++i) {
      tEl e;
      e.Csucs1 = 1;
      e.Csucs2 = 2;
      a.Elek.push_back(e);
    }
    tLap f;
    f.Csucsok = {1, 2, 3};
    f.Elojel = '+';
    a.Lapok.push_back(f);
    return a;
  }

  void SetUp() override {
    // The second solid is not current, so a default run must leave it unlabelled.
    state.Alakzatok = {Solid(30), Solid(4)};
    state.AlakzatSzam = 2;
    state.AktAlakzat = 0;
  }
};

TEST_F(AutoLabellingTest, CurrentSolidGetsLettersInElementOrder) {
  AutoLabel(state, host, {});
  const tAlakzat& a = state.Alakzatok[0];
  ASSERT_EQ(a.CsucsCimkek.size(), 30u);
  EXPECT_EQ(a.CsucsCimkek[25], "Z");
  // Index 29 is the thirtieth label: 30 = 1·26 + 4 gives A then D.
  EXPECT_EQ(a.CsucsCimkek[29], "AD");
  for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(a.Csucsok[i].Cimke, static_cast<std::int32_t>(i + 1));
  ASSERT_EQ(a.ElCimkek.size(), 28u);
  EXPECT_EQ(a.ElCimkek[26], "aa");
  EXPECT_EQ(a.ElCimkek[27], "ab");
  EXPECT_EQ(a.LapCimkek, std::vector<std::string>{"A"});
  EXPECT_EQ(a.Lapok[0].Cimke, 1);
  EXPECT_TRUE(state.Alakzatok[1].CsucsCimkek.empty());
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
  // The tables show the labels in place of the numbers.
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").CellText(0, 29), "AD");
  EXPECT_EQ(host.FakeTableNamed("sg_Elek").CellText(0, 27), "ab");
  EXPECT_EQ(host.FakeTableNamed("sg_Lapok").CellText(0, 0), "A");
  CheckSolidInvariants(a);
}

// Only faces are chosen. Hand-set vertex and edge labels keep their Cimke values, while the two
// face labels give way to a list sized to the single face.
TEST_F(AutoLabellingTest, OnlyTheChosenKindsAreReplaced) {
  tAlakzat& a = state.Alakzatok[0];
  a.CsucsCimkek = {"P", "Q"};
  a.Csucsok[0].Cimke = 2;
  a.ElCimkek = {"x"};
  a.Elek[3].Cimke = 1;
  a.LapCimkek = {"hand", "given"};
  a.Lapok[0].Cimke = 2;
  const tAlakzat before = a;
  AutoLabel(state, host, {false, false, true, false});
  EXPECT_EQ(a.CsucsCimkek, before.CsucsCimkek);
  EXPECT_EQ(a.Csucsok[0].Cimke, 2);
  EXPECT_EQ(a.ElCimkek, before.ElCimkek);
  EXPECT_EQ(a.Elek[3].Cimke, 1);
  EXPECT_EQ(a.LapCimkek, std::vector<std::string>{"A"});
  EXPECT_EQ(a.Lapok[0].Cimke, 1);
}

TEST_F(AutoLabellingTest, AllSolidsAndLabellingTwice) {
  state.Alakzatok[1].Lapok.clear();
  AutoLabellingChoice v;
  v.AllSolids = true;
  AutoLabel(state, host, v);
  // A second run yields the same lists, so labels are rebuilt rather than appended. The solid
  // without faces gets an empty face list.
  const ProjectState once = state;
  AutoLabel(state, host, v);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(state.Alakzatok[i].CsucsCimkek, once.Alakzatok[i].CsucsCimkek);
    EXPECT_EQ(state.Alakzatok[i].ElCimkek, once.Alakzatok[i].ElCimkek);
    EXPECT_EQ(state.Alakzatok[i].LapCimkek, once.Alakzatok[i].LapCimkek);
    CheckSolidInvariants(state.Alakzatok[i]);
  }
  EXPECT_EQ(state.Alakzatok[1].CsucsCimkek, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_TRUE(state.Alakzatok[1].LapCimkek.empty());
}

TEST_F(AutoLabellingTest, NothingChosenLeavesTheProjectUnmodified) {
  AutoLabel(state, host, {false, false, false, true});
  EXPECT_FALSE(state.Modositott);
  // With no current solid, even the default choice labels nothing.
  state.AktAlakzat = -1;
  AutoLabel(state, host, {});
  EXPECT_FALSE(state.Modositott);
}

}  // namespace
