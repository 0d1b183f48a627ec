/*
 * Tests the transformation list of a solid. FillTransformRows writes one grid row per step and
 * then a trailing entry row. HasTransformations looks for a step in any solid within the project's
 * count, and ClearTransformations empties every solid's list. TransformMoveButtons decides the up
 * and down buttons from the solid count, the step count and the selected row. Step and Project
 * build the inputs, and the fill test sets ',' as the decimal separator and puts '.' back before
 * its checks so later tests see the default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "constructions/core/transformations/TransformListing.h"
#include "fixtures/FakeTable.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

// Builds one step from its kind, parameter code, measure and element number; the element defaults
// to 1 for the cases that do not care.
tTranszformacio Step(int kind, int parameter, float measure, int element = 1) {
  tTranszformacio t;
  t.Tipus = kind, t.Parameter = parameter, t.Mertek = measure, t.Elem = element;
  return t;
}

// Each entry gives one unit cube holding that many translate steps, so {2, 0, 5} makes three
// solids with 2, 0 and 5 steps; AlakzatSzam is then set to the number of solids built.
ProjectState Project(std::vector<std::size_t> steps) {
  ProjectState state;
  for (std::size_t n : steps) {
    tAlakzat a = transform_fixtures::UnitCube();
    a.Transzformaciok.assign(n, Step(TransformTranslate, 1, 1));
    state.Alakzatok.push_back(a);
  }
  state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
  return state;
}

TEST(FillTransformRows, AStepARowThenTheEntryRowCurrentAllNumbersBold) {
  SetDecimalSeparator(',');
  FakeTable grid({ColumnKind::RunningNumber, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Text});
  // Four old rows and a current row of 1 before the fill show that the fill replaces the rows and
  // sets the current row itself rather than keeping either.
  grid.AddRows(4);  // an earlier list goes
  grid.SetCurrentRow(1);
  FillTransformRows({Step(TransformRotate, 3, 45), Step(TransformReflect, 4, 0, 3), Step(9, 1, 2)}, grid);
  SetDecimalSeparator('.');

  const std::vector<std::vector<std::string>> expected = {
      {"1", "Rotate", "around Z Axes", "-", "45,00°"},
      {"2", "Reflect", "to Specified Face", "3. Face", "-"},
      {"3", "", "", "", ""},  // an unknown kind
      {"4", "?", "?", "?", "?"},
  };
  // Kind 9 is unknown, so its row keeps only the running number; the entry row after the three
  // steps shows "?" in every text column.
  EXPECT_EQ(grid.Texts(), expected);
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(grid.At(0, row).Bold) << row;
  // With three steps the entry row sits at index 3 and becomes current; the fill is expected not
  // to bump the grid's update counter.
  EXPECT_EQ(grid.CurrentRow(), 3);
  EXPECT_EQ(grid.UpdateCount(), 0);

  // An empty list leaves just the entry row, numbered 1 and current.
  FillTransformRows({}, grid);
  EXPECT_EQ(grid.Texts(), (std::vector<std::vector<std::string>>{{"1", "?", "?", "?", "?"}}));
  EXPECT_EQ(grid.CurrentRow(), 0);
}

// A step in any solid counts, not only the first: {0, 0, 2} is true because of the third solid
// alone.
TEST(HasTransformations, AnySolidWithinTheCountHoldingAStep) {
  const struct {
    std::vector<std::size_t> steps;
    int solidCount;
    bool has;
  } cases[] = {
      {{}, 0, false},        {{0}, 1, false},    {{1}, 1, true},
      {{0, 0, 2}, 3, true},  // only another solid than the source
      {{0, 0, 0}, 3, false},
  };
  for (const auto& c : cases) {
    ProjectState state = Project(c.steps);
    state.AlakzatSzam = c.solidCount;
    EXPECT_EQ(HasTransformations(state), c.has) << c.steps.size();
  }
}

TEST(ClearTransformations, EmptiesEverySolidsList) {
  ProjectState state = Project({2, 0, 5});
  ClearTransformations(state);
  for (const tAlakzat& a : state.Alakzatok) EXPECT_TRUE(a.Transzformaciok.empty());
}

// A row index equal to the step count is the entry row, and -1 stands for no selection.
TEST(TransformMoveButtons, UpAndDownForTheRowBeingSelected) {
  const struct {
    int solids, steps, row;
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
  // Both buttons need a solid and at least two steps; for example 2 steps with row 0 allows only
  // down, and row 1 allows only up.
  for (const auto& c : cases)
    EXPECT_EQ(TransformMoveButtons(c.solids, c.steps, c.row), c.gombok)
        << c.solids << " solids, " << c.steps << " steps, row " << c.row;
}

}  // namespace
