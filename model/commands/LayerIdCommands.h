#pragma once
#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"

// The "Modify Layer ID" items of the vertex, edge and face tables (the face
// menu's "Delete All Layer ID" is the MenuScope::All one).

// Asks for the new layer ("New Layer ID:", the current row's layer as the
// default; the item's caption for the current row, "Modify Vertices' Layer
// ID" and its kin for the other scopes). Text that is not a whole number
// gives "Invalid Numerical Value!"; the number's low 8 bits are the layer,
// and one above the solid's layer count gives "Invalid Layer ID!"; either
// changes nothing. Otherwise the elements in scope (the current row, every
// element on the current row's layer, the selected element rows, or all)
// and their layer cells take it; the project is modified and the view
// repainted.
void ChangeLayerIds(ProjectState& state, Host& host, ElementKind kind, MenuScope scope);
