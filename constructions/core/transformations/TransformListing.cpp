/*
 * Fills the Transformations dialog's grid from a step list, reports and clears the steps held by
 * solids, and decides which move buttons apply to a selected row.
 */
#include "constructions/core/transformations/TransformListing.h"

#include <string_view>

#include "constructions/core/transformations/TransformRowTexts.h"

namespace {

constexpr int kNumberColumn = 0;
constexpr int kFirstTextColumn = 1;

}  // namespace

void FillTransformRows(const std::vector<tTranszformacio>& list, ITable& grid) {
  grid.Clear();
  grid.BeginUpdate();
  for (const tTranszformacio& step : list) {
    grid.AddRows(1);
    const int row = grid.RowCount() - 1;
    grid.SetCellBold(kNumberColumn, row);
    const TransformRow texts = TransformRowTexts(step);
    const std::string_view cells[] = {texts.Transformation, texts.Parameter, texts.Source, texts.Extent};
    grid.SetRowTexts(row, kFirstTextColumn, cells);
  }
  grid.EndUpdate();
  // The entry row is added after EndUpdate, outside the batch of step rows.
  grid.AddRows(1);
  const int last = grid.RowCount() - 1;
  grid.SetCellBold(kNumberColumn, last);
  const std::string_view marks[] = {NewTransformRowMark, NewTransformRowMark, NewTransformRowMark,
                                    NewTransformRowMark};
  grid.SetRowTexts(last, kFirstTextColumn, marks);
  grid.SetCurrentRow(last);
}

bool HasTransformations(const ProjectState& state) {
  // Looks only at the first AlakzatSzam solids, whereas ClearTransformations empties every solid
  // in the array.
  for (int i = 0; i < state.AlakzatSzam; ++i)
    if (!state.Alakzatok.at(static_cast<std::size_t>(i)).Transzformaciok.empty()) return true;
  return false;
}

void ClearTransformations(ProjectState& state) {
  for (tAlakzat& solid : state.Alakzatok) solid.Transzformaciok.clear();
}

TransformMoveButtonStates TransformMoveButtons(int solidCount, int stepCount, int row) {
  // With 3 steps, row 0 gives Up off and Down on, row 2 Up on and Down off, and row 3, the entry
  // row, both off.
  if (solidCount < 1 || stepCount < 2 || row < 0 || row >= stepCount) return {};
  return {row > 0, row < stepCount - 1};
}
