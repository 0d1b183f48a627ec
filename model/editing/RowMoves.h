#pragma once
#include <cstddef>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"

// Moving the selected rows of the vertex, edge and face tables one place up
// or down: the records change places, the moved rows stay selected and the
// current row follows them.

enum class MoveDirection { Up, Down };

struct MoveButtonStates {
  bool Up = false;
  bool Down = false;
};

// The up and down buttons judged on `row`: both off unless the project has
// a solid with more than one element and `row` is an element row; up needs
// row >= 1 and the first row unselected, down a row before the last element
// row and the last element row unselected.
MoveButtonStates MoveButtonsFor(const ProjectState& state, const ITable& table, ElementKind kind, int row);

// The up and down buttons of the kind's page from its table's current row.
void UpdateMoveButtons(const ProjectState& state, Host& host, ElementKind kind);

// Moves every selected element row one place (refused when the first row,
// or for Down the last element row, is selected, when nothing is selected,
// and while an edit is pending).
// The records change places as exchanging each selected row with its
// neighbour in turn would; a vertex move gives every edge end, face list
// entry and triangle corner its vertex's new number in one pass, and the
// edge-end and "Vertices" cells it changed show numbers. Every row whose
// element changed takes its cells from the records; afterwards exactly the
// moved rows are selected one place further and the current row moved with
// them. Then the buttons, `Modositas` and a repaint. True when it moved.
bool MoveSelectedRows(ProjectState& state, Host& host, ElementKind kind, MoveDirection direction);
