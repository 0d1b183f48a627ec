#pragma once
#include <functional>
#include <optional>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/commands/ElementTables.h"
#include "platform/core/Colors.h"

// The "Modify Color" items of the vertex, edge and face tables.

// The program's colour choice started at a colour: the colour chosen, or
// nullopt when the picker was cancelled. The window hands in its picker.
using ColorChooser = std::function<std::optional<TColor>(TColor start)>;

// Offers the picker at the current row's colour (the first element's for
// MenuScope::All) and gives the chosen colour to the elements in scope and
// to their colour cells: the current row, every element whose colour equals
// the current row's exactly, the selected element rows, or all. A cancelled
// picker changes nothing. Then the project is modified and the view
// repainted.
void ChangeColors(ProjectState& state, Host& host, ElementKind kind, MenuScope scope, const ColorChooser& chooser);
