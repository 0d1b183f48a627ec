#include <gtest/gtest.h>

#include <vector>

#include "constructions/core/transformations/TransformListing.h"
#include "fixtures/FakeTable.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

tTranszformacio Lepes(int tipus, int parameter, float mertek, int elem = 1) {
  tTranszformacio t;
  t.Tipus = tipus, t.Parameter = parameter, t.Mertek = mertek, t.Elem = elem;
  return t;
}

ProjectState Project(std::vector<std::size_t> lepesek) {
  ProjectState state;
  for (std::size_t n : lepesek) {
    tAlakzat a = transform_fixtures::Kocka();
    a.Transzformaciok.assign(n, Lepes(TrEltolas, 1, 1));
    state.Alakzatok.push_back(a);
  }
  state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
  return state;
}

TEST(FillTransformRows, AStepARowThenTheEntryRowCurrentAllNumbersBold) {
  SetDecimalSeparator(',');
  FakeTable racs({ColumnKind::RunningNumber, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text});
  racs.AddRows(4);  // an earlier list goes
  racs.SetCurrentRow(1);
  FillTransformRows({Lepes(TrForgatas, 3, 45), Lepes(TrTukrozes, 4, 0, 3), Lepes(9, 1, 2)}, racs);
  SetDecimalSeparator('.');

  const std::vector<std::vector<std::string>> expected = {
      {"1", "Rotate", "around Z Axes", "-", "45,00°"},
      {"2", "Reflect", "to Specified Face", "3. Face", "-"},
      {"3", "", "", "", ""},  // an unknown kind
      {"4", "?", "?", "?", "?"},
  };
  EXPECT_EQ(racs.Texts(), expected);
  for (int sor = 0; sor < 4; ++sor) EXPECT_TRUE(racs.At(0, sor).Bold) << sor;
  EXPECT_EQ(racs.CurrentRow(), 3);
  EXPECT_EQ(racs.UpdateCount(), 0);

  FillTransformRows({}, racs);
  EXPECT_EQ(racs.Texts(), (std::vector<std::vector<std::string>>{{"1", "?", "?", "?", "?"}}));
  EXPECT_EQ(racs.CurrentRow(), 0);
}

TEST(HasTransformations, AnySolidWithinTheCountHoldingAStep) {
  const struct {
    std::vector<std::size_t> lepesek;
    int alakzatSzam;
    bool van;
  } cases[] = {
      {{}, 0, false},        {{0}, 1, false},    {{1}, 1, true},
      {{0, 0, 2}, 3, true},  // only another solid than the source
      {{0, 0, 0}, 3, false},
  };
  for (const auto& c : cases) {
    ProjectState state = Project(c.lepesek);
    state.AlakzatSzam = c.alakzatSzam;
    EXPECT_EQ(HasTransformations(state), c.van) << c.lepesek.size();
  }
}

TEST(ClearTransformations, EmptiesEverySolidsList) {
  ProjectState state = Project({2, 0, 5});
  ClearTransformations(state);
  for (const tAlakzat& a : state.Alakzatok) EXPECT_TRUE(a.Transzformaciok.empty());
}

TEST(TransformMoveButtons, UpAndDownForTheRowBeingSelected) {
  const struct {
    int alakzatok, lepesek, sor;
    TransformMoveButtonStates gombok;
  } cases[] = {
      {0, 3, 1, {false, false}},  // no solid
      {1, 0, 0, {false, false}},  // the entry row of an empty list
      {1, 1, 0, {false, false}},  // one step: nothing to move
      {1, 1, 1, {false, false}},
      {1, 2, 0, {false, true}},   // the first row moves down only
      {1, 2, 1, {true, false}},   // the last step row moves up only
      {1, 2, 2, {false, false}},  // the entry row never moves
      {2, 4, 2, {true, true}},
      {2, 4, -1, {false, false}},  // no row
  };
  for (const auto& c : cases)
    EXPECT_EQ(TransformMoveButtons(c.alakzatok, c.lepesek, c.sor), c.gombok)
        << c.alakzatok << " solids, " << c.lepesek << " steps, row " << c.sor;
}

}  // namespace
