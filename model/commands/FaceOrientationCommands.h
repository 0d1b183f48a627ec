#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"

// "Modify Face's Orientation", "Modify Orientation of Selected Faces" and
// "Modify Orientation of All Faces" (MenuScope::CurrentRow, SelectedRows,
// All): each face in scope is turned the other way round (vertex list
// reversed, triangle corners 1 and 2 swapped, sign flipped) and its row
// shows the vertex numbers and the sign; then the solid's normals are
// recomputed, the project is modified and the view repainted.
void ReverseFaceOrientation(ProjectState& state, Host& host, MenuScope scope);

// "Inverse Highlight": every element row of the table changes its selected
// flag; the new row is left alone and the model is not touched. Needs a
// current solid with at least one element of the kind.
void InvertSelection(ProjectState& state, Host& host, ElementKind kind);
