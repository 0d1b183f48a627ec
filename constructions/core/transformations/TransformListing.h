#pragma once
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/Records.h"

// The Transformations dialog's list: a row per step of the source solid,
// then the row through which the next step is entered.

// Fills the grid: each step's row with its number bold, then the entry row,
// bold too, with "?" in every text column; the entry row becomes current.
void FillTransformRows(const std::vector<tTranszformacio>& list, ITable& grid);

// Some solid of the project holds a step: Execute has work to do.
bool HasTransformations(const ProjectState& state);

// Every solid's list emptied: the lists live only while the dialog is open
// and end with each execution.
void ClearTransformations(ProjectState& state);

// The move buttons for the row being selected: both off unless the project
// has a solid, the list at least two steps and the row is a step row; then
// Up unless it is the first row, Down unless it is the last step row.
struct TransformMoveButtonStates {
  bool Up = false;
  bool Down = false;
  bool operator==(const TransformMoveButtonStates&) const = default;
};
TransformMoveButtonStates TransformMoveButtons(int solidCount, int stepCount, int row);
